/*
 * Builds the home screen's buttons and passes presses on to a weakly held owner, which opens the
 * screens. `init` lays the buttons out in a fixed order, because later ones take their place from
 * earlier ones. The awards badge follows the counts in `hero()` whenever it is refreshed. The
 * world boss takes a longer path: from the boss level on, a press asks through the chat
 * connection, a timer waits for the answer, and the owner is called only if the boss is open.
 */
#include "Classes/hub/home/MainLayer.h"

#include "Classes/foundation/app/MusicForUI.h"
#include "Classes/foundation/model/Hero.h"
#include "Classes/foundation/net/ServerList.h"
#include "Classes/foundation/net/SocktChat.h"
#include "Classes/foundation/ui/CommaNumber.h"
#include "Classes/foundation/ui/GeneralMethod.h"
#include "Classes/foundation/ui/Widgets.h"
#include "Classes/hub/home/Wobble.h"

namespace game {
namespace {

constexpr float kPollSeconds = 0.01f;

}  // namespace

// Building

void MainLayer::init(MainSceneDeletage* owner) {
    owner_ = weakOwner(owner);
    add(sprite("main-BG_1136.png")).at(visible().centre());
    menu_ = &addMenu(*this, 1);
    awardsButton_ = addButton("main-bonus.png", &MainSceneDeletage::addAwardLayer)
                        .anchor(0, 0.5f)
                        .at(visible().at(0, 0.5f) + unit().at(0.1f, byFrame(1, 1.2f)));
    refresh_award_num();
    // The first-purchase offer is placed from `bossButton_`, so this has to come before it.
    addBossButton();
    if (hero().firstPurchase) addFirstPayButton();

    const ServerList& servers = ServerList::share();
    // Without the server's `code` flag there is no activities button, no gift-code button and no
    // automatic opening of the activities.
    if (!servers.code) return;
    addCodeButtons();
    if (servers.showActivity && hero().level > 1 && owner_) owner_->addActionLayer();
}

// The owner is tested at the press and not here, so a button that outlives its owner does nothing.
Placed<MenuItem> MainLayer::addButton(const char* picture, Press press) {
    return menu_->add(silentButton(picture, [this, press] {
        if (owner_) (*owner_.*press)();
    }));
}

MenuItem& MainLayer::addButtonBelow(const Node& above, float narrowGap, const char* picture, Press press) {
    MenuItem& item = *addButton(picture, press).anchor(0, 0.5f);
    const float gap = unit().height * byFrame(0.05f, narrowGap);
    // Both nodes are placed by their vertical middle, so half of each height lies between them:
    // heights of 80 and 60 put the centres 70 plus the gap apart.
    item.setPosition(above.x(), above.y() - (above.height() + item.height()) / 2 - gap);
    return item;
}

void MainLayer::addBossButton() {
    bossButton_ = menu_->add(silentButton("main-bossBN.png", [this] { Addboss(); }))
                      .anchor(1, 0)
                      .at(visible().at(1, 0) + unit().at(-2, 0.32f));
    bossButton_->add(fitted(boldLabel(text("L_sjBoss"), 20, colour::brown), bossButton_->width() * 0.8f), 1)
        .atFraction(0.5f, 1 / 2.1f);
}

void MainLayer::addFirstPayButton() {
    MenuItem& offer = *addButton("d2-Micon.png", &MainSceneDeletage::addFirstInfo).run(wobble());
    // The boss button is anchored at its right edge, so half its width to the left is its middle.
    offer.setPosition(bossButton_->x() - bossButton_->width() / 2, visible().top() - offer.height() * byFrame(1.5f, 2));
    offer.add(fitted(label(text("L_scsb"), 20, colour::darkYellow), offer.width())).atFraction(0.5f, 0.34f);
}

void MainLayer::addCodeButtons() {
    MenuItem& activities = addButtonBelow(*awardsButton_, 0.32f, "main-ACBN.png", &MainSceneDeletage::addActionLayer);
    activities.add(fitted(boldLabel(text("L_rmhd"), 14, colour::darkYellow), activities.width() * 0.85f))
        .atFraction(0.5f, 0.48f);

    // The gift button is left out only if both hold: an invitation has been used and `giftState`
    // is not 1.
    if (hero().giftState != 1 && !hero().usedInvitation.empty()) return;
    giftButton_ = &addButtonBelow(activities, 0.48f, "giftcode-icon.png", &MainSceneDeletage::addGiftCenter);
    giftButton_->add(fitted(label(text("Msg_lbdh"), 20, colour::darkYellow), giftButton_->width() * 0.82f))
        .atFraction(0.5f, 0.15f);
}

// Changes

void MainLayer::refresh_award_num() {
    const Hero& player = hero();
    // Widened before adding, so the sum cannot overflow an int.
    const std::int64_t waiting = std::int64_t{player.dayAwards} + player.achievementAwards + player.taskAwards;
    if (waiting <= 0) {
        awardsButton_->stopAllActions();
        // Stopping the wobble leaves the button at whatever angle it had reached, so it is set
        // straight.
        awardsButton_->setRotation(0);
        dismiss(awardBadge_);
    } else if (awardBadge_) {
        // The wobble already runs while there is a badge, so only the number changes.
        awardCount_->setText(CommaNumber::addCommaToNumber(waiting));
    } else {
        awardBadge_ = awardsButton_->add(sprite("NUMbar.png"), 1).atFraction(0.7f, 0.7f);
        awardCount_ = awardBadge_->add(boldLabel(std::to_string(waiting), 32)).centred();
        awardsButton_->run(wobble());
    }
}

void MainLayer::refreshAwardAndremoveGiftItem(bool done) {
    if (done) dismiss(giftButton_);
}

// The world boss

void MainLayer::Addboss() {
    // A second press drops the wait begun by the first one.
    unschedule(&MainLayer::IsBossStr);
    SocktChat& chat = SocktChat::share();
    if (hero().level < kBossLevel) {
        if (owner_) owner_->addBoss();  // It explains the level limit.
    } else if (!chat.getAuthorization()) {
        GeneralMethod::showNotice(text("B_boss_1"));
    } else {
        // Cleared before sending, or the first poll could take an earlier answer for this one.
        chat.clearAnswerArrived();
        if (chat.sendWorldBoss(BossRequest::Information)) schedule(&MainLayer::IsBossStr, kPollSeconds);
    }
}

void MainLayer::IsBossStr() {
    SocktChat& chat = SocktChat::share();
    if (!chat.answerArrived()) return;
    // Stopped before acting on the answer, so that one answer opens the boss or shows the notice
    // once.
    unschedule(&MainLayer::IsBossStr);
    if (!chat.worldBoss().bossOpen) {
        GeneralMethod::removeTipsBox();
        GeneralMethod::showNotice(text("B_boss"));
        return;
    }
    music().stopFireEffectMusic();
    music().stopChirpEffect();
    playButtonSound();
    if (owner_) owner_->addBoss();
}

}  // namespace game
