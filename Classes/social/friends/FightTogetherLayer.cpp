/*
 * Shows both faces of a friend's lent card in a popup and, on the invite button, hands the card
 * with the friend's name and points to the live FriendScene. The popup stays open if the points
 * fall short or no such scene is alive.
 */
#include "Classes/social/friends/FightTogetherLayer.h"

#include "Classes/foundation/ui/CardSprites.h"
#include "Classes/social/friends/FriendScene.h"

namespace game {
namespace {

constexpr int kVeilOpacity = 150;
constexpr int kPointsToInvite = 300;
constexpr float kCardScale = 0.56f;

}  // namespace

FightTogetherLayer::FightTogetherLayer(FriendsData* lender) : Popup(kVeilOpacity), lender_(lender) {
    Sprite& panel = *add(sprite("friends-battleBG.png"), 2).at(visible().centre());
    Menu& menu = addMenu(panel, 0, kPriority - 1);
    menu.add(silentButton("main-HUO-closeBN.png", [this] { removeFromParent(); })).atFraction(0.93f, 0.91f);
    MenuItem& invite =
        *menu.add(silentButton("friends-giftBN.png", [this] { inviteButtonFunc(); })).atFraction(0.48f, 0.11f);
    invite.add(fitted(boldLabel(text("F_yqzz"), 24), 0.7f * invite.width())).atFraction(0.6f, 0.4f);

    // The front hangs by its right edge and the back by its left, both at half the panel's width,
    // so the two meet there.
    const Card& card = *lender->lentCard;
    panel.add(getFrontSprite(card, CostBadge::Shown, Face::Large, kCardScale)).anchor(1, 0.5f).atFraction(0.5f, 0.56f);
    panel.add(getBackSprite(card, kCardScale)).anchor(0, 0.5f).atFraction(0.5f, 0.56f);
}

void FightTogetherLayer::inviteButtonFunc() {
    // 299 points bring the message; 300 go through.
    if (lender_->num < kPointsToInvite) return tell(text("F_qyzbg_1"));
    FriendScene* scene = FriendScene::shareFriendScene();
    if (!scene) return;
    removeFromParent();
    scene->GoHelpCardLayer(lender_->lentCard, lender_->name, lender_->num);
}

}  // namespace game
