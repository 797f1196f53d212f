/*
 * Asks the chat server for the boss's state and polls for the answer, for up to 30 seconds. If the
 * boss is open, initUi builds the board and starts three timers: two that count down the cooldown
 * and the end time each second, and one that refreshes the state every 7 seconds. A refresh is not
 * sent while the last request is still unanswered. The frame bar's callbacks leave the scene, open
 * the rules or go on to the fight's actions; going to the shop clears the layer and puts the shop
 * in its place.
 */
#include "Classes/adventure/boss/WorldBoss.h"

#include <algorithm>

#include "Classes/adventure/boss/BossBoard.h"
#include "Classes/adventure/boss/BossInfoLayer.h"
#include "Classes/foundation/app/PlatformOperation.h"
#include "Classes/foundation/net/SocktChat.h"
#include "Classes/foundation/ui/CutomWaitingView.h"
#include "Classes/foundation/ui/TopBar.h"
#include "Classes/hub/home/MainScene.h"
#include "Classes/shop/store/ShopLayer.h"

namespace game {
namespace {

constexpr int kShopZ = 10;
constexpr int kShopBarZ = 11;
constexpr int kBarZ = 13;
constexpr int kRulesZ = 14;
constexpr float kInformationPollSeconds = 0.01f;
constexpr float kRefreshSeconds = 7;

// Takes the function and not a finished scene, so that the new scene is made after the textures
// are purged.
void leaveFor(Ptr<Scene> (*scene)()) {
    purgeTextures();
    director().replaceScene(scene());
}

}  // namespace

Ptr<WorldBoss> WorldBoss::create() {
    auto layer = make<WorldBoss>();
    layer->init();
    return layer;
}

void WorldBoss::init() {
    PlatformOperation::setScreenOpen(true);
    addBar(SceneType::WorldBoss, kBarZ);
    add(sprite("PUB-Bg3.png"), 0).at(visible().centre()).scale(PointConversion::iPadScale());
    requestInformation();
    schedule(&WorldBoss::initBossInfoData, kInformationPollSeconds);
    add(CutomWaitingView::create());
    initInfo();
}

void WorldBoss::addBar(SceneType screen, int z) {
    bar_ = add(SceneFrameViewLayer::create(), z);
    bar_->initView(this, screen);
}

void WorldBoss::initInfo() {
    constexpr Colour kCaption{212, 201, 164};
    Sprite& bar = addTopBar(*this, 1, "CMbn-L_BG.png");
    gold_ = bar.add(sprite("gold_bg.png"))
                .atFraction(0.81f, 0.46f)
                ->add(boldLabel(CommaNumber::addCommaToNumber(hero().gold), 21, colour::darkYellow))
                .anchor(0, 0.5f)
                .atFraction(0.264f, 0.5f);
    fitted(gold_.get(), 0.7f * gold_->parent()->width());

    int attack = 0;
    int life = 0;
    for (const Card* card : hero().deck) {
        attack += card->atk;
        // The hero's level is added once per card: three cards of 100 life at level 5 make 315.
        life += card->hp + hero().level;
    }
    Point next = bar.size().at(0.12f, 0.46f);
    for (const auto& [key, total] : {std::pair("L_zgj", attack), std::pair("L_zxl", life)}) {
        for (const auto& part :
             {label(text(key), 18, kCaption), label(CommaNumber::addCommaToNumber(total), 18, colour::darkYellow)}) {
            // The point moves on by each label's width, so caption and number follow closely
            // whatever their length.
            next.x += bar.add(part).anchor(0, 0.5f).at(next)->width();
        }
        next.x += 0.08f * bar.width();
    }
}

// Information

void WorldBoss::requestInformation() {
    // Cleared before sending, or an earlier answer would pass for the answer to this request.
    SocktChat::share().clearAnswerArrived();
    informationRequested_ = SocktChat::share().sendWorldBoss(BossRequest::Information);
}

void WorldBoss::initBossInfoData(float elapsed) {
    SocktChat& chat = SocktChat::share();
    // The first request may have failed to go out; it is tried again at each poll once the chat is
    // authorized, while the waiting time keeps running.
    if (!informationRequested_ && chat.getAuthorization()) requestInformation();
    secondsWaited_ += elapsed;
    const bool answered = chat.answerArrived();
    if (!answered && secondsWaited_ < kPatience) return;

    unschedule(&WorldBoss::initBossInfoData);
    CutomWaitingView::DeleteWaitingAction();
    if (!answered) return tell(text("B_boss_1"));
    if (const WorldBossState boss = chat.worldBoss(); boss.bossOpen) initUi(boss);
}

void WorldBoss::initUi(const WorldBossState& boss) {
    life_ = boss.bossHP;
    cooldownSeconds_ = boss.datel;
    endSeconds_ = boss.bossEndTime;
    // The server's word replaces the stored flags before the board is made, because its
    // constructor reads them.
    kGemInspiration.setActive(boss.gemsa != 0);
    kGoldInspiration.setActive(boss.golda != 0);
    board_ = add(make<BossBoard>(
        boss, [this] { gemsInspire(); }, [this] { goldInspire(); }));

    schedule(&WorldBoss::ShowSurplusSchedule, 1);
    startRefreshing();
    schedule(&WorldBoss::upBossEndTime, 1);
}

void WorldBoss::startRefreshing() { schedule(&WorldBoss::upBossInfo, kRefreshSeconds); }

void WorldBoss::upBossInfo() {
    SocktChat& chat = SocktChat::share();
    // Three cases: an answer is shown and followed by the next request, a pending request is left
    // alone, and one that was not sent is tried again.
    if (chat.answerArrived()) {
        const WorldBossState boss = chat.worldBoss();
        life_ = boss.bossHP;
        board_->upData(boss);
    } else if (informationRequested_) {
        return;
    }
    requestInformation();
}

// Countdowns

void WorldBoss::ShowSurplusSchedule() {
    // Never falls below zero: 5 gives 4, while 1, 0 and -3 give 0.
    cooldownSeconds_ = std::max(cooldownSeconds_, 1) - 1;
    board_->showCooldown(cooldownSeconds_);
    if (cooldownSeconds_ == 0) unschedule(&WorldBoss::ShowSurplusSchedule);
}

void WorldBoss::upBossEndTime() {
    endSeconds_ = std::max(endSeconds_, 1) - 1;
    board_->showEndTime(endSeconds_);
    if (endSeconds_ == 0) unschedule(&WorldBoss::upBossEndTime);
}

// The frame bar

void WorldBoss::SceneFrameBrHandle(FrameTag tag) {
    switch (tag) {
        case FrameTag::Home: leaveFor(&MainScene::scene); break;
        case FrameTag::Reset: RemovTate(); break;
        case FrameTag::Rules: add(make<BossInfoLayer>(), kRulesZ); break;
        case FrameTag::BossChallenge: tiaozBtn(); break;
        default: break;
    }
}

void WorldBoss::BackLayer(SceneType top) {
    if (top == SceneType::Home) leaveFor(&MainScene::scene);
    if (top == SceneType::WorldBoss) leaveFor(&WorldBoss::scene);
}

void WorldBoss::GoShopLayer() {
    // The timers go first, since they write to the board that is removed next. The old bar goes
    // with it, so a new one is made before addShop hands over bar_.
    unscheduleAll();
    removeAllChildren();
    addBar(SceneType::Shop, kShopBarZ);
    addShop();
}

void WorldBoss::addShop() { add(ShopLayer::create(), kShopZ)->initWithFirstAction(Shop_Action::Recharge, bar_); }

}  // namespace game
