/*
 * Keeps the card pictures on the board in step with the rows of the battle. The rules change a
 * hand or field row first; the methods here then take a card's index in that row, turn it into a
 * slot and place or move `card.atkSprite` there. Dead cards get a separate grave picture, kept in
 * `graves_` by card. In a quick battle most of the movement is skipped, and callbacks run at once.
 */
#include "Classes/battle/hud/BoardCards.h"

#include <algorithm>

#include "Classes/battle/effects/Particle.h"
#include "Classes/battle/hud/CardVisibleConfing.h"
#include "Classes/battle/rules/Battle.h"
#include "Classes/foundation/ui/CardSprites.h"

namespace game {
namespace {

using namespace CardVisibleConfing;

constexpr SideId kSides[] = {SideId::Player, SideId::Opponent};

constexpr int kFirstPlayerTag = 800;
constexpr int kFirstOpponentTag = 900;
constexpr int kPlayableFrameTag = 52920;
constexpr int kSleepTag = static_cast<int>(StatusIcon::Sleep);
constexpr const char* kSleepSheet = "shuijiao.plist";
// Above the hand pictures, which lie at 1 and 2.
constexpr int kLiftedZ = 3;

constexpr float kFieldScale = 0.81f;
constexpr float kStagger = 0.2f;
constexpr Colour kDeadTint{112, 128, 144};

int indexIn(const BoardRow& row, const Card& card) {
    // A card that is not in the row gives the row's size, which is the slot after the last card.
    // Callers therefore need the row to be updated before they ask.
    return static_cast<int>(std::ranges::find(row, &card) - row.begin());
}

Action glideTo(float seconds, Point point) { return act::easeExponentialOut(act::moveTo(seconds, point)); }

Action bounce(float restingScale) {
    std::vector<Action> steps;
    // Nine steps of 0.015 seconds, 0.135 in all: the card shrinks to 0.66, then grows back to its
    // resting scale.
    for (const float scale : {0.96f, 0.9f, 0.84f, 0.78f, 0.72f, 0.66f, 0.68f, 0.74f, restingScale}) {
        steps.push_back(act::scaleTo(0.015f, scale));
    }
    return act::sequence(std::move(steps));
}

void PlayerCardMuic() { playSound("Enter.wav"); }

}  // namespace

Point BoardCards::handSlot(SideId side, int index) const {
    const bool own = side == SideId::Player;
    const float step = own ? get_My_HandCard_Size() : get_Enemy_HandCard_Size();
    const float row = own ? get_My_HandCard_y() : get_Enemy_HandCard_y();
    return board_.size().at(0.2f + index * step, row) + Point(1, 0.5);
}

Point BoardCards::fieldSlot(SideId side, int index) const {
    const bool own = side == SideId::Player;
    // A world boss stands in the middle whatever its index. Other cards count from the left, so
    // index 2 lies at 0.205 + 2 * 0.135 = 0.475 of the width.
    const float x = !own && battle_.worldBoss ? 0.5f : 0.205f + index * 0.135f;
    return board_.size().at(x, own ? 0.446f : 0.797f) + Point(0, 0.5);
}

Sprite& BoardCards::show(Card& card, Ptr<Sprite> picture, int z, int tag) {
    // The old picture is dismissed before the new one is linked, so a card does not leave a stray
    // picture on the board. Pictures made after `hideCards` start out hidden.
    dismiss(card.atkSprite);
    card.atkSprite = picture;
    return *board_.add(picture, z, tag).visible(!hidden_);
}

// Hands

Sprite& BoardCards::showInHand(SideId side, Card& card, int z, int number) {
    if (side == SideId::Player) {
        return show(card, getFrontSprite(card, CostBadge::Shown, Face::Medium, 0.82f / factor()), z,
                    kFirstPlayerTag + number);
    }
    const auto icon = getSimpleSprite(card, get_Enemy_visible());
    // On a narrow frame the icons are wider than their step.
    const float room = get_Enemy_HandCard_Size() * board_.width() - 2;
    // The room is one step less 2 units, which leaves a small gap. With room for 90, an icon 120
    // wide is scaled to 0.75.
    if (icon->bounds().width() > room) icon->setScale(room / icon->width());
    return show(card, icon, z, kFirstOpponentTag + number);
}

void BoardCards::showMy_Card() {
    for (int index = 0; Card * card : battle_.player.hand) {
        const Point slot = handSlot(SideId::Player, index);
        Sprite& picture = showInHand(SideId::Player, *card, 2, index);
        picture.setPosition(1150 + 161 * index, slot.y);
        // Cards leave one after another: index 2 waits 0.4 seconds, and its sound plays as it sets
        // off.
        picture.run(act::sequence(act::delay(kStagger * index), act::call(PlayerCardMuic), glideTo(0.5f, slot)));
        ++index;
    }
}

void BoardCards::showEnemy_Card() {
    for (int index = 0; Card * card : battle_.opponent.hand) {
        const Point slot = handSlot(SideId::Opponent, index);
        Sprite& picture = showInHand(SideId::Opponent, *card, 1, index);
        picture.setPosition(slot.x, 790);
        picture.run(act::sequence(act::delay(kStagger * index), act::together(glideTo(0.3f, slot), act::fadeIn(0.2f))));
        ++index;
    }
}

void BoardCards::addCardHand(SideId side, Card& card) {
    if (battle_.quick) return;
    // The new card is left out here because it gets its picture and its own entrance below; the
    // others make room for it.
    layHand(side, &card);
    const bool own = side == SideId::Player;
    const int index = indexIn(battle_.side(side).hand, card);
    const Point slot = handSlot(side, index);
    // The tag continues from the number of cards drawn, which must already include this one: the
    // fourth card drawn by the player gets 803.
    Sprite& picture = showInHand(side, card, 1, battle_.side(side).drawn - 1);
    PlayerCardMuic();
    if (!battle_.manual) return picture.setPosition(slot);
    picture.setPosition(own ? Point(1206 + 167 * index, 120) : Point(1206 + 145 * index, slot.y));
    picture.run(act::sequence(act::delay(kStagger), glideTo(own ? 0.5f : 1, slot)));
}

void BoardCards::layHand(SideId side, const Card* except) {
    const BoardRow& hand = battle_.side(side).hand;
    for (int index = 0; index < std::ssize(hand); ++index) {
        Sprite* picture = hand[index]->atkSprite;
        const Point slot = handSlot(side, index);
        // Pictures already in their slot are left alone, so calling this again does not restart
        // anything.
        if (hand[index] == except || !picture || picture->position() == slot) continue;
        const bool inFlight = picture->runningActions() > 0;
        picture->stopAllActions();
        // Stopping the actions may cut off the opponent's fade-in, which would leave the card half
        // transparent.
        picture->setOpacity(255);
        // A picture caught on its way glides on to its new slot. The player's resting cards close
        // up one after another, and everything else jumps, as do all cards when the battle is not
        // manual.
        if (inFlight && battle_.manual) {
            picture->run(act::sequence(act::delay(kStagger), glideTo(0.5f, slot)));
        } else if (side == SideId::Player && battle_.manual) {
            picture->run(act::sequence(act::delay(kStagger * index), act::moveTo(0.2f, slot)));
        } else {
            picture->setPosition(slot);
        }
    }
}

void BoardCards::showCardMove() {
    if (battle_.quick) return;
    log("移动敌人手中的卡牌");
    for (const SideId side : kSides) layHand(side);
}

void BoardCards::lift(Card& card) {
    Sprite& picture = *card.atkSprite;
    // A card picked up in flight is put in its slot at once, or its running move would pull it
    // away from the player.
    if (picture.runningActions() > 0) {
        picture.stopAllActions();
        picture.setPosition(handSlot(SideId::Player, indexIn(battle_.player.hand, card)));
    }
    board_.add(&picture, kLiftedZ);
}

void BoardCards::putBack(Card& card, Point home) {
    // A card that was played meanwhile has left the hand and must not return, and one that
    // `layHand` is moving already has a newer target than `home`.
    const bool stillInHand = std::ranges::count(battle_.player.hand, &card) > 0;
    if (stillInHand && card.atkSprite && card.atkSprite->runningActions() == 0) card.atkSprite->setPosition(home);
}

// Fields

void BoardCards::cardAppearanceAn(SideId side, Card& card, Callback landed) {
    if (battle_.quick) {
        log("开始上场3");
        return landed();
    }
    const bool own = side == SideId::Player;
    const bool boss = !own && battle_.worldBoss;
    const Point slot = fieldSlot(side, indexIn(battle_.side(side).field, card));
    // The opponent's hand shows simple icons, so a front picture is made in the slot itself. The
    // player's card keeps its hand picture and travels from where it lies.
    if (!own) show(card, getFrontSprite(card, CostBadge::Hidden, Face::Medium, kFieldScale), 1).setPosition(slot);

    Sprite& picture = *card.atkSprite;
    picture.stopAllActions();
    if (own) picture.setZOrder(kLiftedZ);
    unmark(card);
    CardFrontSprite::removeCost(picture);
    if (!card.ready && !boss) sleepAtion(picture);
    // In a manual battle the player's hand is not closed up here; in the other cases the gap is
    // closed right away.
    if (!own || !battle_.manual) showCardMove();

    const auto downLightAction = act::call([](Node& node) { Particle::share().luodiParticle(node); });
    // The order matters: the dust needs the card in its slot, and `landed` comes after the bounce.
    // That is about 0.335 seconds for the player's card and 0.135 for the opponent's, whose glide
    // takes no time.
    picture.run(act::sequence(glideTo(own ? 0.2f : 0, slot), downLightAction, bounce(boss ? 1 : kFieldScale),
                              act::call(std::move(landed))));
}

void BoardCards::loadSheets() { loadSheet(kSleepSheet); }

void BoardCards::sleepAtion(Sprite& card) {
    loadSheet(kSleepSheet);
    // The tag is the one by which `wakeCards` finds the picture again. Twelve frames of 0.05
    // seconds make a loop of 0.6.
    card.add(make<Sprite>(), 3, kSleepTag)
        .atFraction(1 / 1.25f, 1 / 1.2f)
        .run(act::forever(act::animate(frames("sleep_{:04}.png", 1, 12), 0.05f)));
}

void BoardCards::wakeCards() {
    for (const SideId side : kSides) {
        for (const Card* card : battle_.side(side).field) {
            card->atkSprite->removeChildByTag(kSleepTag);
            // A status that has run out gives attack back without a number effect.
            CardFrontSprite::refreshAtk(*card->atkSprite, card->atk);
        }
    }
}

void BoardCards::MoveAtkCard() {
    if (battle_.quick) return;
    for (const SideId side : kSides) {
        for (int index = 0; const Card* card : battle_.side(side).field) {
            // Moves cards sideways and leaves their height alone. When the middle one of three
            // goes, the last moves from 0.475 to 0.34 of the width.
            card->atkSprite->setX(fieldSlot(side, index++).x);
        }
    }
}

// Leaving the field

void BoardCards::moveToCemetery(SideId side, Card& card) {
    // The card keeps its sprite: it holds its place, and effects may still aim at it, until the turn ends.
    card.atkSprite->removeFromParent();
    playSound("Death.wav");
    // Remembered by card so that `quzhu` can take the grave away if the card comes back.
    graves_[&card] = board_.add(getSimpleSprite(card, 0.95f), 5)
                         .atFraction(0.929f, side == SideId::Player ? 0.34f : 0.89f)
                         .colour(kDeadTint)
                         .run(act::scaleBy(0.2f, 0.7f));
}

void BoardCards::quzhuRemoveCardSpr(Card& card, Callback gone) {
    if (battle_.quick) return gone();
    // The particle reads the sprite's position on the board, so it is placed before the sprite
    // leaves.
    Particle::share().quzuParticle(*card.atkSprite);
    card.atkSprite->removeFromParent();
    // The wait runs on the board because the card's own sprite has just left the scene.
    board_.run(act::sequence(act::delay(0.3f), act::call(std::move(gone))));
}

void BoardCards::quzhu(SideId side, Card& card) {
    // Done before the quick check, so the grave goes in a quick battle too. The card must already
    // be back in the hand row, since its slot is taken from there.
    dismiss(graves_[&card]);
    if (battle_.quick) return;
    layHand(side, &card);
    const int index = indexIn(battle_.side(side).hand, card);
    showInHand(side, card, 1, index).setPosition(handSlot(side, index));
}

// Marks

bool BoardCards::markPlayable(bool offered) {
    bool any = false;
    for (Card* card : battle_.player.hand) {
        // Cards that cost too much lose their marks even when nothing is offered. Affordable ones
        // keep theirs in that case, and the result is then false.
        if (!battle_.player.canAfford(*card)) {
            unmark(*card);
        } else if (offered) {
            any = true;
            Sprite& picture = *card->atkSprite;
            // Already marked, so a second frame is not stacked on it; it was still counted as
            // playable above.
            if (picture.childByTag(kPlayableFrameTag)) continue;
            picture.add(make<Sprite>(director().textures().frame("cards-2.png")), 1, kPlayableFrameTag)
                .centred()
                .run(act::forever(act::sequence(act::fadeIn(0.5f), act::fadeOut(0.5f))));
            Particle::share().CardSprOKParticle(picture);
        }
    }
    return any;
}

void BoardCards::unmark(Card& card) {
    if (!card.atkSprite) return;
    card.atkSprite->removeChildByTag(kPlayableFrameTag);
    card.atkSprite->removeChildByTag(Particle::kPlayableTag);
}

void BoardCards::hideCards() {
    // Remembered as well as applied, so that pictures shown later stay hidden too.
    hidden_ = true;
    for (const SideId side : kSides) {
        for (const Card* card : battle_.side(side).deck) {
            if (card->atkSprite) card->atkSprite->setVisible(false);
        }
    }
}

void BoardCards::releaseSprites() {
    for (Card* card : battle_.opponent.deck) {
        const Node* shownOn = card->atkSprite ? card->atkSprite->parent() : nullptr;
        // Drops the opponent's links to pictures that lie directly on the board or have no parent,
        // such as those of dead cards. A picture placed under another node keeps its link, and the
        // player's deck is not touched.
        if (!shownOn || shownOn == &board_) card->atkSprite = nullptr;
    }
}

}  // namespace game
