// The tutorial of a new player's first two battles: what it shows, and when it lets him act.
#pragma once

#include "Classes/foundation/ui/Widgets.h"
#include "Classes/hub/tutorial/HelpLayer.h"

namespace game {

enum class GuideStep {
    TurnEnded = 7,
    PlayAgain = 15,
    Close = 20,          ///< Ends the first guided battle's tutorial.
    ExplainRounds = 25,  ///< Once read, ends the second's.
};

class BattleGuide : public Node, public HelpLayerDeletage {
public:
    /// Of the first guided battle.
    static constexpr int kLastGuidedRound = 3;

    /// `finished` runs when the second battle's tutorial is over and the buttons are the player's again.
    explicit BattleGuide(Callback finished) : finished_(std::move(finished)) {}

    /// Opens the tutorial that is due, if one is.
    void start(bool scripted);
    void setHelpNum(GuideStep step);
    /// The player has played a card by hand.
    void cardPlayed(int round);

    bool isShown() const { return overlay_ != nullptr; }
    bool holdsButtons() const { return running_; }
    /// It allows the player's next action.
    bool isWaiting() const { return waiting_; }
    /// The opening words have not been read yet.
    bool isIntroducing() const;

private:
    void open();
    void close();
    void removeHelpLayer() override;

    Callback finished_;
    Weak<HelpLayer> overlay_;
    bool running_ = false;
    bool waiting_ = true;
    bool explainingRounds_ = false;
};

}  // namespace game
