#include "Classes/cards/others/UserCardsInfo.h"

#include <algorithm>

#include "Classes/cards/detail/CardInfo.h"
#include "Classes/foundation/ui/CardRow.h"

namespace game {
namespace {

constexpr int kTouchPriority = 1;
constexpr int kShownCards = 5;
constexpr int kDetailZ = 10;

}  // namespace

void UserCardsInfo::init(const Json& cards) {
    listenForTouches(kTouchPriority);
    add(sprite("PUB-Bg3.png")).at(visible().centre()).scale(PointConversion::iPadScale());

    CardList deck;
    for (const Json& entry : cards.items()) deck.push_back(Card::fromJson(entry));

    const Size cell = CardRow::slotSize();
    const Size view{kShownCards * cell.width + (kShownCards - 1) * 0.1f * unit().width, cell.height};
    Point corner = visible().at(0.1f, 0.2f);
    // On a narrow frame the fifth card would lie under the frame bar.
    corner.x = std::min(corner.x, visible().right() - pictureSize("MBN-pub-04.png").width - view.width);
    strip_ = add(make<CardRow>(view, 0.05f * unit().width), 3).at(corner);
    strip_->reserveSlots(kShownCards);
    strip_->show(deck);
    strip_->setBounces(std::ssize(deck) > kShownCards);
    strip_->onScroll([this] { moved_ = true; });
}

bool UserCardsInfo::touchBegan(const Touch&) {
    moved_ = false;
    return true;
}

void UserCardsInfo::touchEnded(const Touch& touch) {
    // A face scrolled behind the strip's edges is out of sight, so a touch there opens nothing.
    if (moved_ || !strip_->contains(touch.location)) return;
    const int index = strip_->indexAt(touch.location);
    if (index != CardRow::kNone) CardInfo::open(*this, *strip_->cards()[index], kDetailZ);
}

}  // namespace game
