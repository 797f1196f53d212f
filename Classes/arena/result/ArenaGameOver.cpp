// The arena result's outcome, and the ways out of it.
#include "Classes/arena/result/ArenaGameOver.h"

#include <algorithm>
#include <utility>

#include "Classes/arena/hall/PvPScene.h"
#include "Classes/arena/season/ArenaState.h"
#include "Classes/battle/scene/GameScene.h"
#include "Classes/cards/detail/CardInfo.h"
#include "Classes/foundation/app/MusicForUI.h"
#include "Classes/foundation/app/PlatformOperation.h"
#include "Classes/foundation/ui/CardSprites.h"

namespace game {
namespace {

using Grade = std::pair<int, const char*>;
// A grade must match one of these numbers exactly. There is no rounding, so a 3 or an 8 counts as
// unknown in showEvaluation.
constexpr Grade kGrades[] = {{1, "evaluation_D"}, {2, "evaluation_C"}, {5, "evaluation_B"},
                             {7, "evaluation_A"}, {9, "evaluation_S"}, {10, "evaluation_SSS"}};
constexpr int kGradeFrames = 14;
constexpr Rect kOfferArea{150, 0, 755, 600};

Ptr<MenuItem> wayOut(const char* key, FontSize size, Callback tapped) {
    return button("bonus-bn.png", boldLabel(text(key), size, colour::black), std::move(tapped), "bonus-bn.png");
}

}  // namespace

// showEvaluation must run before quitType, which moves grade_. quitType in turn decides
// chestsToOpen_, so only after it can the button be locked. It stays locked until openChest has
// opened the last chest due, and is free at once when there are none.
ArenaGameOver::ArenaGameOver(const Result& result) : result_(result) {
    listenForTouches(0);
    add(sprite("sPVP-endBG.png")).at(visible().centre());
    ok_ = addMenu(*this).add(wayOut("L_define", 26, [this] { backIsPressed(); })).at(visible().at(0.5f, 0.05f));
    showEvaluation();
    quitType();
    ok_->setEnabled(chestsToOpen_ == 0);
    PlatformOperation::stopRecordingIfRunning();
}

void ArenaGameOver::showEvaluation() {
    const Grade* grade = std::ranges::find(kGrades, result_.winGrade, &Grade::first);
    const bool known = grade != std::end(kGrades);
    // An unknown grade borrows the first entry and is then hidden. That way grade_ always exists
    // for quitType, rewardType and openChest, which use it without a check.
    const std::string name = (known ? grade : kGrades)->second;
    loadSheet(name + ".plist");
    // With 14 frames there are 13 steps between the first and the last, so at 1/13 second each the
    // last frame appears after one second.
    grade_ =
        add(GeneralMethod::createSpriteWithOnceAction(name, kGradeFrames, 1.0f / (kGradeFrames - 1))).visible(known);
}

void ArenaGameOver::quitType() {
    const auto addHeading = [this](const char* key, FontSize size) {
        add(fitted(boldLabel(text(key), size, colour::darkYellow), 0.9f * visible().width()))
            .at(visible().at(0.5f, 0.88f));
    };
    // The order of the tests picks one of three endings. Without wins there is only a heading, and
    // neither score_ nor chests are made. With wins the score is shown, and then either the
    // chests, when the run is over, or the centred grade, when it goes on.
    if (result_.winTimes < 1) return addHeading("L_zdsbCards", {36, 26});

    score_ = add(label(format("{}+{}", text("P_rank"), result_.shouldGetScore), 36, colour::white, "微软雅黑"))
                 .at(visible().at(0.5f, 0.3f))
                 .run(act::forever(act::sequence(act::fadeIn(0.5f), act::fadeOut(0.5f))));
    if (!result_.won) return rewardType();
    addHeading("P_gxhs", 36);
    grade_->setPosition(visible().centre());
}

void ArenaGameOver::initFailure(const std::string& firstListId, const std::string& secondListId) {
    // Chests and offered cards exclude each other: rewardType is reached only with at least one
    // win, and the offers only with none.
    if (result_.winTimes > 0) return;
    // `side` is -1 for the left and 1 for the right. Each card is pushed outwards by half its
    // width from 2% beside the centre, which leaves 4% of the visible width between the two.
    // Without a card, the button's own width sets the place.
    const auto addOffer = [this](const std::string& listId, float side, MenuItem& beneath) {
        Point place = visible().at(0.5f + side * 0.02f, 0.515f);
        if (listId.empty()) {
            place.x += side * beneath.width() / 2;
        } else {
            const auto card = make<Card>(listId);
            const auto face = getFrontSprite(*card, CostBadge::Shown, Face::Large, 0.8f);
            place.x += side * face->bounds().width() / 2;
            // The card is kept along with its face, because touchEnded needs it to open the
            // details. The face belongs to the screen and is held weakly.
            offers_.push_back({card, add(face, 1).at(place)});
        }
        // The button moves under the middle of its card, so the confirming button leaves its
        // central place when offers are shown.
        Placed(&beneath).anchor(0.5f, 0).at(place.x, visible().at(0, 0.05f).y);
    };
    addOffer(firstListId, -1, *ok_);
    addOffer(secondListId, 1, *addMenu(*this, 1).add(wayOut("L_ck", {26, 22}, [this] { GoshopLayer(); })));
}

void ArenaGameOver::touchEnded(const Touch& touch) {
    log("手指离开了{}", --fingersDown_);
    // touchBegan counts fingers up, and this method and touchCancelled count them down. With two
    // fingers down, lifting the first changes only the count, and lifting the second acts at its
    // own position.
    if (fingersDown_ > 0) return;
    touchChests(touch.location);
    if (!kOfferArea.contains(touch.location)) return;
    for (const auto& [card, face] : offers_) {
        if (face->contains(touch.location)) return CardInfo::open(*this, *card, 5);
    }
}

// The ways out

void ArenaGameOver::goHome() {
    PvPScene::backMainScene();
    music().playUIBackgroundMusic();
}

void ArenaGameOver::backIsPressed() {
    if (GameScene* battle = GameScene::shareGameScene()) battle->removeGameLayer();
    // From here on the screen waits for a reply or goes away, so touches should no longer reach
    // the chests or cards.
    stopListening();
    // Once the arena itself has ended there is no state to return to, and the player goes home
    // without a request.
    if (result_.isArenaEnd) return goHome();

    ReplyRules rules = kOwnCodes;
    rules.refreshAwards = true;
    postArenaRequest(
        this, ArenaRequest::State, [this](const Reply& reply) { UpdateArenaInfoGetComplete(reply); }, rules);
}

void ArenaGameOver::UpdateArenaInfoGetComplete(const Reply& reply) {
    // Any answer other than the arena's state leads home, so the player is not left on a finished
    // battle.
    if (arenaResult(reply) != ArenaResult::State) return goHome();
    // The arena scene has to be in place first, because the next line fetches the shared scene and
    // opens the layer in it.
    director().replaceScene(PvPScene::scene());
    PvPScene::sharePvPScene()->gotoArenaLayer(takeArenaState(reply), false);
    music().playUIBackgroundMusic();
}

void ArenaGameOver::GoshopLayer() {
    GameScene* battle = GameScene::shareGameScene();
    // The shop is reached through the battle scene, so without one the button does nothing.
    if (!battle) return;
    hero().setPushCeal();
    hero().setpush(SceneType::Shop);
    battle->setWentToShop();
    battle->GameOver_Shop(Shop_Action::CardDraw);
    // This stays last: leaving the parent may release this screen, so no member may be used
    // afterwards.
    removeFromParent();
}

}  // namespace game
