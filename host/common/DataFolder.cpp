/*
 * Prepares and locks the data folder of one running copy. The constructor resolves the path, opens
 * a lock file inside it and keeps the descriptor, so the lock lasts until the destructor closes
 * it. The usual path is worked out from the environment alone and needs no object.
 */
#include "host/common/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <stdexcept>

#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"

namespace host {

namespace fs = std::filesystem;

DataFolder::DataFolder(const std::string& path) {
    std::error_code error;
    // True only when the folder was made here, so one that already existed keeps its permissions.
    if (fs::create_directories(path, error)) fs::permissions(path, fs::perms::owner_all, error);
    if (!error) path_ = fs::canonical(path, error).string();
    if (!error) {
        // A child that inherited the open file would share its lock and could outlive this
        // process, hence O_CLOEXEC.
        lock_ = open((path_ + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (lock_ < 0 || access(path_.c_str(), W_OK) != 0) error.assign(errno, std::generic_category());
    }
    if (!error && flock(lock_, LOCK_EX | LOCK_NB) == 0) return;

    // The destructor does not run for a constructor that throws.
    if (lock_ >= 0) close(lock_);
    throw std::runtime_error(
        error ? engine::format("Cannot write to the data folder {}: {}.", path, error.message())
              : engine::format("The game is already running on the data folder {}; give this copy another with "
                               "--data-dir.",
                               path_));
}

DataFolder::~DataFolder() { close(lock_); }

std::string DataFolder::usualPath(std::string_view server) {
    if (!server.empty()) {
        std::string name(server);
        // Makes one folder name of the address: "a:80/" becomes "a_80_".
        std::ranges::replace_if(
            name, [](unsigned char c) { return !std::isalnum(c) && c != '.' && c != '-'; }, '_');
        return usualPath() + "/servers/" + name;
    }
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return std::string(data) + "/brakenhold";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/brakenhold";
    throw std::runtime_error("There is no home folder to keep the game's data in; name a folder with --data-dir.");
}

std::string DataFolder::deviceId() const {
    const std::string file = path_ + "/device-id";
    std::string id = engine::files::read(file).value_or("");
    if (engine::matches(id, "[0-9a-f]{32}")) return id;
    // Zero padding gives 32 digits every time, as the check above demands of a stored id.
    id = engine::format("{:016x}{:016x}", engine::Random().next(), engine::Random().next());
    engine::files::write(file, id);
    return id;
}

}  // namespace host
