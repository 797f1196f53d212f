// The order of a battle: plays, entry skills, attacks, deaths and rounds, run step by step from one loop.
#pragma once

#include "Classes/battle/rules/Battle.h"
#include "Classes/battle/rules/BattlePresenter.h"
#include "Classes/battle/rules/Skill.h"

namespace game {

class RoundMachine {
public:
    /// Rounds in a row without a choice for the player after which an undecided battle is lost.
    static constexpr int kRoundLimit = 500;

    /// The battle has been dealt. Without an effect player, effects are dropped.
    RoundMachine(Battle& battle, BattlePresenter& presenter, EffectPlayer* effectPlayer = nullptr)
        : battle_(battle), presenter_(presenter), effectPlayer_(effectPlayer), skill_(battle) {
        battle_.keepsEffects = effectPlayer_ && !battle_.quick;
    }
    RoundMachine(const RoundMachine&) = delete;
    RoundMachine& operator=(const RoundMachine&) = delete;

    /// Begins the first turn. In manual play and normal order it only starts to await the player.
    void start();

    bool awaitsPlayer() const { return next_ == Step::AwaitPlayer; }
    bool canPlay(const Card& card) const;

    // The next three do nothing unless the player is awaited.
    /// False when the card is not in the hand, too dear, or the field is full.
    bool playByHand(Card& card);
    void endTurn();
    /// Hands the turn over without the player's attacks, as the tutorial's first round does.
    void passToOpponent();

    // The next two may come at any time, also before start.
    void startAutomatic();
    /// Takes effect at once when the player is awaited, else at the next end test or landing by hand.
    void requestQuick();

private:
    friend class Continuation;

    /// The loop rests in the first three.
    enum class Step {
        Opening,
        AwaitPlayer,
        Over,
        Play,
        LandByHand,
        EntrySkill,
        EndTest,
        AttackItem,
        ShowEffects,
        ContinueAction,
        SendBack,
        FinishRefresh,
    };

    void go(Step step);
    /// The same from within a step, which the loop is running: it takes the next one when this returns.
    void then(Step step) { next_ = step; }
    void run();
    void perform(Step step);
    Continuation suspend(Step then);
    void resume(unsigned ticket);

    void Fighting(SideId side);
    void playNextCard();
    /// Pays `cost` (the card's, with the rebirth surcharge, as the caller read it) and puts the card, which is at that
    /// place of the acting side's hand, on its field.
    void land(Card& card, int place, int cost);
    void SkillRound();
    /// The next slot of the landed card with an entry skill to try; -1 for none.
    int nextEntrySlot(const Card& card);
    void PassiveCards();
    void setQuick();

    void isCardFight();
    /// Whether the end test ends the battle.
    bool isOver();
    void attackAction();
    void attackRound();
    void CardRefresh();
    void CallBackWhenRefreshStatusFinished();
    void showEffects(Step then);
    void continueAction();
    void SkillFinished();
    void RepelCard();
    void quzhu();
    void isCardLife();
    void addDeathCardNum(SideId id, Card& card);

    void finishTurn();
    void moveMyAttakCard();
    void startPlayerTurn();
    void RoundNumPlus();
    void growBudgets();
    void refillHand(SideId id);
    void gameOver();

    Side& acting() const { return battle_.side(battle_.actingSide); }
    Side& waiting() const { return battle_.side(otherSide(battle_.actingSide)); }

    Battle& battle_;
    BattlePresenter& presenter_;
    EffectPlayer* effectPlayer_;
    Skill skill_;

    Step next_ = Step::Opening;
    bool running_ = false;
    bool suspended_ = false;
    unsigned ticket_ = 0;

    Card* playedByHand_ = nullptr;
    bool attackPhase_ = false;
    int attackerIndex_ = 0;
    Card* attacker_ = nullptr;  // The acting field's card at the attacker index, while the attacks run.
    /// Of the attacking card: a bit for each slot to use in this turn, and one after them for the normal attack.
    unsigned readySlots_ = 0;
    int slot_ = 0;  // Of the entering or attacking card; the one after the last is the normal attack.

    bool cardPlayedThisRound_ = false;
    int stalledQuickRounds_ = 0;
    int unattendedRounds_ = 0;
};

}  // namespace game
