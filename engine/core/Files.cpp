/*
 * Resolves names against two folders and reads, writes and removes whole files. Reading and the
 * existence check go through fullPath, so bare names land in the package; the other calls take a
 * path as given. A write fills a temporary file whose name isUnfinishedWrite can tell later. The
 * folder strings have no lock, so they must be set before other threads use them.
 */
#include "engine/core/Files.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"

namespace engine::files {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kLargestFile = 256 << 20;
/// A temporary file is named after its target, then this, then six letters or digits that mkstemp chooses.
constexpr std::string_view kUnfinished = ".partial-";
constexpr std::size_t kRandomLength = 6;

std::string packageFolder;
std::string writableFolder = "./";

// Empty stays empty: a lone slash would turn bare names into paths from the root.
std::string withSlash(std::string folder) {
    if (!folder.empty() && !folder.ends_with('/')) folder += '/';
    return folder;
}

// One call may take only part of the bytes, so this goes on with the rest. A signal's interruption
// is retried; a result of 0 counts as failure, or the loop could spin for ever.
bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

bool isUnfinishedWrite(std::string_view name) {
    // At least one character must precede the mark: "a.partial-Ab12Cd" passes, while
    // ".partial-Ab12Cd", 15 characters long, does not.
    if (name.size() <= kUnfinished.size() + kRandomLength) return false;
    const std::string_view random = name.substr(name.size() - kRandomLength);
    return name.substr(0, name.size() - kRandomLength).ends_with(kUnfinished) &&
           std::ranges::all_of(random, [](char letter) { return std::isalnum(static_cast<unsigned char>(letter)); });
}

void setFolders(std::string package, std::string writable) {
    packageFolder = withSlash(std::move(package));
    writableFolder = withSlash(writable.empty() ? "." : fs::absolute(writable).string());
}

const std::string& writablePath() { return writableFolder; }

std::string fullPath(std::string_view file) {
    // An empty name stays empty rather than naming the package folder.
    return file.empty() || file.starts_with('/') ? std::string(file) : packageFolder + std::string(file);
}

// Without a slash rfind gives npos, and adding 1 wraps it to 0, so the whole path is returned.
std::string_view baseName(std::string_view path) { return path.substr(path.rfind('/') + 1); }

std::string beside(std::string_view path, std::string_view name) {
    return std::string(path.substr(0, path.rfind('/') + 1)).append(baseName(name));
}

bool exists(std::string_view file) {
    std::error_code error;
    return fs::exists(fullPath(file), error);
}

std::optional<std::string> read(std::string_view file) {
    const std::string path = fullPath(file);
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error || size > kLargestFile) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream stream(path, std::ios::binary);
    // A file that shrank after it was measured comes up short here and counts as unreadable.
    if (!stream || !stream.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

bool write(std::string_view path, std::string_view bytes) {
    const std::string target(path);
    std::string temporary = target + std::string(kUnfinished) + std::string(kRandomLength, 'X');
    // The file is made for its owner alone, which the settings' key relies on.
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor >= 0) {
        const bool written = writeAll(descriptor, bytes);
        // close stands first so that the descriptor is released even after a failed write; its own
        // failure also keeps the old target in place.
        if (::close(descriptor) == 0 && written && std::rename(temporary.c_str(), target.c_str()) == 0) return true;
        ::unlink(temporary.c_str());
    }
    log("Cannot write {}", path);
    return false;
}

void removeUnfinishedWrites(std::string_view folder) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error) && isUnfinishedWrite(entry.path().filename().native())) {
            fs::remove(entry.path(), error);
        }
    }
}

bool remove(std::string_view path) {
    std::error_code error;
    return fs::remove(path, error);
}

bool createDirectories(std::string_view path) {
    std::error_code error;
    fs::create_directories(path, error);
    // The call above returns false for a folder that already exists, so the outcome is checked
    // instead.
    return fs::is_directory(path, error);
}

std::string contentFolder() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    // A program at /a/b/c/game gives /a/content, because its own folder is /a/b/c.
    return (program.parent_path() / "../../content").lexically_normal().string();
}

}  // namespace engine::files
