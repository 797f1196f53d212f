// A horizontal scroll view of card faces. CardDrag lifts cards out of it.
#pragma once

#include <vector>

#include "Classes/foundation/model/Card.h"
#include "engine/widgets/ScrollView.h"

namespace game {

class CardRow : public ScrollView {
public:
    static constexpr int kNone = -1;

    /// The faces stand `gap` apart, at half the view's height.
    CardRow(Size viewSize, float gap);

    /// The size of a medium card face.
    static Size slotSize();

    /// Draws every face anew. The offset is the caller's to set.
    void show(const CardList& cards);
    /// Keeps the faces of the cards that stay and slides them to their new places; the others come and go at once.
    void rearrange(const CardList& cards, float seconds);
    /// Scrolls back a row that has shrunk while its end was in sight.
    void stayWithinContent() { setOffset(withinLimits(offset())); }
    /// Makes the content at least this many slots wide.
    void reserveSlots(int count);

    const CardList& cards() const { return cards_; }
    /// Null for an index outside the row.
    Node* face(int index) const;
    /// The card whose face, widened to the right by `margin`, lies under a world point; or kNone.
    int indexAt(Point world, float margin = 0) const;
    /// In the container.
    Point slotCentre(int index) const;
    float pitch() const { return slot_.width + gap_; }

private:
    void fitContent();

    CardList cards_;
    std::vector<Ptr<Node>> faces_;
    Size slot_;
    float gap_;
    int reservedSlots_ = 0;
};

}  // namespace game
