/*
 * Keeps a text as a texture made by the renderer, plus a second texture with a rim when a halo is
 * wanted. Each setter that changes the look goes through layOut, which rebuilds the textures and
 * takes the node's size from the plain one. Drawing then only places the finished pictures, the
 * halo beneath the text.
 */
#include "engine/scene/Label.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/Director.h"

namespace engine {

Label::Label(std::string text, TextStyle style)
    : text_(std::move(text)), style_(std::move(style)), givenSize_(style_.size) {
    setAnchor({0.5, 0.5});
    layOut();
}

void Label::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    layOut();
}

void Label::setStyle(TextStyle style) {
    style_ = std::move(style);
    givenSize_ = style_.size;
    layOut();
}

void Label::setFontSize(float size) {
    style_.size = size;
    givenSize_ = size;
    layOut();
}

void Label::fitWidth(float width) {
    if (width <= 0 || this->width() <= width) return;
    // Assumes that width grows with font size: 30 at a width of 200, fitted into 150, becomes
    // 22.5. The given size stays 30, and later texts keep the reduced size.
    style_.size = style_.size * width / this->width();
    layOut();
}

void Label::setBox(Size box, Align align, VerticalAlign verticalAlign) {
    style_.box = box;
    style_.align = align;
    style_.verticalAlign = verticalAlign;
    layOut();
}

void Label::setHalo(Colour colour, float width) {
    haloColour_ = colour;
    haloWidth_ = width;
    layOut();
}

void Label::layOut() {
    Renderer& renderer = director().renderer();
    texture_ = renderer.makeText(text_, style_);
    haloTexture_ = nullptr;
    if (haloWidth_ > 0) {
        TextStyle widened = style_;
        widened.halo = haloWidth_;
        haloTexture_ = renderer.makeText(text_, widened);
    }
    // The halo does not count towards the size, so switching it on leaves the layout alone.
    Node::setSize(texture_ ? texture_->size() : style_.box);
}

Rect Label::linesBounds() const {
    if (!texture_) return {{}, size()};
    const Rect area = texture_->textArea();
    // The text area counts from the texture's top, the result from the label's bottom: at height
    // 40, an area 10 high at y = 5 starts at 25.
    return {area.origin.x, height() - area.origin.y - area.height(), area.width(), area.height()};
}

void Label::draw(Canvas& canvas) {
    if (!texture_ || text_.empty()) return;
    if (haloTexture_) {
        Colour& pen = canvas.pen().colour;
        const Colour own = pen;
        pen = haloColour_;
        // The halo fades with the label but ignores its tint.
        pen.a = static_cast<std::uint8_t>(haloColour_.a * own.a / 255);
        canvas.picture(haloTexture_, Rect({}, haloTexture_->size()));
        pen = own;
    }
    canvas.picture(texture_, Rect({}, texture_->size()));
}

}  // namespace engine
