// What the round machine tells whoever shows a battle. The state has always changed already.
#pragma once

#include <vector>

#include "Classes/battle/rules/Effect.h"

namespace game {

class RoundMachine;

/// Lets the battle go on. Call it at once or later; only the first call counts. It must not outlive its machine.
class Continuation {
public:
    Continuation() = default;
    Continuation(RoundMachine& machine, unsigned ticket) : machine_(&machine), ticket_(ticket) {}

    void operator()() const;

private:
    RoundMachine* machine_ = nullptr;
    unsigned ticket_ = 0;
};

/// The animation queue. It hears nothing in a quick battle.
class EffectPlayer {
public:
    virtual ~EffectPlayer() = default;

    /// Plays the records, at least one, one after another. `done` may call this again before it returns.
    virtual void play(std::vector<Effect> effects, Continuation done) = 0;
    /// Carries out a cue that arose outside any action, at the end of a round.
    virtual void applyCue(const Effect& cue) = 0;
};

/// The board. Every hook is also called in a quick battle. As it stands, this class shows nothing.
class BattlePresenter {
public:
    virtual ~BattlePresenter() = default;

    /// The opponent, or the player's automatic play, is about to choose a card; it may find none.
    virtual void choosingCard(SideId /*side*/) {}
    /// The card is paid for and stands last on its field. Outside a world-boss battle it sleeps.
    virtual void cardPlayed(SideId /*side*/, Card& /*card*/, int /*oldBudget*/, Continuation landed) { landed(); }
    /// The landed card's entry skills have run. After a card played by hand the machine awaits the player again.
    virtual void entryFinished(SideId /*side*/) {}

    /// A skill, or with id 0 the normal attack, is dispatched.
    virtual void actionStarted(Card& /*card*/, int /*skillId*/) {}
    /// Its effects have been played and its dead are buried: time to redraw the life bars.
    virtual void actionFinished() {}

    /// Now last in its hand.
    virtual void cardDrawn(SideId /*side*/, Card& /*card*/) {}
    /// Now last in its graveyard, though it keeps its place on the field until fieldsClosedUp.
    virtual void cardBuried(SideId /*side*/, Card& /*card*/) {}
    /// Back from the graveyard, now last in its hand; it needs a new sprite.
    virtual void cardRaised(SideId /*side*/, Card& /*card*/) {}
    /// Still on its owner's field: take its sprite away. cardSentBack follows.
    virtual void cardExpelled(SideId /*owner*/, Card& /*card*/, Continuation gone) { gone(); }
    /// Off the field, and last in the hand or else in the deck; it needs a new sprite, and the field a new layout.
    virtual void cardSentBack(SideId /*owner*/, Card& /*card*/, bool /*toHand*/) {}
    /// A turn has ended and the dead have left both fields.
    virtual void fieldsClosedUp() {}

    /// Every field card is awake, hands are refilled, and the budgets and the round counter are the new round's.
    virtual void roundEnded(int /*oldPlayerBudget*/, int /*oldOpponentBudget*/) {}
    /// Manual play: the opponent's turn is over. In normal order roundEnded came just before.
    virtual void playerTurnStarted() {}
    /// Follows playerTurnStarted when no hand card is affordable. The turn ends whether or not this calls endTurn.
    virtual void turnEndsByItself() {}
    /// The battle has become quick, and with that automatic.
    virtual void quickStarted() {}
    /// Called once, and last.
    virtual void battleOver(bool /*won*/) {}
};

}  // namespace game
