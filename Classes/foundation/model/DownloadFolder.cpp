#include "Classes/foundation/model/DownloadFolder.h"

#include "engine/core/Files.h"

namespace game {

bool isPlainFileName(std::string_view name) {
    using namespace std::string_view_literals;
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\0"sv) == std::string_view::npos;
}

std::string downloadFolder() { return engine::files::writablePath() + "CardResource/"; }

std::string downloadPath(std::string_view name) {
    // The download folder never has subfolders, so this name can be neither read nor written.
    constexpr std::string_view kRefused = "refused/name";
    return downloadFolder().append(isPlainFileName(name) ? name : kRefused);
}

}  // namespace game
