// Files. A bare name means the package; an absolute path means itself.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::files {

/// Set by the host before anything is read.
void setFolders(std::string package, std::string writable);
/// Ends in "/".
const std::string& writablePath();
std::string fullPath(std::string_view file);
/// What follows the last "/".
std::string_view baseName(std::string_view path);
/// The file of this name in the folder of `path`.
std::string beside(std::string_view path, std::string_view name);

bool exists(std::string_view file);
/// Nothing when the file is missing, unreadable or absurdly large.
std::optional<std::string> read(std::string_view file);
/// Writes a temporary file beside the target and renames it, so that a kill never leaves half a file.
bool write(std::string_view path, std::string_view bytes);
/// Whether a file of this name is one that a write makes before it renames it to its target.
bool isUnfinishedWrite(std::string_view name);
/// Removes the temporary files that writes cut short by a kill left in the folder, and nothing else.
void removeUnfinishedWrites(std::string_view folder);
bool remove(std::string_view path);
bool createDirectories(std::string_view path);

/// The folder of the built packs, found from the running program's own place.
std::string contentFolder();

}  // namespace engine::files
