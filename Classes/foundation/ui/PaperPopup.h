// The sheet of paper on which rules and prizes are read: a scrolling text over a button that closes it.
#pragma once

#include "Classes/foundation/ui/Screen.h"
#include "engine/widgets/ScrollView.h"

namespace game {

class PaperPopup : public Popup {
protected:
    static constexpr Colour kBodyColour{70, 0, 0};
    static constexpr float kBodySize = 15;

    /// The button's centre lies `buttonDrop` below the paper's lower edge.
    explicit PaperPopup(float buttonDrop);

    /// `size` and `origin` are fractions of the paper.
    void addView(Size size, Point origin);
    static Ptr<Label> paragraph(std::string content, float width);
    /// How wide `line` would be in a paragraph, unwrapped.
    static float paragraphWidth(std::string line);

    Weak<Sprite> panel_;
    Weak<ScrollView> view_;
};

}  // namespace game
