/*
 * Lets the player gather cards in a tray, by dragging or with one button, and keeps chosen_ as the
 * record of that choice. The strip shows what isOnOffer lets through of its list and the tray
 * shows chosen_, so a change goes into chosen_ first and both are then redrawn from it. The
 * pointers to the parts start out null, so a derived screen has to build them with the add methods
 * before a touch or a redraw uses them. The derived screen also decides what a drop from the strip
 * means.
 */
#include "Classes/cards/choice/CardChoiceScreen.h"

#include "Classes/cards/detail/CardInfo.h"
#include "Classes/foundation/model/CardGeneralMethod.h"
#include "Classes/foundation/ui/CardSprites.h"

namespace game {
namespace {

constexpr float kLiftingStep = 10;
constexpr int kCopyZ = 6;
constexpr int kCheckMarkTag = 5;
constexpr float kCloseGapSeconds = 0.05f;
constexpr int kRareStar = 4;
constexpr int kTrainedLevel = 5;

}  // namespace

CardChoiceScreen::CardChoiceScreen() : drag_(*this, kLiftingStep, kCopyZ) {
    listenForTouches(1);
    add(sprite("PUB-Bg3.png")).at(visible().centre());
}

// Building

Placed<Sprite> CardChoiceScreen::addScrollView(float gap) {
    const auto background = add(sprite("emptScroll.png"));
    strip_ = background->add(make<CardRow>(background->size(), gap));
    drag_.watch(*strip_);
    return background;
}

Placed<Sprite> CardChoiceScreen::addConsumeBG(const TrayStyle& style) {
    const auto tray = add(sprite(style.picture));
    tray_ = tray;
    const Size viewSize{style.view.width() * tray->width(), style.view.height() * tray->height()};
    trayView_ =
        tray->add(make<ScrollView>(viewSize, Direction::Vertical)).atFraction(style.view.left(), style.view.bottom());
    drag_.watch(*trayView_);

    const float gap = style.gap * tray->width();
    // The cell size is left open here, and showConsumeCard takes it from the first icon. With a
    // gap of 0.05 on a tray 400 wide, the two gaps are 20 and 16.
    grid_ = {.columns = style.columns, .gap = {gap, 0.8f * gap}};
    return tray;
}

Placed<MenuItem> CardChoiceScreen::addChoseAllBtn(Menu& menu, const Asset& disabled) {
    const auto item = menu.add(silentButton(
        "cardslvup-allPBN.png", [this] { selectAll_MenuEvent(); }, disabled));
    item->add(fitted(boldLabel(text("L_qxcl"), {26, 18}, colour::black), 0.64f * item->width())).atFraction(0.6f, 0.5f);
    selectAll_ = item;
    return item;
}

// The strip and the tray

bool CardChoiceScreen::isChosen(const Card& card) const {
    // Compares ids and not objects, so another Card object with the same id counts as chosen too.
    return CardGeneralMethod::indexOfCard(chosen_, card.id) >= 0;
}

bool CardChoiceScreen::isOnOffer(const Card& card) const { return !hero().isBorrowedSlot(card) && !isChosen(card); }

CardList CardChoiceScreen::cardsOnOffer() const {
    CardList cards = stripList();
    std::erase_if(cards, [this](const Card* card) { return !isOnOffer(*card); });
    return cards;
}

std::vector<std::string> CardChoiceScreen::chosenIds() const {
    std::vector<std::string> ids;
    for (const Card* card : chosen_) ids.push_back(card->id);
    return ids;
}

// An empty result still counts as a filter: the strip then shows nothing instead of falling back
// to unfilteredCards.
void CardChoiceScreen::setFilterResult(const CardList& cards) {
    filtered_ = cards;
    // Once its loan has run out, a friend's card could no longer be told from the own card whose id it bears.
    std::erase_if(*filtered_, [](const Card* card) { return hero().isBorrowedSlot(*card); });
}

void CardChoiceScreen::showCard() {
    drag_.CardMoveFinish();
    strip_->rearrange(cardsOnOffer(), 0);
    strip_->setOffset({});
}

// Draws the tray anew from chosen_. touchBegan uses an icon's tag as an index into chosen_, so the
// icons must not lag behind the list.
void CardChoiceScreen::showConsumeCard() {
    std::vector<Ptr<Node>> icons;
    for (const Card* card : chosen_) icons.emplace_back(getSimpleSprite(*card));
    if (!icons.empty()) grid_.cell = icons.front()->size();
    fillGrid(*trayView_, grid_, icons);
    choiceChanged();
}

// Choosing one card

const char* CardChoiceScreen::warningFor(const Card& card) const {
    // The star is tested first, so a card of star 4 and level 5 gets just the star's question.
    if (card.star >= kRareStar) return "L_cpsjTips4";
    return card.level >= kTrainedLevel ? "L_cpsjTips5" : nullptr;
}

void CardChoiceScreen::offerForTray(Card& card) {
    if (const char* warning = warningFor(card)) return confirmForTray(card, warning, "L_jx");
    addConsumeCard(card);
}

// The Ptr in the answer keeps the card alive while the question is open. A refusal sends the
// dragged card back.
void CardChoiceScreen::confirmForTray(Card& card, const char* messageKey, const char* yesKey) {
    ask({.message = text(messageKey),
         .yes = [this, card = Ptr<Card>(&card)] { addConsumeCard(*card); },
         .no = [this] { drag_.CardMoveAct(); },
         .yesKey = yesKey});
}

void CardChoiceScreen::addConsumeCard(Card& card) {
    // This must come before cardsOnOffer is read below, or the card would still be in the strip.
    // The test keeps a card from being chosen twice.
    if (!isChosen(card)) chosen_.emplace_back(&card);
    drag_.CardMoveFinish();
    strip_->rearrange(cardsOnOffer(), kCloseGapSeconds);
    strip_->stayWithinContent();
    showConsumeCard();
}

void CardChoiceScreen::unchoose(Card& card) {
    CardGeneralMethod::deleteCardFromCards(chosen_, card);
    // The button's other picks stay in the tray but now count as chosen by hand. If it had picked
    // 5 and one is dragged out, 4 remain, and the next press picks what is on offer instead of
    // clearing them.
    setSelectAllOn(false);
    showConsumeCard();
    showCard();
}

// Choosing all

void CardChoiceScreen::setSelectAllOn(bool on) {
    selectAllOn_ = on;
    selectAllPicks_.clear();
    selectAll_->removeChildByTag(kCheckMarkTag);
    if (on) selectAll_->add(sprite("cardslvup-allPBN-1.png"), 1, kCheckMarkTag).atFraction(0.17f, 0.6f);
}

void CardChoiceScreen::selectAll_MenuEvent() {
    if (selectAllOn_) {
        // Takes back just the button's own picks: with 2 cards chosen by hand and 5 by the button,
        // the 2 stay.
        for (const Card* pick : selectAllPicks_) CardGeneralMethod::deleteCardFromCards(chosen_, *pick);
        setSelectAllOn(false);
        showConsumeCard();
        showCard();
        return;
    }
    // One question stands for the whole batch, with the first warning that turns up. Without a yes
    // nothing is picked.
    for (const Card* card : cardsOnOffer()) {
        if (const char* warning = warningFor(*card)) {
            return ask({.message = text(warning), .yes = [this] { pickAllFreeCards(); }, .yesKey = "L_jx"});
        }
    }
    pickAllFreeCards();
}

void CardChoiceScreen::pickAllFreeCards() {
    // Goes first because it empties selectAllPicks_. The offer is then read before chosen_ grows,
    // since a chosen card is no longer on offer by default.
    setSelectAllOn(true);
    selectAllPicks_ = cardsOnOffer();
    chosen_.insert(chosen_.end(), selectAllPicks_.begin(), selectAllPicks_.end());
    showConsumeCard();
    showCard();
}

// Touches

bool CardChoiceScreen::touchBegan(const Touch& touch) {
    if (!isLeftOfBar(touch.location)) return false;
    drag_.press(touch.location);
    source_ = Source::Elsewhere;
    if (Node* icon = itemAt(*trayView_, touch.location)) {
        Card* card = chosen_[icon->tag()];
        drag_.pick(*icon, getSimpleSprite(*card), card);
        source_ = Source::Tray;
    } else if (drag_.pickFrom(*strip_)) {
        source_ = Source::Strip;
    }
    return true;
}

void CardChoiceScreen::touchMoved(const Touch& touch) {
    if (source_ != Source::Elsewhere) drag_.move(touch.location);
}

void CardChoiceScreen::touchEnded(const Touch& touch) {
    const CardDrag::Release release = drag_.release(touch.location);
    if (release == CardDrag::Release::Nothing) return;
    if (!isLeftOfBar(touch.location)) return drag_.CardMoveAct();

    // Holds the card while the handlers below end the drag and take it out of lists.
    const Ptr<Card> card = drag_.card();
    if (release == CardDrag::Release::Tap) {
        CardInfo::open(*this, *card);
        drag_.CardMoveFinish();
    } else if (source_ == Source::Strip) {
        dropFromStrip(*card, touch.location);
    } else if (tray_->contains(touch.location)) {
        // A tray card let go over the tray stays chosen, and one let go elsewhere is given back by
        // unchoose.
        drag_.CardMoveAct();
    } else if (source_ == Source::Tray) {
        unchoose(*card);
    } else {
        drag_.CardMoveFinish();
    }
}

}  // namespace game
