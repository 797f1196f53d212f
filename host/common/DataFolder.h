// The folder in which one copy of the game keeps its data, locked against a second copy for as long as this lives.
#pragma once

#include <string>
#include <string_view>

namespace host {

class DataFolder {
public:
    /// Makes the folder when it is missing. Throws std::runtime_error with one sentence when it cannot be written or
    /// is in use.
    explicit DataFolder(const std::string& path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    /// "brakenhold" in the user's XDG data folder; for somebody else's server, a folder of its own below that. A server
    /// blanks a saved account that it does not know, and a device account would be lost with it.
    static std::string usualPath(std::string_view server = {});

    /// Absolute, without a closing "/".
    const std::string& path() const { return path_; }
    /// Where a realm in the same process keeps its state.
    std::string realmPath() const { return path_ + "/realm"; }
    /// Made at random on first use and kept.
    std::string deviceId() const;

private:
    std::string path_;
    int lock_ = -1;
};

}  // namespace host
