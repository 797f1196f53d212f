// The rebirth screen: a card at its top level absorbs a twin and starts again, stronger.
#pragma once

#include <vector>

#include "Classes/cards/filter/FilterMode.h"
#include "Classes/cards/strip/CardStripScreen.h"

namespace game {

class AmountPlate;

class CardReborn : public CardStripScreen {
public:
    static Ptr<CardReborn> create();
    /// The live one, or null.
    static CardReborn* shareCardReborn() { return live_; }

    CardReborn();

    /// The frame bar's rebirth button.
    void rebornIsPressed();
    /// `life` and `attack` are without equipment.
    void updateCardsAfterRebornSuccess(int rebornTimes, int life, int attack);

    FilterMode getShowCardType() const;
    /// What the filter works on: the candidates, or the materials for the card that is placed.
    CardList cardsToFilter() const { return offersMaterials() ? materials_ : candidates_; }
    /// The result of the filter.
    void showSelectedCard(const CardList& cards, const std::vector<int>& stars);

    bool cardTouchBegin(Card* card, Point world) override;
    void cardTouchEnd(Point world) override;
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

protected:
    void onCleanup() override;

private:
    enum class State { Empty, CardPlaced, MaterialPlaced, Animating };
    enum class Grip { None, PressingCard, PressingMaterial, DraggingCard };

    void initUI();
    Label* addTip(const char* key, Point centre);
    void addScrollView();

    Point rebornCentre() const;
    Point materialCentre() const;
    Rect getRebornBgRect() const;
    Rect getMaterialBgRect() const;

    bool offersMaterials() const { return state_ == State::CardPlaced || state_ == State::MaterialPlaced; }
    ShownCard& grippedCard() { return grip_ == Grip::PressingMaterial ? material_ : reborn_; }
    void dropRebornCard(Point world);
    void showCandidates();
    void emptySlots();
    void setCardsDataAfterRebornSuccess();

    void enterState(State state);
    void updateOperateTipsShow();
    void showRebornCardInfo();
    void showNotice(const char* key);
    void blinkPrompt();

    inline static Weak<CardReborn> live_;

    Sprite* panel_ = nullptr;
    AmountPlate* gold_ = nullptr;
    Label* priceLabel_ = nullptr;
    Label* rebornTip_ = nullptr;
    Label* materialTip_ = nullptr;
    Label* notice_ = nullptr;

    CardList candidates_;
    CardList materials_;
    ShownCard reborn_;
    ShownCard material_;
    int price_ = 0;
    State state_ = State::Empty;
    Grip grip_ = Grip::None;
    Point lastPoint_;
};

}  // namespace game
