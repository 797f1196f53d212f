// The fight against the world boss, and what can be bought for it.
#include "Classes/adventure/boss/BossBoard.h"
#include "Classes/adventure/boss/WorldBoss.h"
#include "Classes/battle/scene/StartBattle.h"
#include "Classes/foundation/net/SocktChat.h"
#include "Classes/foundation/ui/AlterBoxCallBack.h"

namespace game {
namespace {

// BossInfoDon adds up the time that really passed, so this interval sets how soon an answer is
// noticed, not how long the wait may last.
constexpr float kFightPollSeconds = 0.1f;
// Sent to the server as the text "10", which is how the purchase is recognised there, so a change
// here alone would not be understood.
constexpr int kCooldownPrice = 10;
/// Of 0 to 99.
constexpr int kHighestWinningRoll = 10;

// The box goes onto the director's next scene and its callback leaves for the login, so callers
// return straight after showing it.
void showLinkLost() {
    constexpr int kZ = 1000, kFontSize = 30;
    const auto box = AlterBoxCallBack::create([] { leaveForLogin(); });
    box->initWithString(text("B_boss_1"), false, text("L_define"), "", kFontSize);
    director().nextScene()->add(box, kZ);
}

}  // namespace

// The fight

void WorldBoss::tiaozBtn() {
    SocktChat& chat = SocktChat::share();
    if (life_ == 0) return GeneralMethod::showNotice(text("Msg_hdyjjs"));
    if (!chat.getAuthorization()) return showLinkLost();
    // Once the cooldown is paid for, tiaozBtn runs again from the top: the cooldown is then 0, and
    // life and connection are checked anew because the player may have taken a while to answer.
    if (cooldownSeconds_ > 0) return RemovCDTate([this] { tiaozBtn(); });

    // Cleared before the request goes out; clearing it afterwards could wipe out an answer that
    // had already come.
    chat.clearAnswerArrived();
    informationRequested_ = false;
    if (!chat.sendWorldBoss(BossRequest::Fight)) return showLinkLost();
    // A refresh would take the fight's answer for its own.
    unschedule(&WorldBoss::upBossInfo);
    // The preload runs while the server is still deciding. BossInfoDon releases the gate with
    // dataReady() when the fight is granted, and abandonFight cancels it otherwise.
    gate_.preload(*this, [] { startBattle(BattleMode::WorldBoss); });
    board_->isBtnOpen(false);
    secondsWaited_ = 0;
    schedule(&WorldBoss::BossInfoDon, kFightPollSeconds);
    CutomWaitingView::CreateWaitingAction();
}

// Each poll ends in one of three ways: it goes on waiting, it hands over to the gate, or it
// abandons the fight and tells why.
void WorldBoss::BossInfoDon(float elapsed) {
    SocktChat& chat = SocktChat::share();
    if (!chat.getAuthorization()) {
        abandonFight();
        return showLinkLost();
    }

    // Information answers a refresh that was already on its way.
    const WorldBossState boss = chat.worldBoss();
    const bool answered = boss.latest != BossAnswer::None && boss.latest != BossAnswer::Information;
    secondsWaited_ += elapsed;
    // An answer ends the wait at once. Running out of patience falls through with `answered` still
    // false, which picks the first message below.
    if (!answered && secondsWaited_ < kPatience) return;

    const bool granted = boss.latest == BossAnswer::Fight && boss.bossHP > 0 && boss.time_date;
    if (granted && chat.answerArrived()) {
        unschedule(&WorldBoss::BossInfoDon);
        return gate_.dataReady();
    }
    abandonFight();
    tell(text(!answered ? "B_boss_1" : boss.bossHP == 0 ? "B_Tips5" : "B_refused"));
}

// Undoes everything tiaozBtn set up: the polling, the gate, the waiting view, the closed board and
// the stopped refresh.
void WorldBoss::abandonFight() {
    unschedule(&WorldBoss::BossInfoDon);
    gate_.cancel();
    CutomWaitingView::DeleteWaitingAction();
    board_->isBtnOpen(true);
    startRefreshing();
}

// The cooldown

void WorldBoss::RemovTate() {
    if (life_ == 0) return GeneralMethod::showNotice(text("Msg_hdyjjs"));
    if (cooldownSeconds_ <= 0) return tell(text("B_Tips5"));
    RemovCDTate({});
}

// Nothing is paid until the player agrees. `then` runs after the cooldown is cleared, which
// tiaozBtn relies on; an empty one is allowed.
void WorldBoss::RemovCDTate(Callback then) {
    if (hero().gems < kCooldownPrice) return offerGems();
    const auto clear = [this, then = std::move(then)] {
        // When the purchase cannot be sent, the cooldown stays and `then` is not run.
        if (!buy(hero().gems, kCooldownPrice, false)) return;
        cooldownSeconds_ = 0;
        board_->showCooldown(0);
        if (then) then();
    };
    ask({.message = text("B_Tips6"), .yes = clear});
}

void WorldBoss::offerGems() {
    const auto openShop = [this] {
        board_->isBtnOpen(false);
        bar_->freshenBtStaue(SceneType::Shop, true, true, true);
        hero().setpush(SceneType::Shop);
        addShop();
    };
    ask({.message = text("s_TipsGem"), .yes = openShop});
}

// Inspirations

void WorldBoss::gemsInspire() {
    if (hero().gems < kGemInspiration.price) return offerGems();
    if (buy(hero().gems, kGemInspiration.price, true)) inspire(kGemInspiration);
}

void WorldBoss::goldInspire() {
    // The bound is inclusive: rolls 0 to 10 win, which is 11 in 100. The roll comes before the
    // payment because its outcome is sent along with the purchase.
    const bool won = GeneralMethod::myRandomNum(100) <= kHighestWinningRoll;
    if (hero().gold < kGoldInspiration.price) return addtipsSpr("B_jbbz");
    if (!buy(hero().gold, kGoldInspiration.price, won)) return;
    gold_->setText(std::to_string(hero().gold));
    // The gold is spent by now whether the roll won or lost.
    if (won) return inspire(kGoldInspiration);
    addtipsSpr("B_gwsb");
}

void WorldBoss::inspire(const Inspiration& inspiration) {
    inspiration.setActive(true);
    board_->showInspiration();
    board_->isBtnOpen(true);
    addtipsSpr("B_gwcg");
}

// `balance` is the hero's own gems or gold and is changed in place. `inspired` is true for an
// inspiration that took effect, false for a lost roll or a cleared cooldown.
bool WorldBoss::buy(int& balance, int price, bool inspired) {
    // The server knows the purchase by its price, and does not answer.
    if (!SocktChat::share().sendWorldBoss(BossRequest::Purchase, std::to_string(price), inspired ? "1" : "0")) {
        tell(text("B_boss_1"));
        return false;
    }
    balance -= price;
    bar_->refreshGems();
    return true;
}

void WorldBoss::addtipsSpr(const char* key) {
    Sprite& tip = *add(sprite("text-bg1.png"), 3).at(windowSize().centre());
    tip.add(boxed(boldLabel(text(key), 26, colour::black), {0.85f * tip.width(), 0})).centred();
    // Lets the label fade together with its background; the tip removes itself after 0.8 seconds.
    tip.setCascadeOpacity(true);
    tip.run(act::sequence(act::fadeIn(0.1f), act::delay(0.5f), act::fadeOut(0.2f), act::removeSelf()));
}

}  // namespace game
