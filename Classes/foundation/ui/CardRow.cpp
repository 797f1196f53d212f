/*
 * Keeps a list of cards and a parallel list of faces, where index i in both means the same slot.
 * Changes go through rearrange, which reuses the faces of cards that stay and then fits the
 * content width. Hit tests and slot centres work in the container's coordinates, so scrolling does
 * not disturb them.
 */
#include "Classes/foundation/ui/CardRow.h"

#include <algorithm>
#include <unordered_map>

#include "Classes/foundation/ui/CardSprites.h"
#include "Classes/foundation/ui/EdgeFade.h"
#include "Classes/foundation/ui/Widgets.h"

namespace game {

CardRow::CardRow(Size viewSize, float gap) : ScrollView(viewSize, Direction::Horizontal), slot_(slotSize()), gap_(gap) {
    EdgeFade::on(*this, EdgeFade::kOnPanel);
}

Size CardRow::slotSize() { return pictureSize("cardsBG-on.png"); }

void CardRow::show(const CardList& cards) {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): it may be this row's own list.
    const CardList wanted = cards;
    // Emptying the row first leaves no face to reuse, so the second call draws them all.
    rearrange({}, 0);
    rearrange(wanted, 0);
}

void CardRow::rearrange(const CardList& cards, float seconds) {
    // A multimap, because a card listed twice owns two faces. It also holds the faces alive while
    // `faces_` is cleared.
    std::unordered_multimap<const Card*, Ptr<Node>> earlier;
    for (std::size_t i = 0; i < cards_.size(); ++i) earlier.emplace(cards_[i], faces_[i]);

    faces_.clear();
    for (const Ptr<Card>& card : cards) {
        const int index = static_cast<int>(faces_.size());
        const Point place = slotCentre(index);
        if (const auto kept = earlier.find(card); kept != earlier.end()) {
            Node& face = *faces_.emplace_back(kept->second);
            // Taken out so that a second entry of the same card gets another face; what remains
            // after the loop has left the row.
            earlier.erase(kept);
            // Ends a slide from an earlier call, which would otherwise pull the face towards its
            // old place.
            face.stopAllActions();
            if (seconds <= 0) face.setPosition(place);
            if (face.position() != place) face.run(act::moveTo(seconds, place));
        } else {
            faces_.emplace_back(container()->add(getFrontSprite(*card)).at(place));
        }
        faces_.back()->setTag(index);
    }
    for (const auto& [card, face] : earlier) face->removeFromParent();
    cards_ = cards;
    fitContent();
}

void CardRow::reserveSlots(int count) {
    reservedSlots_ = count;
    fitContent();
}

void CardRow::fitContent() {
    const int slots = std::max(static_cast<int>(cards_.size()), reservedSlots_);
    // The last slot has no gap after it: three slots of 100 with a gap of 10 need 3 * 110 - 10 =
    // 320. Zero slots are handled apart, as the sum would be negative.
    setContentSize(slots == 0 ? Size() : Size(slots * pitch() - gap_, height()));
}

Node* CardRow::face(int index) const {
    return index >= 0 && index < std::ssize(faces_) ? faces_[index].get() : nullptr;
}

int CardRow::indexAt(Point world, float margin) const {
    const Point local = container()->toLocal(world);
    for (int i = 0; i < std::ssize(faces_); ++i) {
        Rect area = faces_[i]->bounds();
        area.size.width += margin;
        // The first match wins, so where a wide margin reaches into the next face, the left card
        // is taken.
        if (area.contains(local)) return i;
    }
    return kNone;
}

// With slots of 100 and a gap of 10, index 2 is centred at 50 + 220 = 270.
Point CardRow::slotCentre(int index) const { return {slot_.width / 2 + index * pitch(), height() / 2}; }

}  // namespace game
