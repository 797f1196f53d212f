/*
 * Shows how a battle or sweep ended, then leads the player through what follows: the level panel,
 * the goods, card popups and share panels. isPvP and isTower must be set before initVictory or a
 * defeat method runs, because they choose how the reply is read and what is shown. Closing a popup
 * or share panel ends in proceed, which waits until neither is open and then takes the next step
 * that is still owed. The owner is held weakly and tested before it is called.
 */
#include "Classes/battle/result/GameOver.h"

#include <algorithm>
#include <vector>

#include "Classes/battle/result/LevelUpPanel.h"
#include "Classes/foundation/app/MusicForUI.h"
#include "Classes/foundation/app/PlatformOperation.h"
#include "Classes/foundation/model/Enemy.h"
#include "Classes/foundation/net/DailyAwardsCallBack.h"
#include "Classes/foundation/net/SocktChat.h"
#include "Classes/foundation/ui/CardSprites.h"
#include "Classes/hub/HubCodes.h"
#include "engine/core/Files.h"

namespace game {
namespace {

constexpr int kTouchPriority = 3;
constexpr Rect kTouchArea{150, 0, 755, 600};
constexpr int kConditionCount = 24;
constexpr int kOpponentCardsShown = 2;

std::string getConditionString(int condition) {
    // Condition 5 gives the text L_GroomTips5. Numbers outside 1 to 24 give an empty string, so no
    // missing key is looked up.
    return condition >= 1 && condition <= kConditionCount ? text(format("L_GroomTips{}", condition)) : "";
}

/// Keeps clear of the frame bar.
Ptr<Label> conditionLabel() {
    return fitted(boldLabel(getConditionString(enemy().condition), 21), 0.66f * visible().width());
}

// These three share one signature, so that addBtn can pass them as plain function pointers.
void GoshopLyaer(GameOverDelegate& owner) { owner.GameOver_Shop(Shop_Action::CardDraw); }
void GoCardUpLyaer(GameOverDelegate& owner) { owner.GoCardUPLayer(); }
void GoeqUpLyaer(GameOverDelegate& owner) { owner.GoEqUPLayer(); }

}  // namespace

GameOver::GameOver(GameOverDelegate* owner) : owner_(weakOwner(owner)) {
    PlatformOperation::setScreenOpen(music().isScreenOpen());
    listenForTouches(kTouchPriority);
    add(sprite("PUB-Bg3.png"), 1).at(visible().centre());
    PlatformOperation::stopRecordingIfRunning();
}

// Victories

void GameOver::initVictory(const Json& reply) {
    music().playWinMusic();
    DailyAwardsCallBack::refresh();
    if (isPvP) {
        rewards_.PVPOverJson(reply);
    } else if (isTower) {
        rewards_.ModeJson(reply);
        addTowerLine();
    } else {
        rewards_.parseJson(reply);
    }
    // Noted now and paid later: proceed asks the owner for the frame bar once the level panel and
    // whatever follows it are closed.
    owesFrameBar_ = rewards_.levelUp.has_value();
    showLevelOrGoods();
}

void GameOver::addTowerLine() {
    const Point centre = visible().centre();
    // With a second row of training items, which reaches up to the centre, the line goes below it.
    const float y = std::ssize(rewards_.trainingItems) > 4 ? 0.45f * centre.y : centre.y;
    const Point place{0.93f * centre.x, y};
    Sprite& plate = *add(sprite("boss-msgBG.png"), 2).at(place);
    // A floor of 0 means that none was gained, so the line turns red and the condition is shown
    // below it.
    if (rewards_.towerFloor != 0) {
        const std::string line = format("{} {} {}", text("Msg_ct"), rewards_.towerFloor, text("Msg_ceng"));
        plate.add(boldLabel(line, 21, PointConversion::getGreen())).centred();
    } else {
        plate.add(boldLabel(text("Msg_ctjd"), 21, colour::red)).centred();
        add(conditionLabel(), 2).at(place - Point(0, 0.2f * centre.y));
        fillRoomBelow("tower-unmet.png", false);
    }
}

void GameOver::initBossVictor() {
    music().playWinAtoMusic();
    showBossResult(true);
}

void GameOver::initBossFailure() { showBossResult(false); }

void GameOver::showBossResult(bool won) {
    isWorldBoss_ = true;
    // The rewards are read after a defeat as well, since a lost fight against the boss can also
    // bring gold and gems.
    rewards_.readWorldBoss(SocktChat::share().worldBoss());
    addEmblem(won);
    DataLoad(won ? "L_hdzlp" : "L_zdsb");
}

void GameOver::TowerRaidsEnd(const Json& reply) {
    rewards_.readTowerSweep(reply);
    showGoods();
}

void GameOver::MapRaidsEnd(const Json& reply) {
    isTower = true;
    rewards_.readMapSweep(reply);
    showLevelOrGoods();
}

// Defeats

void GameOver::initFailure() {
    const Point centre = visible().centre();
    // The cards come first, because defeatTitle and the choice of the icon both look at
    // shownCards_.
    addOpponentCards(enemy().extraCards, 1.2f * centre.y);
    addTitle(defeatTitle()).at(centre.x, 0.9f * visible().top());
    if (shownCards_.empty()) add(sprite("lost-icon.png"), 1).at(centre.x, 1.15f * centre.y);
    const auto hintLabel =
        isTower ? conditionLabel()
                : boxed(boldLabel(text("L_gameTips17"), 21, colour::darkYellow), {0.75 * visible().width(), 0});
    add(hintLabel, 2).at(centre.x, 0.42f * centre.y);
    addBtn();
}

void GameOver::initPvPFailure(const Json& reply) {
    rewards_.PVPOverJson(reply);
    std::vector<std::string> listIds;
    for (const Json& entry : reply["more"].items()) listIds.push_back(entry["list_id"].toString());
    // With more than two cards none is shown and the emblem appears instead. initFailure differs:
    // there addOpponentCards takes the first two of a longer list.
    if (std::ssize(listIds) <= kOpponentCardsShown) addOpponentCards(listIds, visible().centre().y);
    if (shownCards_.empty()) addEmblem(false);
    DataLoad(defeatTitle());
    addBtn();
}

const char* GameOver::defeatTitle() const { return shownCards_.empty() ? "L_zdsb" : "L_zdsbCards"; }

void GameOver::addOpponentCards(const std::vector<std::string>& listIds, float y) {
    const int count = std::min<int>(std::ssize(listIds), kOpponentCardsShown);
    for (int index = 0; index < count; ++index) {
        const auto card = make<Card>(listIds[index]);
        const auto face = getFrontSprite(*card, CostBadge::Shown, Face::Large, 0.6f);
        // A single card stands in the middle after a ladder fight and on the left otherwise; two
        // stand left and right. With a width of 200 they are placed 80 to each side of the centre.
        const float side = count == 1 && isPvP ? 0 : index == 0 ? -1 : 1;
        add(face, 1).at(visible().centre().x + side * 0.4f * face->width(), y);
        // The card is kept with its face, so that a tap on the face can open the popup for it.
        shownCards_.push_back({face, card});
    }
}

void GameOver::addBtn() {
    Menu& menu = addMenu(*this, 1);
    const auto addShortcut = [&](const char* key, float x, void (*go)(GameOverDelegate&)) {
        // The function pointer is copied, because the button outlives this method. The owner may
        // be gone by the time of the tap.
        const auto pressed = [this, go] {
            if (owner_) go(*owner_);
        };
        // The captions keep their 20; only one too long for its button is fitted to it.
        menu.add(button("Login-BN01.png", boldLabel(text(key), 20, colour::ink), pressed))
            .at(x * visible().centre().x, 0.15f * visible().centre().y)
            .scale(0.94f);  // At full size they would touch.
    };
    // The numbers are multiples of the centre's x: with a centre at 512 the buttons stand at about
    // 358, 512 and 666.
    addShortcut("L_ck", 1, GoshopLyaer);
    addShortcut("L_kpsj", 0.7f, GoCardUpLyaer);
    addShortcut("L_qhzb", 1.3f, GoeqUpLyaer);
}

// A new level

void GameOver::showLevelOrGoods() {
    if (rewards_.levelUp) {
        addUpLevel();
    } else {
        showGoods();
    }
}

void GameOver::addUpLevel() {
    // Reading the rewards has already raised the hero's level, so this stores the new one.
    settings().setInt(tutorial::kLastLevelUp, hero().level);
    settings().flush();
    const auto shareweibo = [this] { leaveLevelPanel(true); };
    // Closing the panel without sharing still opens the share view when the new level is a
    // milestone.
    const auto removeUpLelveSpr = [this] { leaveLevelPanel(WeiBoShareView::isMilestone(hero().level)); };
    levelPanel_ = add(make<LevelUpPanel>(*rewards_.levelUp, shareweibo, removeUpLelveSpr), 10);
}

void GameOver::leaveLevelPanel(bool share) {
    dismiss(levelPanel_);
    // The card popup that the goods may open lies on top, so it must be the later to ask for touches.
    if (share) addweiboView(SHARETYPE::HeroLevel, {.heroLevel = hero().level}, 10);
    showGoods();
    // If neither a share panel nor a popup has opened, this call brings the frame bar. Otherwise
    // it does nothing, and closing them calls proceed again.
    proceed();
}

// Popups and sharing

void GameOver::touchEnded(const Touch& touch) {
    // Taps outside this area are ignored, even where a card's face reaches beyond it.
    if (!kTouchArea.contains(touch.location)) return;
    for (const auto& [face, card] : shownCards_) {
        if (face->contains(touch.location)) return openPopup(5).initWithCard(card, this);
    }
}

CardInfo& GameOver::openPopup(int z) {
    // There is one popup at a time; popup_ could not keep track of a second.
    dismiss(popup_);
    popup_ = add(CardInfo::create(), z);
    return *popup_;
}

void GameOver::addCardInfo(Card& card, SHARETYPE share) {
    director().resume();
    CardInfo& popup = openPopup(100);
    // Set before initWithCard, so that the popup already knows the wish while it is being built.
    popup.wantSnapshot = true;
    popup.initWithCard(&card, this);
    // Only remembered here. The share panel opens from proceed, after the popup has been closed.
    sharePending_ = share;
}

bool GameOver::addweiboView(SHARETYPE type, const sharepram& parameters, int z) {
    const auto panel = WeiBoShareView::WeiBoViewShare();
    // A panel that cannot be set up is never added, and false tells proceed to go on to the frame
    // bar instead of waiting for it to close.
    if (!panel->initWeiBoShareView(this, type, parameters)) return false;
    sharePanel_ = add(panel, z);
    return true;
}

void GameOver::removeCardInfoLayer() {
    dismiss(popup_);
    proceed();
}

void GameOver::RemoveWeiBoViewLayer() {
    dismiss(sharePanel_);
    proceed();
}

void GameOver::proceed() {
    if (popup_ || sharePanel_) return;
    // Taken out before it is used, so that closing the share panel, which leads back here, does
    // not open it again.
    const auto share = std::exchange(sharePending_, std::nullopt);
    if (share && addweiboView(*share, {.picturePath = files::writablePath() + "cardPic.png"}, 5)) return;
    // The exchange clears the debt, so later popups on the same screen do not ask the owner for
    // the bar a second time.
    if (std::exchange(owesFrameBar_, false) && owner_) owner_->PveAddBtn();
}

}  // namespace game
