#include "Classes/battle/rules/RoundMachine.h"

#include <algorithm>
#include <bit>

#include "Classes/battle/rules/FightingLogic.h"
#include "Classes/battle/rules/StatusAgeing.h"

namespace game {
namespace {

constexpr SideId kBothSides[] = {SideId::Player, SideId::Opponent};

/// A bit for each slot that holds a skill and has it unlocked, found without branches: which slots those are is all but
/// unpredictable.
unsigned usableSlotsOf(const Card& card) {
    unsigned slots = 0;
    for (int slot = 0; slot < Card::kSlotCount; ++slot) {
        slots |= static_cast<unsigned>((card.skills[slot].id != 0) & card.isSkillUnlocked(slot)) << slot;
    }
    return slots;
}

/// A bit for each slot whose skill can be used now, tested without branches. Nothing but the slot's own use changes
/// that during the card's turn.
unsigned readySlotsOf(const Card& card) {
    unsigned slots = 0;
    for (int slot = 0; slot < Card::kSlotCount; ++slot) {
        slots |= static_cast<unsigned>(card.skills[slot].cooldown == 0) << slot;
    }
    return slots & card.usableSlots;
}

}  // namespace

void Continuation::operator()() const {
    if (machine_) machine_->resume(ticket_);
}

// The loop

void RoundMachine::go(Step step) {
    next_ = step;
    if (!running_) run();  // Else the loop takes the step when the one that it runs returns.
}

[[gnu::flatten]] void RoundMachine::run() {
    if (running_) return;
    running_ = true;
    while (!suspended_ && next_ >= Step::Play) perform(next_);
    running_ = false;
}

void RoundMachine::perform(Step step) {
    // A turn's plays, its end test and its attacks nearly always follow one another: those go on here without a round
    // through the loop.
    switch (step) {
        case Step::Play:
            playNextCard();
            if (suspended_ || next_ != Step::EndTest) return;
            [[fallthrough]];
        case Step::EndTest:
            isCardFight();
            if (suspended_ || next_ != Step::AttackItem) return;
            [[fallthrough]];
        case Step::AttackItem: return attackRound();
        case Step::LandByHand: {
            const BoardRow& hand = acting().hand;
            const auto place = static_cast<int>(std::ranges::find(hand, playedByHand_) - hand.begin());
            return land(*playedByHand_, place, playedByHand_->getCost(true));
        }
        case Step::EntrySkill: return SkillRound();
        case Step::ShowEffects: return showEffects(Step::ContinueAction);
        case Step::ContinueAction: return continueAction();
        case Step::SendBack: return quzhu();
        case Step::FinishRefresh: return CallBackWhenRefreshStatusFinished();
        case Step::Opening:
        case Step::AwaitPlayer:
        case Step::Over: break;
    }
}

Continuation RoundMachine::suspend(Step then) {
    next_ = then;
    suspended_ = true;
    return {*this, ++ticket_};
}

void RoundMachine::resume(unsigned ticket) {
    if (!suspended_ || ticket != ticket_) return;
    suspended_ = false;
    run();
}

// Commands

void RoundMachine::start() {
    if (next_ != Step::Opening) return;
    if (battle_.normalOrder && battle_.manual && !battle_.quickRequested) return go(Step::AwaitPlayer);
    if (battle_.quickRequested) setQuick();
    Fighting(battle_.actingSide);
}

bool RoundMachine::canPlay(const Card& card) const {
    const Side& player = battle_.player;
    return awaitsPlayer() && std::ranges::count(player.hand, &card) > 0 && player.canAfford(card) &&
           !player.fieldIsFull();
}

bool RoundMachine::playByHand(Card& card) {
    if (!canPlay(card)) return false;
    playedByHand_ = &card;
    go(Step::LandByHand);
    return true;
}

void RoundMachine::endTurn() {
    if (!awaitsPlayer()) return;
    attackerIndex_ = 0;
    go(Step::EndTest);
}

void RoundMachine::passToOpponent() {
    if (awaitsPlayer()) Fighting(SideId::Opponent);
}

void RoundMachine::startAutomatic() {
    battle_.manual = false;
    if (awaitsPlayer()) Fighting(SideId::Player);
}

void RoundMachine::requestQuick() {
    if (battle_.quick || battle_.over) return;
    battle_.quickRequested = true;
    if (!awaitsPlayer()) return;
    setQuick();
    startAutomatic();
}

void RoundMachine::setQuick() {
    battle_.quickRequested = false;
    battle_.quick = true;
    battle_.keepsEffects = false;
    battle_.manual = false;
    presenter_.quickStarted();
}

// Playing cards

void RoundMachine::Fighting(SideId side) {
    battle_.actingSide = side;
    attackerIndex_ = 0;
    go(Step::Play);
}

void RoundMachine::playNextCard() {
    // While nothing waits to be shown, the played card's entry skills, and the next card, follow here rather than
    // through the loop.
    do {
        presenter_.choosingCard(battle_.actingSide);
        if (acting().fieldIsFull()) return go(Step::EndTest);
        const FightingLogic::Play play = FightingLogic::nextPlay(acting());
        if (!play.card) return go(Step::EndTest);
        log("{}", battle_.actingSide == SideId::Player ? "我自己出牌" : "敌人出牌");
        land(*play.card, play.place, play.cost);
        if (!suspended_ && next_ == Step::EntrySkill) SkillRound();
    } while (!suspended_ && next_ == Step::Play);
}

void RoundMachine::land(Card& card, int place, int cost) {
    Side& side = acting();
    const int oldBudget = side.budget;
    side.budget -= cost;
    side.hand.erase(side.hand.begin() + place);
    side.field.push_back(&card);
    card.ready = battle_.worldBoss && battle_.actingSide == SideId::Player;
    card.usableSlots = static_cast<unsigned char>(usableSlotsOf(card));
    battle_.unburied += !card.isAlive();
    battle_.deadOnFields |= !card.isAlive();

    cardPlayedThisRound_ = true;
    attackPhase_ = false;
    slot_ = 0;
    presenter_.cardPlayed(battle_.actingSide, card, oldBudget, suspend(Step::EntrySkill));
}

void RoundMachine::SkillRound() {
    do {
        const int index = static_cast<int>(acting().field.size()) - 1;
        Card& card = *acting().field[index];
        const int slot = nextEntrySlot(card);
        if (slot < 0) {
            log("被动技能返回 ----");
            return PassiveCards();
        }
        const int skillId = card.skills[slot].id;
        presenter_.actionStarted(card, skillId);
        if (skill_.attackWhenAdmittance(skillId, card, index)) {
            showEffects(Step::ContinueAction);
        } else {
            SkillFinished();  // A passive ability, a turn's skill or a card under control: nothing to show or finish.
        }
    } while (!suspended_ && next_ == Step::EntrySkill);
}

int RoundMachine::nextEntrySlot(const Card& card) {
    const int slot = std::countr_zero(unsigned{card.usableSlots} >> slot_ << slot_);
    if (slot >= Card::kSlotCount) return -1;
    slot_ = slot + 1;
    return slot;
}

void RoundMachine::PassiveCards() {
    log("返回1");
    const bool byHand = battle_.manual && battle_.actingSide == SideId::Player;
    go(byHand ? Step::AwaitPlayer : Step::Play);
    presenter_.entryFinished(battle_.actingSide);
    if (battle_.quickRequested) requestQuick();
}

// Attacking

void RoundMachine::isCardFight() {
    log("返回7");
    if (isOver()) return gameOver();
    if (battle_.quickRequested) {
        log("返回11");
        setQuick();
    }

    const bool opponentActs = battle_.actingSide == SideId::Opponent;
    log("{}", opponentActs ? "返回9" : "返回10");
    const BoardRow& field = acting().field;
    while (attackerIndex_ < std::ssize(field) && !field[attackerIndex_]->ready) ++attackerIndex_;
    if (attackerIndex_ >= std::ssize(field)) return finishTurn();
    attacker_ = field[attackerIndex_];

    if (opponentActs && !battle_.normalOrder) refillHand(SideId::Opponent);
    attackAction();
}

bool RoundMachine::isOver() {
    if (std::exchange(battle_.decksUntested, false)) {
        return FightingLogic::getEnemyAllCardDeth(battle_) || FightingLogic::getMyAllCardDeth(battle_);
    }
    // Both decks still hold a living card.
    return battle_.opponent.life == 0 || battle_.outOfRounds || battle_.player.life == 0;
}

void RoundMachine::attackAction() {
    attackPhase_ = true;
    slot_ = 0;
    readySlots_ = readySlotsOf(*attacker_) | 1u << Card::kSlotCount;
    skill_.beginAttacks(*attacker_, attackerIndex_);
    then(Step::AttackItem);
}

void RoundMachine::attackRound() {
    // While nothing waits to be shown, the next action, and the next attacker, follow here rather than through the
    // loop: the whole attack of a turn then takes one step. The attacker and the slots that it has left are kept here
    // from one action to the next, as nothing but the next attacker changes them. The mask always holds the normal
    // attack's bit, so only the attacker that has made its normal attack has none left.
    Card* card = attacker_;
    unsigned left = readySlots_ >> slot_ << slot_;
    do {
        if (left == 0 || !card->isAlive()) {
            if (left == 0) log("主动技能返回");
            CardRefresh();
            if (suspended_ || next_ != Step::EndTest) return;
            isCardFight();
            card = attacker_;
            left = readySlots_;
            continue;
        }
        const int slot = std::countr_zero(left);
        left &= left - 1;
        slot_ = slot + 1;
        const int skillId = slot < Card::kSlotCount ? card->skills[slot].id : Skill::kNormalAttack;
        presenter_.actionStarted(*card, skillId);
        skill_.setCardsCDSave(*card, slot);
        if (skill_.attack(skillId)) {
            showEffects(Step::ContinueAction);
        } else {
            SkillFinished();  // An entry skill's slot or a card under control: nothing to show or to finish.
        }
    } while (!suspended_ && next_ == Step::AttackItem);
}

void RoundMachine::CardRefresh() {
    refreshBuff(battle_, *attacker_);
    showEffects(Step::FinishRefresh);
}

void RoundMachine::CallBackWhenRefreshStatusFinished() {
    isCardLife();
    ++attackerIndex_;
    then(Step::EndTest);
}

void RoundMachine::showEffects(Step then) {
    // With nothing to show, the next step follows at once, without a round through the loop. Without a display nothing
    // is ever kept, so that is asked first.
    if (!battle_.effects.empty()) {
        if (effectPlayer_ && !battle_.quick) {
            return effectPlayer_->play(std::exchange(battle_.effects, {}), suspend(then));
        }
        battle_.effects.clear();
    }
    perform(then);
}

void RoundMachine::continueAction() {
    if (skill_.proceed()) return go(Step::ShowEffects);
    const ActionReport report = skill_.finish();
    if (report.raised) presenter_.cardRaised(battle_.actingSide, *report.raised);
    if (report.expels) return RepelCard();
    SkillFinished();
}

void RoundMachine::SkillFinished() {
    isCardLife();
    presenter_.actionFinished();
    then(attackPhase_ ? Step::AttackItem : Step::EntrySkill);
}

void RoundMachine::RepelCard() {
    // Every card aims at the world boss, but only the one that faces it can send it back.
    Card* card = cardAt(waiting().field, attackerIndex_);
    if (!card || !card->isAlive()) return SkillFinished();
    presenter_.cardExpelled(otherSide(battle_.actingSide), *card, suspend(Step::SendBack));
}

void RoundMachine::quzhu() {
    Side& owner = waiting();
    Card* card = owner.field.take(attackerIndex_);
    const bool toHand = !owner.handIsFull();
    if (toHand) {
        owner.hand.push_back(card);
    } else {
        const auto place = std::ranges::find(owner.deck, card);
        std::rotate(place, place + 1, owner.deck.end());
        --owner.drawn;
    }
    presenter_.cardSentBack(otherSide(battle_.actingSide), *card, toHand);
    SkillFinished();
}

void RoundMachine::isCardLife() {
    if (battle_.unburied == 0 || battle_.quick || battle_.quickRequested) return;
    // Nearly always one card died, and it is found before the walk has seen both fields.
    int left = std::exchange(battle_.unburied, 0);
    for (const SideId id : kBothSides) {
        for (Card* card : battle_.side(id).field) {
            if (card->isAlive() || card->inGraveyard) continue;
            addDeathCardNum(id, *card);
            if (--left == 0) return;
        }
    }
}

void RoundMachine::addDeathCardNum(SideId id, Card& card) {
    card.inGraveyard = true;
    battle_.side(id).graveyard.push_back(&card);
    presenter_.cardBuried(id, card);
}

// Turns and rounds

void RoundMachine::moveMyAttakCard() {
    if (std::exchange(battle_.deadOnFields, false)) FightingLogic::RemoveDeathAtkCard(battle_);
    presenter_.fieldsClosedUp();
}

void RoundMachine::finishTurn() {
    moveMyAttakCard();

    const SideId following = otherSide(battle_.actingSide);
    const bool secondTurn = battle_.normalOrder == (following == SideId::Player);
    if (secondTurn) {
        if (++unattendedRounds_ >= kRoundLimit) {
            battle_.outOfRounds = true;
            return gameOver();
        }
        RoundNumPlus();
    }

    if (following == SideId::Player && battle_.manual) return startPlayerTurn();
    if (following == SideId::Player) log("敌人出完 我出");
    Fighting(following);
}

void RoundMachine::startPlayerTurn() {
    battle_.actingSide = SideId::Player;
    go(Step::AwaitPlayer);
    presenter_.playerTurnStarted();
    if (battle_.quickRequested) requestQuick();
    if (!awaitsPlayer()) return;

    const bool bossOpening = battle_.worldBoss && battle_.round == 1;
    if (bossOpening || FightingLogic::isAddMyCardFighting(battle_.player)) {
        unattendedRounds_ = 0;
        return;
    }
    presenter_.turnEndsByItself();
    endTurn();
}

void RoundMachine::RoundNumPlus() {
    // One walk both ages the statuses that run out now and wakes every field card: the ageing reads only its own
    // card's state, and the cues below look at no card's readiness.
    for (const SideId id : kBothSides) {
        for (Card* card : battle_.side(id).field) {
            // Few cards ever hold a status that runs out now: that is asked first, as it is the better foreseen.
            if (card->mayHoldAny(kRoundEndLists) && card->ready && card->isAlive()) {
                refreshBuffWhenRoundFinish(battle_, *card);
            }
            FightingLogic::RefreshCardAtk(*card);
        }
    }
    if (effectPlayer_ && !battle_.quick) {
        for (const Effect& cue : battle_.effects) effectPlayer_->applyCue(cue);
    }
    battle_.effects.clear();

    refillHand(SideId::Player);
    if (battle_.normalOrder) refillHand(SideId::Opponent);

    const int oldPlayerBudget = battle_.player.budget;
    const int oldOpponentBudget = battle_.opponent.budget;
    if (!battle_.worldBoss) growBudgets();
    if (!battle_.quick) ++battle_.round;
    cardPlayedThisRound_ = battle_.lifeChanged = false;
    presenter_.roundEnded(oldPlayerBudget, oldOpponentBudget);
    log("回合结束");
}

void RoundMachine::growBudgets() {
    // A quick battle's round counter stands still, so cards dearer than the budget would stall it for good.
    if (battle_.quick && !cardPlayedThisRound_ && !battle_.lifeChanged) ++stalledQuickRounds_;
    for (const SideId id : kBothSides) {
        Side& side = battle_.side(id);
        side.budget = FightingLogic::budgetAfter(side.level, battle_.round + stalledQuickRounds_);
    }
}

void RoundMachine::refillHand(SideId id) {
    Side& side = battle_.side(id);
    while (Card* card = FightingLogic::drawCard(side)) presenter_.cardDrawn(id, *card);
}

void RoundMachine::gameOver() {
    battle_.over = true;
    go(Step::Over);
    presenter_.battleOver(!FightingLogic::getMyAllCardDeth(battle_));
}

}  // namespace game
