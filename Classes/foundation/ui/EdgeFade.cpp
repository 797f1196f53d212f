#include "Classes/foundation/ui/EdgeFade.h"

#include <algorithm>

namespace game {
namespace {

// Clear at its top and the backing's colour at its bottom: the band of a list's lower edge as it is.
constexpr const char* kBand = "list-fade.png";
// Points down, as at a lower edge.
constexpr const char* kMark = "list-more.png";
// From the edge to the chevron's middle, on the long frame.
constexpr float kMarkInset = 9;
// Above every row, which the lists keep at small orders.
constexpr int kOverRows = 1000;

}  // namespace

EdgeFade& EdgeFade::on(ScrollView& list, Colour backing, float depth) {
    auto* fade = list.childByTag<EdgeFade>(kTag);
    if (!fade) {
        auto made = make<EdgeFade>();
        fade = &*made;
        list.add(made, kOverRows, kTag);
        for (auto& band : fade->bands_) band = fade->add(sprite(kBand));
        list.addFollower(bound(fade, [fade] { fade->follow(); }));
    }
    fade->backings_.fill(backing);
    // The narrow frame's points are larger, and its pictures smaller by as much.
    fade->depth_ = depth * factor() / kLongFrameFactor;
    fade->follow();
    return *fade;
}

EdgeFade& EdgeFade::towards(Edge edge, Colour backing) {
    backings_[static_cast<int>(edge)] = backing;
    follow();
    return *this;
}

EdgeFade& EdgeFade::withMarks() {
    markInset_ = kMarkInset * factor() / kLongFrameFactor;
    for (auto& mark : marks_) {
        if (!mark) mark = add(sprite(kMark), 1);
    }
    follow();
    return *this;
}

EdgeFade& EdgeFade::withMarksOutside(float distance) {
    Node* list = parent();
    Node* holder = list ? list->parent() : nullptr;
    if (!holder) return withMarks();
    marksOutside_ = true;
    markInset_ = -distance;
    for (auto& mark : marks_) {
        if (!mark) mark = holder->add(sprite(kMark), list->zOrder() + 1);
    }
    follow();
    return *this;
}

void EdgeFade::onCleanup() {
    if (!marksOutside_) return;
    for (auto& mark : marks_) {
        if (mark) mark->removeFromParent();
    }
}

int EdgeFade::strengthAt(Edge edge) const {
    const Sprite* band = bands_[static_cast<int>(edge)].get();
    return band && band->isVisible() ? band->opacity() : 0;
}

void EdgeFade::follow() {
    const auto* list = dynamic_cast<const ScrollView*>(parent());
    if (!list || !list->container()) return;
    const Size view = list->size();
    const Size content = list->contentSize();
    const Point offset = list->offset();
    // How much of the list lies beyond each edge. A list that is shorter than its view rests at its top.
    place(Edge::Bottom, content.height > view.height ? -offset.y : 0);
    place(Edge::Top, content.height > view.height ? offset.y + content.height - view.height : 0);
    place(Edge::Left, content.width > view.width ? -offset.x : 0);
    place(Edge::Right, content.width > view.width ? offset.x + content.width - view.width : 0);
}

void EdgeFade::place(Edge edge, float hidden) {
    Sprite* band = bands_[static_cast<int>(edge)].get();
    Sprite* mark = marks_[static_cast<int>(edge)].get();
    // It grows in as the list leaves its end, so that it does not flick on at the first point of a drag.
    const float strength = std::clamp(2 * hidden / depth_, 0.f, 1.f);
    for (Sprite* picture : {band, mark}) {
        if (!picture) continue;
        picture->setVisible(strength > 0);
        picture->setOpacity(static_cast<int>(255 * strength));
    }
    if (strength <= 0 || !band) return;

    band->setColour(backings_[static_cast<int>(edge)]);
    const Size view = parent()->size();
    const Size picture = band->size();
    if (picture.width <= 0 || picture.height <= 0) return;
    const bool across = edge == Edge::Left || edge == Edge::Right;
    band->setScale((across ? view.height : view.width) / picture.width, depth_ / picture.height);
    turn(*band, edge, depth_ / 2);
    if (!mark) return;
    turn(*mark, edge, markInset_);
    // The list stands unscaled in what holds it, and so does the mark beside it.
    if (marksOutside_) mark->setPosition(parent()->bounds().origin + mark->position());
}

void EdgeFade::turn(Node& picture, Edge edge, float inset) const {
    const Size view = parent()->size();
    switch (edge) {
        case Edge::Bottom: picture.setRotation(0), picture.setPosition(view.width / 2, inset); break;
        case Edge::Top: picture.setRotation(180), picture.setPosition(view.width / 2, view.height - inset); break;
        case Edge::Left: picture.setRotation(90), picture.setPosition(inset, view.height / 2); break;
        case Edge::Right: picture.setRotation(-90), picture.setPosition(view.width - inset, view.height / 2); break;
    }
}

}  // namespace game
