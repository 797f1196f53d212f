// The sign that a list goes on beyond its frame.
#pragma once

#include <array>

#include "Classes/foundation/ui/Widgets.h"
#include "engine/widgets/ScrollView.h"

namespace game {

/// Fades a list out towards each edge of its frame beyond which more of it lies, into the colour of what the list
/// stands on, so that a row cut by the frame reads as one that scrolls on rather than one that has been broken off. It
/// lies over the list, moves nothing and takes no touches; an end that shows the list's last row shows no fade.
class EdgeFade : public Node {
public:
    /// How far into the list a fade reaches on the long frame, in points.
    static constexpr float kDepth = 40;
    /// Its tag on the list.
    static constexpr int kTag = 0x3ade;
    /// What lists stand on: a dark panel, the parchment of a paper panel, the dim hall of an indoor screen.
    static constexpr Colour kOnPanel{39, 32, 49};
    static constexpr Colour kOnPaper{232, 214, 175};
    static constexpr Colour kOnHall{16, 13, 22};

    /// Puts a fade on the list, or gives the one that it has a new colour and depth.
    static EdgeFade& on(ScrollView& list, Colour backing, float depth = kDepth);

    enum class Edge { Bottom, Top, Left, Right };
    /// For a list whose backing is shaded: the colour at one edge.
    EdgeFade& towards(Edge edge, Colour backing);
    /// Adds a chevron at each faded edge, pointing on: for a column of buttons, whose cut falls between rows.
    EdgeFade& withMarks();
    /// The same, with each chevron's middle `distance` points beyond its edge, outside the list: for a list whose
    /// whole buttons fill it, so that a chevron inside would lie on one of them.
    EdgeFade& withMarksOutside(float distance);

    /// How strong the fade at that edge now is, from 0 (none) to 255.
    int strengthAt(Edge edge) const;

private:
    void onCleanup() override;
    void follow();
    void place(Edge edge, float hidden);
    void turn(Node& picture, Edge edge, float inset) const;

    std::array<Colour, 4> backings_;
    float depth_ = kDepth;
    std::array<Weak<Sprite>, 4> bands_;
    std::array<Weak<Sprite>, 4> marks_;
    // Beyond the edges, the marks are the list's siblings, since the list clips what it holds.
    bool marksOutside_ = false;
    float markInset_ = 0;
};

}  // namespace game
