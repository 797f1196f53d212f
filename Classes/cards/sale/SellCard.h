// The screen on which cards of the bag are sold for gold.
#pragma once

#include <vector>

#include "Classes/cards/choice/CardChoiceScreen.h"

namespace game {

class AmountPlate;

class SellCard : public CardChoiceScreen {
public:
    static Ptr<SellCard> create() { return make<SellCard>(); }
    SellCard();

    /// The experience that a card took to reach its level.
    static int getTotalExp(int star, int level, int born);
    static int priceOf(const CardList& cards);

    /// The frame bar's sell button.
    void sell_card_btn();
    /// The result of the filter.
    void showSelectedCard(const CardList& cards, const std::vector<int>& stars);

    bool touchBegan(const Touch& touch) override;

private:
    CardList unfilteredCards() const override { return hero().bag; }
    void choiceChanged() override;
    void dropFromStrip(Card& card, Point world) override;
    void addConsumeCard(Card& card) override;

    void UpdateHandleSaleCardComplete(const Reply& reply);
    void goleUpdate();

    AmountPlate* gold_;
    AmountPlate* price_;
    std::int64_t shownGold_ = 0;
    int goldStep_ = 0;
};

}  // namespace game
