// The folders of a device under test.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"

namespace support {

/// A new, empty folder that goes with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

/// The built folder that the realm serves to a frame of this shape.
std::string packFolder(engine::Size frame);
/// Fills a data folder that has no downloads yet with links to the built pack. The game replaces files by renaming,
/// so it never writes through a link; a test that damages a file must do the same, with files::write.
void installPack(const std::string& dataFolder, engine::Size frame);

/// Reads "1136x640".
std::optional<engine::Size> parseFrame(std::string_view text);

}  // namespace support
