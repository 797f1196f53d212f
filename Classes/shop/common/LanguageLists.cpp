#include "Classes/shop/common/LanguageLists.h"

#include "Classes/foundation/model/DownloadFolder.h"
#include "Classes/foundation/text/YLocalizedStringGetter.h"
#include "engine/core/PropertyList.h"

namespace game {

const char* LanguageLists::file() const {
    switch (language()) {
        case Language::SimplifiedChinese: return simplifiedChinese;
        case Language::TraditionalChinese: return traditionalChinese;
        case Language::German: return german;
        case Language::Russian: return russian;
        case Language::English: break;
    }
    return english;
}

Json LanguageLists::load() const { return loadPropertyList(downloadPath(file())); }

bool fillPlaceholder(std::string& text, std::string_view placeholder, std::string_view value) {
    const std::size_t at = text.find(placeholder);
    if (at == std::string::npos) return false;
    text.replace(at, placeholder.size(), value);
    return true;
}

}  // namespace game
