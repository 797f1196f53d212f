// The folder of downloaded files, and the one function that makes a path in it.
#pragma once

#include <string>
#include <string_view>

namespace game {

/// The files that the folder keeps for the game itself. A download may not name them, or a file list could replace
/// the digests or delete a purchase that waits to be verified.
namespace keptFile {
inline constexpr std::string_view kReceipt = "receipt";
inline constexpr std::string_view kFileList = "FileName.plist";
inline constexpr std::string_view kLongDigests = "NewResourceNextMd5.txt";
inline constexpr std::string_view kNarrowDigests = "ResourceNarrowNext.txt";
}  // namespace keptFile

/// Not empty, "." or "..", and without a path separator or a NUL.
bool isPlainFileName(std::string_view name);
/// A plain file name that is neither one of the kept files nor a write's temporary file.
bool isDownloadName(std::string_view name);

/// Ends in "/".
std::string downloadFolder();

/// Many names come from a server, so anything but a download name gives a path at which no file can lie.
std::string downloadPath(std::string_view name);
/// The path of one of the kept files; any other name gives a path at which no file can lie.
std::string keptFilePath(std::string_view name);

}  // namespace game
