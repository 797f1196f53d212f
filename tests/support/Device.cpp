/*
 * Prepares the folders that a simulated device works in: a temporary one that is removed with its
 * object, and a download folder filled with links to the content built for the frame's shape.
 */
#include "tests/support/Device.h"

#include <dirent.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

#include "engine/core/Files.h"
#include "engine/core/Text.h"

namespace support {

namespace fs = std::filesystem;
using namespace engine;

TemporaryFolder::TemporaryFolder() : path_(fs::temp_directory_path() / "brakenhold-XXXXXX") {
    // mkdtemp writes the final name over the X characters, so path_ holds the real folder from
    // here on.
    if (!::mkdtemp(path_.data())) throw std::runtime_error("Cannot make the folder " + path_ + ".");
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code remove_all reports failure without throwing a filesystem error, which
    // would end the program if it left a destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string packFolder(Size frame) {
    // As the game chooses its download folder: the ratio in single precision, compared in double.
    const float ratio = frame.width / frame.height;
    // 1136x640 gives 1.775 and counts as long; 1024x768 gives 1.33 and does not.
    const bool isLong = static_cast<double>(ratio) > 1.7;
    return files::contentFolder() + "/download/" + (isLong ? "NewResourceNext" : "ResourceNarrowNext");
}

void installPack(const std::string& dataFolder, Size frame) {
    const std::string downloads = dataFolder + "/CardResource/";
    // False when the folder already exists, so earlier downloads are left as they are.
    if (!fs::create_directories(downloads)) return;

    const std::string pack = packFolder(frame) + "/";
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(pack.c_str()), ::closedir);
    if (!listing) throw std::runtime_error("The content is not built: " + pack + " is missing.");
    while (const dirent* entry = ::readdir(listing.get())) {
        const std::string name = entry->d_name;
        if (name.starts_with('.')) continue;
        // Hard links are the cheaper ones, but cannot leave their file system.
        const std::string from = pack + name;
        const std::string to = downloads + name;
        if (::link(from.c_str(), to.c_str()) != 0) fs::create_symlink(from, to);
    }
}

std::optional<Size> parseFrame(std::string_view text) {
    // Two to four digits on either side without a leading zero, so "9x9" gives no frame.
    if (!matches(text, "[1-9][0-9]{1,3}x[1-9][0-9]{1,3}")) return {};
    return Size(toInt(text), toInt(text.substr(text.find('x') + 1)));
}

}  // namespace support
