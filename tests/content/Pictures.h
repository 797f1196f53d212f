// The built pictures as the game finds them, for the checks that measure their pixels.
#pragma once

#include <string>

#include "engine/backends/raster/Bitmap.h"
#include "engine/core/Files.h"

namespace pictures {

/// The download folders of the long and the narrow frame: each draws its pictures at its own size.
inline constexpr const char* kFrameFolders[] = {"NewResourceNext", "ResourceNarrowNext"};

/// A picture of one of those folders; empty when it is missing.
inline engine::Bitmap read(const char* folder, const std::string& name) {
    return engine::readPng(engine::files::contentFolder() + "/download/" + folder + "/" + name);
}

}  // namespace pictures
