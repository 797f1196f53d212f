#include "Classes/shop/common/LanguageLists.h"

#include "Classes/foundation/model/DownloadFolder.h"
#include "Classes/foundation/text/YLocalizedStringGetter.h"
#include "engine/core/PropertyList.h"

namespace game {

Json LanguageLists::load() const {
    const char* file = english;
    switch (language()) {
        case Language::SimplifiedChinese: file = simplifiedChinese; break;
        case Language::TraditionalChinese: file = traditionalChinese; break;
        case Language::German: file = german; break;
        case Language::Russian: file = russian; break;
        case Language::English: break;
    }
    return loadPropertyList(downloadPath(file));
}

bool fillPlaceholder(std::string& text, std::string_view placeholder, std::string_view value) {
    const std::size_t at = text.find(placeholder);
    if (at == std::string::npos) return false;
    text.replace(at, placeholder.size(), value);
    return true;
}

}  // namespace game
