/*
 * Lets the player pick a stage and takes the choice to a battle dialogue or a sweep. A tap in the
 * table stores stage and sweep in members, a boss stage adds a choice of difficulty, and
 * PhysicalStrength() checks the conditions before anything starts. Sweeps then go to the server
 * and open the battle scene with its reply, while fights go on to the story dialogue. Each step
 * clears or covers the one before, and declining at any question removes the whole layer. The
 * dialogue calls back into this layer, which ends in the scripted first battle or in the owner's
 * Help().
 */
#include "Classes/adventure/stages/showMapPointsLayer.h"

#include <cmath>

#include "Classes/adventure/stages/StageTable.h"
#include "Classes/battle/scene/GameScene.h"
#include "Classes/battle/scene/addHelpData.h"
#include "Classes/hub/HubCodes.h"
#include "Classes/hub/tutorial/HelpLayer.h"

namespace game {
namespace {

constexpr int kPriority = Popup::kPriority;
constexpr int kUnreleasedStage = 91;
constexpr int kHarderTracksLevel = 7;
constexpr int kSweepVipLevel = 2;
constexpr int kHighestVipLevel = 10;
constexpr int kStageStamina = 5;
constexpr int kSweepRuns = 10;
constexpr int kBossSweepRuns = 5;
/// Behind the scripted first battle and a sweep's result.
constexpr int kPrologueBattlefield = 8;
constexpr float kSlideSeconds = 0.4f;
constexpr int kDialogueTag = 1023;
constexpr Colour kDifficultyColour{41, 195, 227};

// Reply codes of a sweep request that get their own handling; other codes except success end in a
// general message.
enum SweepResult { kSweepsUsedUp = 5, kNotWon = 6, kTooTired = 7 };

// Free places in the deck count as room: 20 of 30 in the deck and 50 of 50 in the bag make 70 of
// 80, which is not full.
bool isBagFull() {
    const Hero& player = hero();
    return std::ssize(player.deck) + std::ssize(player.bag) + std::ssize(player.experienceCards) >=
           player.deckLimit + player.bagLimit;
}

}  // namespace

void showMapPointsLayer::init(int chapter) {
    listenForTouches(kPriority);
    add(veil(100));
    // A chapter outside the list leaves `stages_` empty, and the table then has no rows.
    std::vector<Chapter> chapters = loadChapters(hero().mapSet);
    // The profile names no chapter until the player has opened one.
    if (chapter >= 1 && chapter <= std::ssize(chapters)) stages_ = std::move(chapters[chapter - 1]);
    for (const mapData& stage : stages_) log("PointsNum: {}", stage.number);
    initUI();
}

void showMapPointsLayer::initUI() {
    panel_ = add(sprite("mapCbattle-bg.png"), 1).at(visible().centre()).get();
    log("spr_bg->getContentSize().width {:f}", panel_->width());
    MenuItem& close = *addMenu(*panel_, 1, kPriority - 1)
                           .add(button("main-HUO-closeBN.png", [this] { back(); }))
                           .atFraction(0.88f, 0.92f);

    const auto chosen = [this](const mapData& stage, bool sweep) { choose(stage, sweep); };
    table_ =
        panel_->add(make<StageTable>(1.2f * panel_->width(), stages_, progress_, chosen), 1).atFraction(0.05f, 0.09f);
    // One less than the layer's own priority, like the close button's menu; the layer itself would
    // otherwise compete with its rows for touches.
    table_->setTouchPriority(kPriority - 1);

    // While the hand is shown, the list cannot be dragged away from under it and the close button
    // is off.
    if (addTutorialHand()) {
        table_->setDragLocked(true);
        close.setEnabled(false);
    }
}

// Returns whether a hand was added. Each lesson is marked as done when it is shown, not when it is
// followed, so it does not come back, and the second one requires the first.
bool showMapPointsLayer::addTutorialHand() {
    using namespace tutorial;
    Point target = visible().centre();
    if (progress_.easy == 1 && !done(kFirstStageHint)) {
        mark(kFirstStageHint);
        target.y *= 1.3f;
    } else if (progress_.easy == 2 && done(kFirstStageHint) && !done(kSecondStageHint)) {
        mark(kSecondStageHint);
    } else {
        return false;
    }
    // In the long frame the hand at the lesson's point would cover the end of the stage's name, so there it taps the
    // stage's swords instead.
    const Point ontoTheSwords(ConfigGeneralMethod::isFrameLong() ? 55 : 0, 0);
    add(HelpLayer::create(), 10)->tapFromSide(target, ontoTheSwords, 0);
    return true;
}

void showMapPointsLayer::back() { removeFromParent(); }

// Choosing

void showMapPointsLayer::choose(const mapData& stage, bool sweep) {
    // Kept in members because the steps that follow run later, from button and reply callbacks.
    stage_ = stage;
    sweep_ = sweep;
    // Other stages exist on the easy track alone, so there is no difficulty to ask for.
    if (stage.isBoss()) return adddifficultySelect();
    difficulty_ = Difficulty::Easy;
    PhysicalStrength(kStageStamina);
}

void showMapPointsLayer::adddifficultySelect() {
    // The table stays off for good: no step leads back to it, and closing the difficulty panel
    // removes the whole layer.
    table_->setTouchEnabled(false);
    // Starts below the window and slides to the centre while the list moves out over the top edge.
    Sprite& panel = *add(sprite("selectH-bg.png"), 9).at(windowSize().at(0.5f, -0.5f));
    Menu& menu = addMenu(panel, 1, kPriority);
    menu.add(button("closeBN.png", [this] { back(); })).atFraction(0.99f, 0.99f);

    const auto addChoice = [&](Difficulty difficulty, const char* on, const char* off, const char* key) -> MenuItem& {
        // Copies the difficulty, because the button outlives this call.
        const auto tapped = [this, difficulty] { difficultySelect(difficulty); };
        MenuItem& item = *menu.add(twoPictureButton(on, off, tapped)).atFraction(0.19f, 0.5f);
        addCaption(item, boldLabel(text(key), 17, kDifficultyColour)).atFraction(0.5f, 0.152f);
        // Easy is open to everyone; the other two need level 7 and progress that allows this
        // stage.
        item.setEnabled(difficulty == Difficulty::Easy ||
                        (hero().level >= kHarderTracksLevel && progress_.allows(stage_.number, difficulty)));
        return item;
    };
    const MenuItem& easy = addChoice(Difficulty::Easy, "selectH-easy-on.png", "selectH-easy-off.png", "L_ptms");
    MenuItem& normal = addChoice(Difficulty::Normal, "selectH-normal-on.png", "selectH-normal-off.png", "L_mxms");
    MenuItem& hard = addChoice(Difficulty::Hard, "selectH-hard-on.png", "selectH-hard-off.png", "L_fkms");
    // All three buttons were placed on the easy one's spot; now that their widths are known, the
    // other two are moved to the right.
    normal.setX(std::trunc(easy.width() + normal.width() / 2 + 0.35f * panel.width()));
    hard.setX(std::trunc(normal.x() + hard.width()));

    panel.run(act::moveTo(kSlideSeconds, visible().centre()));
    panel_->run(act::moveTo(kSlideSeconds, {visible().centre().x, visible().top() + panel_->height()}));
}

void showMapPointsLayer::difficultySelect(Difficulty difficulty) {
    difficulty_ = difficulty;
    playButtonSound();
    if (!sweep_ && difficulty == Difficulty::Normal && hero().level < kHarderTracksLevel) {
        return confirm(text("levelLimit7"), {});
    }
    // Easy costs 5 * 2 = 10, normal 15 and hard 20. A sweep is five runs, so on easy it costs 50.
    const int fightCost = kStageStamina * (static_cast<int>(difficulty) + 1);
    PhysicalStrength(sweep_ ? kBossSweepRuns * fightCost : fightCost);
}

// Checks run in order and the first failure ends with its own message. `cost` is compared with the
// stamina but not deducted here.
void showMapPointsLayer::PhysicalStrength(int cost) {
    const Hero& player = hero();
    if (stage_.number == kUnreleasedStage) return refuse(text("Msg_mkf"));
    log("扫荡地图{}========{}", player.mapSweeps, player.mapSweepLimit);

    if (sweep_) {
        if (player.vipLevel < kSweepVipLevel) return offerShop(text("Msg_M_tipsVIp2"), Shop_Action::Recharge);
        // A stage that is next on some track has not been won there yet, so it cannot be swept.
        if (progress_.isNextOnAnyTrack(stage_.number)) return refuse(text("Msg_Map_Tips_3"));
        if (player.mapSweeps >= player.mapSweepLimit) {
            // At the highest VIP level the message uses its own advice text.
            const char* advice = player.vipLevel == kHighestVipLevel ? "Msg_Map_Tips_7" : "Msg_Map_Tips_1";
            return offerShop(format("{}{}{}", text("Msg_Map_Tips"), player.mapSweeps, text(advice)),
                             Shop_Action::Recharge);
        }
    }
    // Both kinds of stamina count together: 3 and 2 are enough for a cost of 5.
    if (player.stamina + player.extraStamina < cost) return offerShop(text("L_tlbzTips"), Shop_Action::Mall);

    // A sweep is always confirmed, with the full-bag warning put in front when it applies. A fight
    // asks only when the bag is full.
    if (sweep_) {
        confirm(format("{}{} {} {}", isBagFull() ? text("Msg_Map_Tips_6") : "", text("Msg_Map_Tips_4"),
                       stage_.isBoss() ? kBossSweepRuns : kSweepRuns, text("Msg_Map_Tips_5")),
                [this] { UpdateResteMapRaisStart(); });
    } else if (isBagFull()) {
        confirm(text("L_tlbzTips1"), [this] { Map_NpcLayer(); });
    } else {
        Map_NpcLayer();
    }
}

void showMapPointsLayer::refuse(const std::string& message) {
    // Closing the message removes the layer, so the player has to open the chapter again.
    tell(message, [this] { back(); });
}

void showMapPointsLayer::confirm(const std::string& message, Callback yes) {
    ask({.message = message, .yes = std::move(yes), .no = [this] { back(); }});
}

void showMapPointsLayer::offerShop(const std::string& message, Shop_Action tab) {
    // The question stands alone, without the list or the difficulty panel behind it.
    removeAllChildren();
    // The emptied list stays where it is; the shop clears the home scene's content, this list with it.
    const auto openShop = [this, tab] {
        stopListening();
        if (owner_) owner_->addPoinsShop(tab);
    };
    ask({.message = message, .yes = openShop, .no = [this] { back(); }, .yesClick = false});
}

// Sweeping

void showMapPointsLayer::UpdateResteMapRaisStart() {
    log("地图扫荡请求");
    // Only the children go; the layer itself has to stay, since the reply is delivered to it.
    removeAllChildren();
    post(endpoint::kTaskRaids,
         GenenalUpdate::getRequestData_UpdateTaskRaids(stage_.number, static_cast<int>(difficulty_)),
         &showMapPointsLayer::UpdateResteMapRaidsComplete, {.retryOnServerFailure = false, .refreshAwards = true});
}

void showMapPointsLayer::UpdateResteMapRaidsComplete(const Reply& reply) {
    // Several codes repeat the checks of PhysicalStrength, for the case that the server counts
    // differently from the profile.
    switch (reply.code()) {
        // The reply is stored before the battle scene is created.
        case result::kSuccess: GameScene::_json = reply.value(); return GoGameLayer(BattleMode::StageSweep);
        case kSweepsUsedUp:
            return offerShop(format("{}{}{}", text("Msg_Map_Tips"), hero().mapSweeps, text("Msg_Map_Tips_1")),
                             Shop_Action::Recharge);
        case kNotWon: return refuse(text("Msg_Map_Tips_3"));
        case kTooTired: return offerShop(text("L_tlbzTips"), Shop_Action::Mall);
        default: return refuse(reply.unknownCodeMessage());
    }
}

// Used for a sweep's result and for the scripted first battle. The settings are static members of
// GameScene, so they have to be in place before scene() is called.
void showMapPointsLayer::GoGameLayer(BattleMode mode) {
    GameScene::_missionId = 1;
    GameScene::MapID = kPrologueBattlefield;
    GameScene::_isNormal = true;
    GameScene::_sceneProfile = 1;
    GameScene::_pointsType = static_cast<int>(Difficulty::Easy);
    GameScene::atkType = mode;
    // In this layer BattleMode::Stage is used for the scripted battle alone, so a sweep turns the
    // help off.
    GameScene::_isHelpAtion = mode == BattleMode::Stage;
    director().replaceScene(GameScene::scene(), 1);
}

// The story

void showMapPointsLayer::Map_NpcLayer() {
    // back() is valid here because the stage was picked from this very list. Both values are set
    // before the dialogue opens.
    hero().lastStageOfChapter = stage_.number == stages_.back().number;
    hero().chosenStage = stage_.number;
    // The list goes on swallowing touches, so that nothing beneath it reacts while the dialogue slides in.
    removeAllChildren();
    dialogue_ = add(DialogueNpc::create(), 5, kDialogueTag);
    dialogue_->interfaceTemp(this, stage_.number, !stage_.isBoss(), difficulty_);
}

// Opens the second kind of dialogue. For a player who has won nothing and has not seen the
// scripted battle, it also begins loading that battle.
void showMapPointsLayer::GoOnDialogue() {
    prologue_ = progress_.easy == 1 && !tutorial::done(tutorial::kScriptedBattle);
    // Loading goes on while the dialogue is read; RemoveDialogueNpcLayer gives the gate its
    // dataReady() when the dialogue is over.
    if (prologue_) firstBattle_.preload(*this, [] { GoGameLayer(BattleMode::Stage); });
    dialogue_ = add(DialogueNpc::create(), 10);
    // Passes the last stage won on easy, which is 0 for a new player.
    dialogue_->initNpc(this, progress_.easy - 1);
}

void showMapPointsLayer::RemoveDialogueNpcLayer() {
    dismiss(dialogue_);
    // Set in GoOnDialogue. After the story dialogue of an ordinary stage it is false, and control
    // goes to the owner instead.
    if (prologue_) {
        listenForTouches(kPriority);
        // Not used by name: constructing it is what matters, and that has to happen before
        // dataReady() can let the battle start.
        const addHelpData scriptedDecks;
        return firstBattle_.dataReady();
    }
    // Emptied, the list stays in place, and what the owner shows next takes the touches.
    stopListening();
    // Comes after stopListening(), so this layer no longer takes touches when the owner puts up
    // its next content.
    if (owner_) owner_->Help();
}

}  // namespace game
