// Chooses the own card that friends may borrow.
#pragma once

#include "Classes/social/loans/DeckSlotScreen.h"

namespace game {

class LoanCardLayerDeletage {
public:
    virtual ~LoanCardLayerDeletage() = default;
    // Called once the save has been answered, whether it was accepted or not, and at once if no
    // card was chosen.
    virtual void RemoveLoanCardLayer() {}
};

class LoanCardLayer : public DeckSlotScreen {
public:
    static Ptr<LoanCardLayer> create() { return make<LoanCardLayer>(); }
    // A single move must be longer than 10 to lift a card here, whereas the borrowing screen
    // passes 0.
    LoanCardLayer() : DeckSlotScreen(10) {}

    void init(LoanCardLayerDeletage* owner);
    void leave() override { SaveTheServer(); }

    bool touchBegan(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

private:
    bool isWithheld(const Card& card) const override;
    float rightLimit() const override;

    void initCardTotalInfo();
    void SaveTheServer();
    void setCardBorrowStatus();
    void close();

    // Does not keep the owner alive, so close() tests it before the call.
    Weak<LoanCardLayerDeletage> owner_;
};

}  // namespace game
