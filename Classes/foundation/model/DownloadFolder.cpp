/*
 * Decides which file names may be used in the folder of downloaded files and builds paths there. A
 * name is first sorted as download, kept or neither, and both path functions then go through one
 * helper that swaps a refused name for a harmless path.
 */
#include "Classes/foundation/model/DownloadFolder.h"

#include <algorithm>
#include <array>

#include "engine/core/Files.h"

namespace game {
namespace {

// A kept file missing from this array counts as an ordinary download name, so a new constant in
// `keptFile` must be added here too.
constexpr std::array kKeptFiles{keptFile::kReceipt, keptFile::kFileList, keptFile::kLongDigests,
                                keptFile::kNarrowDigests};

bool isKeptFile(std::string_view name) { return std::ranges::find(kKeptFiles, name) != kKeptFiles.end(); }

std::string pathIf(bool allowed, std::string_view name) {
    // The download folder never has subfolders, so this name can be neither read nor written.
    constexpr std::string_view kRefused = "refused/name";
    return downloadFolder().append(allowed ? name : kRefused);
}

}  // namespace

bool isPlainFileName(std::string_view name) {
    using namespace std::string_view_literals;
    // The `sv` suffix keeps the NUL in the search set, where a plain C string would end before it.
    // "a..b" passes, "a/b" does not.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\0"sv) == std::string_view::npos;
}

bool isDownloadName(std::string_view name) {
    return isPlainFileName(name) && !isKeptFile(name) && !engine::files::isUnfinishedWrite(name);
}

std::string downloadFolder() { return engine::files::writablePath() + "CardResource/"; }

std::string downloadPath(std::string_view name) { return pathIf(isDownloadName(name), name); }

std::string keptFilePath(std::string_view name) { return pathIf(isKeptFile(name), name); }

}  // namespace game
