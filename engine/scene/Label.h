// A text in a TrueType font. It knows its size at once and anchors at its centre.
#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Renderer.h"

namespace engine {

class Label : public Node {
public:
    Label(std::string text, TextStyle style);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const TextStyle& style() const { return style_; }
    void setStyle(TextStyle style);
    void setFontSize(float size);
    /// Makes the font smaller if the text is wider than `width`.
    void fitWidth(float width);
    /// The size that it was given; `style().size` is smaller when the text had to be fitted.
    float givenSize() const { return givenSize_; }
    /// Wraps inside `box`; height 0 means as high as needed.
    void setBox(Size box, Align align = Align::Centre, VerticalAlign verticalAlign = VerticalAlign::Top);
    /// A rim of `width` points in `colour` around the glyphs, whatever the label's own colour, so that a dark text
    /// stands out on a dark ground. Width 0 takes it away.
    void setHalo(Colour colour, float width);
    /// Where its lines lie in the label, so that a frame can be fitted around them.
    Rect linesBounds() const;

protected:
    void draw(Canvas& canvas) override;

private:
    void layOut();

    std::string text_;
    TextStyle style_;
    float givenSize_;
    std::shared_ptr<Texture> texture_;
    Colour haloColour_;
    float haloWidth_ = 0;
    std::shared_ptr<Texture> haloTexture_;
};

}  // namespace engine
