// Nodes that show a picture. They anchor at their centre.
#pragma once

#include <string_view>

#include "engine/scene/Node.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/TextureCache.h"

namespace engine {

class Sprite : public Node {
public:
    Sprite();
    /// A bare name means the package. A missing picture gives an empty sprite.
    explicit Sprite(std::string_view file);
    explicit Sprite(SpriteFrame frame);

    /// These also give the sprite the picture's size. `setSize` alone does not stretch the picture.
    void setPicture(std::string_view file);
    void setFrame(SpriteFrame frame);
    /// Shows only this part of the texture, counted from its top left.
    void setTextureRect(Rect rect);
    const SpriteFrame& frame() const { return frame_; }
    bool hasPicture() const { return static_cast<bool>(frame_); }

    /// Mirrors the picture, not the children.
    void setMirrored(bool horizontally, bool vertically = false);
    void setBlend(Blend blend) { blend_ = blend; }

protected:
    void draw(Canvas& canvas) override;
    /// Stretches `part` of the picture, counted from its bottom left, over `target`.
    void drawPart(Canvas& canvas, const Rect& part, const Rect& target) const;

private:
    SpriteFrame frame_;
    Blend blend_ = Blend::Normal;
    bool mirroredX_ = false;
    bool mirroredY_ = false;
};

struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

/// A picture stretched to its size, with corners that keep theirs. Without insets it is cut in thirds.
class NineSlice : public Sprite {
public:
    explicit NineSlice(std::string_view file);
    void setInsets(Insets insets) { insets_ = insets; }

protected:
    void draw(Canvas& canvas) override;

private:
    Insets insets_;
};

/// Shows a share of a picture, growing from one edge.
class ProgressBar : public Sprite {
public:
    enum class From { Left, Right, Bottom, Top };

    explicit ProgressBar(std::string_view file, From from = From::Left);
    /// Kept within 0 to 100; starts at 0.
    void setPercent(float percent);
    float percent() const { return percent_; }

protected:
    void draw(Canvas& canvas) override;

private:
    From from_;
    float percent_ = 0;
};

/// A straight line between two points of its parent, in the node's colour.
class Line : public Node {
public:
    Line(Point from, Point to, float thickness = 1);

protected:
    void draw(Canvas& canvas) override;

private:
    Point from_;
    Point to_;
    float thickness_;
};

}  // namespace engine
