#include "engine/scene/Label.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/Director.h"

namespace engine {

Label::Label(std::string text, TextStyle style) : text_(std::move(text)), style_(std::move(style)) {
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
    layOut();
}

void Label::setFontSize(float size) {
    style_.size = size;
    layOut();
}

void Label::setBox(Size box, Align align, VerticalAlign verticalAlign) {
    style_.box = box;
    style_.align = align;
    style_.verticalAlign = verticalAlign;
    layOut();
}

void Label::layOut() {
    texture_ = director().renderer().makeText(text_, style_);
    Node::setSize(texture_ ? texture_->size() : style_.box);
}

void Label::draw(Canvas& canvas) {
    if (texture_ && !text_.empty()) canvas.picture(texture_, Rect({}, texture_->size()));
}

}  // namespace engine
