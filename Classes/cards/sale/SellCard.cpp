/*
 * Lets the player gather cards in a tray, shows what they would bring, and sells them through the
 * server. The shown price is computed here, but the gold credited is the amount in the reply.
 * Profile and screen change only after a success, and the gold label then counts up frame by
 * frame.
 */
#include "Classes/cards/sale/SellCard.h"

#include <algorithm>

#include "Classes/foundation/model/CardProfile.h"
#include "Classes/foundation/ui/TopBar.h"

namespace game {
namespace {

constexpr int kRefused = 5;

/// How much the gold label gains in a frame.
int goldStepFor(int gain) {
    constexpr struct {
        int below;
        int step;
    } kSteps[] = {{1'000, 12}, {10'000, 123}, {100'000, 523}, {1'000'000, 4321}, {10'000'000, 24321}};
    constexpr int kLongestCount = 400;

    // The first row above the gain decides: 5,000 gives step 123, about 41 frames. From 10,000,000
    // on, the step is a 400th of the gain.
    for (const auto& row : kSteps) {
        if (gain < row.below) return row.step;
    }
    return gain / kLongestCount;
}

}  // namespace

SellCard::SellCard() {
    const Size view = visible().size;
    Sprite& strip = *addScrollView(0.05f * unit().width);
    strip.setPosition(visible().at(0.45f, 0.02f) + Point(0, strip.height() / 2));

    const Point gap{0, 0.01f * view.height};
    const Rect all = addChoseAllBtn(addMenu(*this)).anchor(0, 0).at(strip.bounds().at(0, 1) + gap)->bounds();
    price_ = add(make<AmountPlate>(16, "gold_bg-small.png")).at(all.at(1, 0.5f) + Point(0.3f * view.width, 0));
    addConsumeBG({"cardsSellBG.png", 3, {0.03, 0.1, 0.94, 0.82}, 0.01f}).anchor(0, 0).at(all.at(0, 1) + gap);
    gold_ = &addGoldBar(*this, 22);

    showCard();
    showConsumeCard();
}

// Prices

int SellCard::getTotalExp(int star, int level, int born) {
    // Sums the steps already passed: level 3 adds those from 0, 1 and 2, and level 0 gives 0.
    int total = 0;
    for (int passed = 0; passed < level; ++passed)
        total += CardProfile::share().getUpgradeExp(star, passed, born, true);
    return total;
}

int SellCard::priceOf(const CardList& cards) {
    const CardProfile& rules = CardProfile::share();
    int price = 0;
    for (const Card* card : cards) {
        // In single precision and cut off after each card, as the server counts.
        const float refund = getTotalExp(card->star, card->level, card->born) *
                             rules.getUpgradeGold(card->star, card->born) *
                             rules.getConvertPrice(card->star, card->born);
        // With a base of 10 and a refund of 2.7, two cards give 12, then 24, not 25.
        price = static_cast<int>(price + (rules.getCardSaleBasePrice(card->star, card->born) + refund));
    }
    return price;
}

// Choosing

void SellCard::showSelectedCard(const CardList& cards, const std::vector<int>&) {
    setFilterResult(cards);
    // An empty result leaves the select-all state as it was.
    if (!cards.empty()) setSelectAllOn(false);
    showCard();
}

// No new touch is taken while a card is still flying back.
bool SellCard::touchBegan(const Touch& touch) { return !drag_.isFlyingBack() && CardChoiceScreen::touchBegan(touch); }

void SellCard::dropFromStrip(Card& card, Point world) {
    if (!tray_->contains(world)) return drag_.CardMoveAct();
    offerForTray(card);
}

void SellCard::addConsumeCard(Card& card) {
    // At offset -900, width 800 and pitch 100, the strip moves to -800 before the card is taken.
    if (-strip_->offset().x > strip_->width()) strip_->setOffset(strip_->offset() + Point(strip_->pitch(), 0));
    CardChoiceScreen::addConsumeCard(card);
}

void SellCard::choiceChanged() { price_->show(priceOf(chosen_), "+ "); }

// Selling

void SellCard::sell_card_btn() {
    if (chosen_.empty()) return tell(text("Meg_kpcs"));
    post(endpoint::kSaleCardInfo, GenenalUpdate::getRequestData_CardSale(chosenIds()),
         &SellCard::UpdateHandleSaleCardComplete);
}

void SellCard::UpdateHandleSaleCardComplete(const Reply& reply) {
    if (reply.code() == kRefused) GeneralMethod::showNotice(text("F_wlbgl"));
    if (!reply.succeeded()) return;

    const int money = reply["money"].toInt();
    // Read before winGold, so that the count starts from the old amount.
    shownGold_ = hero().gold;
    goldStep_ = goldStepFor(money);
    for (const Card* card : chosen_) hero().removeCard(card->id);
    hero().winGold(money);

    // Must follow the loop that reads the chosen cards and precede the redraw of the tray.
    chosen_.clear();
    setSelectAllOn(false);
    dropFilter();
    showConsumeCard();
    showCard();
    schedule(&SellCard::goleUpdate);
    playSound("saleCard.wav");
}

void SellCard::goleUpdate() {
    // Capped at the real amount: 990 plus 12 shows 1,000 when the player has 1,000, and the count
    // stops there.
    shownGold_ = std::min<std::int64_t>(shownGold_ + goldStep_, hero().gold);
    gold_->show(shownGold_);
    if (shownGold_ == hero().gold) unschedule(&SellCard::goleUpdate);
}

}  // namespace game
