/*
 * Draws pictures whole, in nine slices or in part, and plain lines. A picture comes from the
 * director's texture cache as a SpriteFrame, and setting it also sets the node's size. The picture
 * nodes choose rectangles of the picture and of the node, and drawPart alone turns these into
 * texture coordinates, including the mirroring. Line has no frame and hands its quad straight to
 * the canvas.
 */
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <array>

#include "engine/scene/Canvas.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

/// The four edges of three slices along one axis. Ends that do not fit the length shrink alike.
std::array<float, 4> sliceEdges(float length, float first, float last) {
    // Length 20 with two ends of 15 shrinks both to 10, which gives the edges 0, 10, 10, 20 and an
    // empty middle. When everything is zero the comparison fails, so 0 / 0 is not computed.
    const float shrink = first + last > length ? length / (first + last) : 1;
    return {0, first * shrink, length - last * shrink, length};
}

}  // namespace

Sprite::Sprite() { setAnchor({0.5, 0.5}); }
Sprite::Sprite(std::string_view file) : Sprite() { setPicture(file); }
Sprite::Sprite(SpriteFrame frame) : Sprite() { setFrame(std::move(frame)); }

void Sprite::setPicture(std::string_view file) { setFrame(director().textures().picture(file)); }

void Sprite::setFrame(SpriteFrame frame) {
    frame_ = std::move(frame);
    Node::setSize(frame_.rect.size);
}

void Sprite::setTextureRect(Rect rect) {
    frame_.rect = rect;
    Node::setSize(rect.size);
}

void Sprite::setMirrored(bool horizontally, bool vertically) {
    mirroredX_ = horizontally;
    mirroredY_ = vertically;
}

void Sprite::draw(Canvas& canvas) {
    const Rect whole({}, frame_.rect.size);
    drawPart(canvas, whole, whole);
}

void Sprite::drawPart(Canvas& canvas, const Rect& part, const Rect& target) const {
    if (!frame_) return;
    const Rect& source = frame_.rect;
    const Size texture = frame_.texture->size();
    // The part counts upwards from the picture's bottom, the frame downwards from the texture's
    // top, hence the subtraction for y. A mirrored axis starts at the opposite edge and runs back
    // with a negative extent: a frame at x 10, 100 wide, in a texture 200 wide gives u 0.05 and
    // width 0.5, or 0.55 and -0.5 when mirrored.
    const float left = source.origin.x + (mirroredX_ ? source.width() - part.left() : part.left());
    const float top = source.origin.y + (mirroredY_ ? part.top() : source.height() - part.top());
    const Rect uv(left / texture.width, top / texture.height, (mirroredX_ ? -1 : 1) * part.width() / texture.width,
                  (mirroredY_ ? -1 : 1) * part.height() / texture.height);
    canvas.picture(frame_.texture, target, uv, blend_);
}

// The base class has loaded the picture by now, so width and height are its size. The insets are
// not worked out again when another frame is set later.
NineSlice::NineSlice(std::string_view file)
    : Sprite(file), insets_{width() / 3, height() / 3, width() / 3, height() / 3} {}

void NineSlice::draw(Canvas& canvas) {
    const Size picture = frame().rect.size;
    // The same insets cut both the picture and the node, so corners keep their size while the
    // middle stretches. With insets of 10, a picture 30 wide is cut at 0, 10, 20, 30 and a node
    // 100 wide at 0, 10, 90, 100. Bottom comes before top because rows count upwards.
    const auto sourceX = sliceEdges(picture.width, insets_.left, insets_.right);
    const auto sourceY = sliceEdges(picture.height, insets_.bottom, insets_.top);
    const auto targetX = sliceEdges(width(), insets_.left, insets_.right);
    const auto targetY = sliceEdges(height(), insets_.bottom, insets_.top);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto slice = [row, column](const auto& x, const auto& y) {
                return Rect(x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]);
            };
            drawPart(canvas, slice(sourceX, sourceY), slice(targetX, targetY));
        }
    }
}

ProgressBar::ProgressBar(std::string_view file, From from) : Sprite(file), from_(from) {}

// Written so that the 0 / 0 of an empty maximum shows an empty bar.
void ProgressBar::setPercent(float percent) { percent_ = percent > 0 ? std::min(percent, 100.f) : 0; }

void ProgressBar::draw(Canvas& canvas) {
    const Size whole = frame().rect.size;
    Rect part({}, whole);
    (from_ == From::Left || from_ == From::Right ? part.size.width : part.size.height) *= percent_ / 100;
    // Part and target are the same rectangle, so the picture is uncovered in place, not squeezed.
    // At 25 percent from the right, a picture 80 wide shows 20 points starting at 60.
    if (from_ == From::Right) part.origin.x = whole.width - part.width();
    if (from_ == From::Top) part.origin.y = whole.height - part.height();
    drawPart(canvas, part, part);
}

Line::Line(Point from, Point to, float thickness) : from_(from), to_(to), thickness_(thickness) {}

void Line::draw(Canvas& canvas) {
    const Point along = to_ - from_;
    // A line without length has no direction, and the division below would be by zero. Along (30,
    // 40) with thickness 4, side becomes (-1.6, 1.2), which is 2 long, half the thickness.
    if (along == Point()) return;
    // Anything thinner than a point can fall between two rows of pixels.
    const Point side = Point(-along.y, along.x) * (std::max(thickness_, 1.f) / 2 / along.length());
    canvas.quad(nullptr, {from_ - side, to_ - side, from_ + side, to_ + side}, {}, {}, Blend::Normal);
}

}  // namespace engine
