// The battle's heads-up display: portraits, lives, budgets, the round and the buttons, and playing cards by touch.
#pragma once

#include <array>

#include "Classes/battle/hud/BattleGuide.h"
#include "Classes/battle/hud/BoardCards.h"
#include "Classes/cards/detail/CardInfo.h"

namespace game {

class GameLayer;

/// It reads the controller's battle, and builds on the controller's board.
class ShowFightingUI : public Layer, public CardInfoDelegate {
public:
    ShowFightingUI(GameLayer& controller, Node& board);

    /// The scene profile chooses the weather.
    void initUI(int sceneProfile);
    BoardCards& cards() { return cards_; }
    BattleGuide& guide() { return *guide_; }

    /// Counts a budget's label from `oldBudget` to what it is now.
    void ReCostValue(SideId side, int oldBudget);
    void RefreshRoundNum();
    void RefreshDeathNum(SideId side);
    void UpdateBlood();
    void roundAin();
    void showBudgetSparkle(bool shown);

    /// The opening is over. Until then every button stays off.
    void setCardStartTouch();
    /// The battle is over: nothing reacts any more.
    void setTouch();
    /// Switches the auto and end-turn buttons; the skip button follows the controller's rule.
    void setBtnOpen(bool open);
    void setbattle_end(bool open);
    /// Marks the playable cards or, when there is nothing left to do, the end-turn button.
    void addCardPlayAtion();
    void removeCardPlayAtion();

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch&) override { putDown(); }
    void removeCardInfoLayer() override;

protected:
    void onCleanup() override { cards_.releaseSprites(); }

private:
    /// What shows one side's numbers.
    struct Panel {
        Weak<Label> life;
        Weak<Label> budget;
        Weak<Label> graveyard;
        Weak<ProgressBar> bar;
        int startingLife = 0;
    };

    Panel& panel(SideId side) { return panels_[static_cast<int>(side)]; }
    void addButtons();
    void addPanel(SideId side);
    void addSpeedBnt();
    void BtnTipsAtion();
    bool isFast() const;

    // ShowFightingUITouch.cpp
    bool mayTakeCards() const;
    void putDown();
    void showHeroInfo(SideId side);
    void showCardInfo(Point world);
    CardInfo& openPopup();

    GameLayer& controller_;
    const Battle& battle_;
    Node& board_;
    BoardCards cards_;
    std::array<Panel, 2> panels_;

    Weak<Menu> menu_;
    Weak<MenuItem> autoButton_;
    Weak<MenuItem> endButton_;
    Weak<MenuItem> skipButton_;
    Weak<Label> speedLabel_;
    Weak<Label> roundLabel_;
    Weak<Node> endHint_;
    Weak<Node> recorder_;
    Weak<CardInfo> popup_;
    Weak<BattleGuide> guide_;
    bool takesInput_ = false;
    float speed_ = 1;

    Card* grabbed_ = nullptr;
    Point home_;
    bool dragging_ = false;
};

}  // namespace game
