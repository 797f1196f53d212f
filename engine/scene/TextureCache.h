// Pictures by file name, and the frames of sprite sheets by frame name. Purges never hurt what is in use.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class Texture;

/// A rectangle of a texture, in points from its top left.
struct SpriteFrame {
    std::shared_ptr<Texture> texture;
    Rect rect;
    /// The frame's name, or the picture's file name without its folder.
    std::string name;

    explicit operator bool() const { return texture != nullptr; }
};

class TextureCache {
public:
    /// A whole picture. Empty, and reported as missing, when it cannot be loaded.
    SpriteFrame picture(std::string_view file);
    void removeAllTextures();
    void removeUnusedTextures();

    /// A sheet is a property list: "texture" names a picture beside it, and "frames" maps each name to "x,y,w,h".
    /// Returns the number of its frames. Loading a sheet again costs next to nothing.
    /// Where sheets share a frame name, the one added last holds.
    int addSheet(std::string_view file);
    void removeSheet(std::string_view file);
    void removeAllSheets();
    /// The file names of the sheets loaded, in byte order.
    std::vector<std::string> sheets() const;
    bool hasFrame(std::string_view name) const;
    /// Empty, and reported as missing, when no loaded sheet has it.
    SpriteFrame frame(std::string_view name) const;

private:
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
    std::map<std::string, SpriteFrame, std::less<>> frames_;
    std::map<std::string, std::vector<SpriteFrame>, std::less<>> sheets_;
};

}  // namespace engine
