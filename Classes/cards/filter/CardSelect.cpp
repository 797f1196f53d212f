/*
 * Lets the player tick star grades, one sort key and a direction, then hands the filtered and
 * sorted cards to the owner. Taps change stars_, key_ and ascending_ along with the ticks on the
 * buttons; no card is looked at until backBtn asks for result. The mode decides which choices are
 * preset or locked, and whether the cards come from the profile or from setGivenCards.
 */
#include "Classes/cards/filter/CardSelect.h"

#include <algorithm>

namespace game {
namespace {

constexpr int kStarCount = 5;
/// In the order of CardSortKey.
constexpr const char* kKeyCaptions[] = {"L_atk", "L_life", "L_level_", "Cost", "L_xj"};

// The button of a star grade has that grade as its tag, and those of the sort keys follow.
constexpr int tagOf(CardSortKey key) { return kStarCount + 1 + static_cast<int>(key); }
// The stars take tags 1 to 5 and the five keys 6 to 10, so 11 is the next free one. A longer list
// of either would run into it.
constexpr int kOrderTag = 11;
constexpr int kTickTag = 99;

}  // namespace

void CardSelect::init(CardSelectLayerDeletage* owner, FilterMode mode) {
    owner_ = weakOwner(owner);
    mode_ = mode;
    listenForTouches(Menu::kPriority);

    Sprite& panel = *add(sprite("filter-bg.png")).anchor(0, 0.5f).at(GeneralMethod::getLeftMid());
    menu_ = &addMenu(panel, 1);
    // Comes before the titles, which are placed by orderButton_, and before applyPresets, which
    // finds the buttons by their tags.
    addButtons(panel);
    const float titleY = 0.92f * panel.height();
    panel.add(boldLabel(text("L_llfw"), 21, colour::purple)).at(0.25f * width(), titleY);
    panel.add(boldLabel(text("L_plsx"), exactly(22), colour::red)).at(orderButton_->x(), titleY);
    applyPresets();
}

void CardSelect::addButtons(Sprite& panel) {
    const float gap = 0.05f * panel.height();
    const Point top{0.24f * width(), 0.8f * panel.height()};
    Point next = top;
    // Places an item at the running position, then moves that position down by the item's height
    // and the gap.
    const auto stack = [&](MenuItem& item) {
        item.setPosition(next);
        next.y -= item.height() + gap;
    };

    for (int star = 1; star <= kStarCount; ++star) {
        stack(addChoice("filter-BNL.png", text(format("L_xj{}", star)), star, [this, star] { toggleStar(star); }));
    }
    // The second column starts level with the first, one star button and a gap to the right.
    next = top + Point(menu_->childByTag(1)->width() + gap, 0);
    for (int i = 0; i < std::ssize(kKeyCaptions); ++i) {
        // The loop index is the key itself, so a caption out of order would label the wrong key.
        const auto key = static_cast<CardSortKey>(i);
        stack(addChoice("filter-BNR.png", textOrItself(kKeyCaptions[i]), tagOf(key), [this, key] { chooseKey(key); }));
    }

    orderButton_ = menu_->add(silentButton("talksend-BN.png", [this] { toggleOrder(); }), 0, kOrderTag).at(next);
    // This caption has to match the initial ascending_, because toggleOrder changes both together.
    orderLabel_ = addCaption(*orderButton_, boldLabel(text("L_sxpl"), {18, 14}));
    MenuItem& confirm = *menu_->add(silentButton("Login-BN01.png", [this] { backBtn(); }));
    confirm.setPosition(orderButton_->bounds().right() + gap + confirm.width() / 2, next.y);
    addCaption(confirm, boldLabel(text("L_define"), 18, colour::ink));
}

MenuItem& CardSelect::addChoice(const char* picture, const std::string& caption, int tag, Callback tapped) {
    MenuItem& item = *menu_->add(silentButton(picture, std::move(tapped)), 0, tag);
    item.add(fitted(boldLabel(caption, 18, colour::black), 0.6f * item.width())).atFraction(0.65f, 0.5f);
    return item;
}

void CardSelect::applyPresets() {
    chooseKey(CardSortKey::Attack);
    if (mode_ == FilterMode::RebirthCandidates) {
        toggleStar(3);
        for (const int tag : {1, 2, tagOf(CardSortKey::Level)}) disable(tag);
    } else if (mode_ == FilterMode::RebirthMaterials) {
        for (int star = 1; star <= kStarCount; ++star) {
            toggleStar(star);
            // Locked without disable(), which would also darken the buttons; the ticked stars
            // still count in the result.
            menu_->childByTag<MenuItem>(star)->setEnabled(false);
        }
        disable(tagOf(CardSortKey::Cost));
    } else {
        toggleStar(1);
    }
}

void CardSelect::setTicked(int tag, bool ticked) {
    Node& item = *menu_->childByTag(tag);
    item.removeChildByTag(kTickTag);
    if (ticked) item.add(sprite("filter-BN-1.png"), 1, kTickTag).atFraction(0.2f, 0.6f);
}

void CardSelect::disable(int tag) {
    MenuItem& item = *menu_->childByTag<MenuItem>(tag);
    item.setEnabled(false);
    item.setColour(colour::pressed);
}

// Choosing

void CardSelect::toggleStar(int star) {
    // std::erase returns how many entries it removed, so one call both tests and unticks. With {3,
    // 1}, tapping 3 leaves {1}, and tapping it again gives {1, 3}.
    const bool wasTicked = std::erase(stars_, star) > 0;
    if (!wasTicked) stars_.push_back(star);
    setTicked(star, !wasTicked);
}

void CardSelect::chooseKey(CardSortKey key) {
    // The old key loses its tick before the new one gains it, so choosing the current key again
    // leaves it ticked.
    setTicked(tagOf(std::exchange(key_, key)), false);
    setTicked(tagOf(key), true);
}

void CardSelect::toggleOrder() {
    ascending_ = !ascending_;
    dismiss(orderLabel_);
    orderLabel_ = addCaption(*orderButton_, boldLabel(text(ascending_ ? "L_sxpl" : "L_jxpl"), {18, 14}));
}

CardList CardSelect::result() const {
    using namespace CardGeneralMethod;
    if (mode_ != FilterMode::Deck && mode_ != FilterMode::Bag) {
        CardList cards = screeningCardsByStar(given_, stars_);
        cardsOrderbyType(cards, key_, ascending_);
        return cards;
    }
    // In the player's own lists, equal cards keep their order.
    CardList cards = screeningCardsByStar(mode_ == FilterMode::Deck ? hero().deck : hero().bag, stars_);
    // Descending order negates the value: 300 and 100 are compared as -300 and -100, so 300 comes
    // first. Reversing an ascending list would also reverse equal cards.
    std::ranges::stable_sort(
        cards, {}, [this](const Card* card) { return (ascending_ ? 1 : -1) * getCardDataByType(*card, key_); });
    return cards;
}

void CardSelect::backBtn() {
    stopListening();
    if (owner_) owner_->removeCardSelect(result(), stars_);
}

}  // namespace game
