/*
 * Turns each script step into a portrait, an arrow and a line typed out by logic, and lets taps
 * fetch the next step from Mission. A battle step, or a stage below the player's task number,
 * leads to addGameLayer, which begins the preloading and asks the server for the opponent. The
 * gate gets StartFighting as its callback, and dataReady once the reply has been worked in. The
 * script's end and a refused opponent both go through finish, where the owner is told.
 */
#include "Classes/adventure/story/DialogueNpc.h"

#include <algorithm>

#include "Classes/battle/scene/StartBattle.h"
#include "Classes/foundation/model/Enemy.h"
#include "Classes/foundation/ui/CutomWaitingView.h"

namespace game {
namespace {

constexpr const char* kBackground = "TALKtextBG.png";
constexpr int kPortraitZ = 10;
constexpr float kTypingInterval = 0.1f;
constexpr int kMan = 1;
/// A portrait stands inside the box's height, so that it covers neither the map's captions nor the side bar.
constexpr float kPortraitHeight = 0.95f;
/// Between a line's last row and the arrow below it.
constexpr float kArrowGap = 4;

}  // namespace

DialogueNpc::DialogueNpc() : Screen(kPortraitZ + 1) {}

void DialogueNpc::interfaceTemp(DialogueNpcDeletage* owner, int stage, bool normal, Difficulty difficulty) {
    owner_ = weakOwner(owner);
    stage_ = stage;
    normal_ = normal;
    difficulty_ = difficulty;
    // With taskNum 5, stages from 5 up play their story, while stage 4 returns on the next line,
    // with no background made and no touches heard.
    hero().storyRunning = stage >= hero().taskNum;
    if (!hero().storyRunning) return addGameLayer();

    background_ = add(sprite(kBackground));
    const float x = visible().centre().x;
    background_->setPosition(x, background_->height());
    // Waits for the slide to end, because showLine places the text by the background's position,
    // which is still changing until then.
    const auto initDialogue = [this] {
        listenForTouches(Popup::kPriority);
        DialogueType(mission_.getMission(stage_ + 1));
    };
    background_->run(act::sequence(act::moveTo(0.15f, {x, visible().bottom() + background_->height() / 2}),
                                   act::call(initDialogue)));
}

void DialogueNpc::initNpc(DialogueNpcDeletage* owner, int missionIndex) {
    owner_ = weakOwner(owner);
    listenForTouches(Popup::kPriority);
    background_ = add(sprite(kBackground));
    background_->setPosition(visible().centre().x, visible().bottom() + background_->height() / 2);
    DialogueType(mission_.getMission2(missionIndex + 1));
}

// The lines

void DialogueNpc::DialogueType(const MissionInfo& step) {
    switch (step.type) {
        case MissionInfo::Type::Narration:
        case MissionInfo::Type::Speech: return showLine(step);
        case MissionInfo::Type::Battle:
            // The story alone has no stage to fight.
            if (stage_ == 0) return finish();
            // Touches are still heard while the battle loads. Without this, a tap would read on
            // past the battle step and show another line.
            tapsAllowed_ = false;
            return addGameLayer();
        case MissionInfo::Type::End: return finish();
    }
}

// The arrow and the portrait come before the text: the portrait's drawn width decides where a left
// speaker's line begins, and the arrow's bounds decide how high the rows stand.
void DialogueNpc::showLine(const MissionInfo& step) {
    dismiss(portrait_);
    dismiss(label_);
    const float screenWidth = visible().size.width;
    float left = 0;
    float width = 0;
    if (step.type == MissionInfo::Type::Narration) {
        addExitAtoin(0.79f);
        width = 0.7f * screenWidth;
        // The box is centred at 0.47 of the screen: at a width of 1000 it is 700 wide and begins
        // 120 from the left edge.
        left = visible().left() + 0.47f * screenWidth - width / 2;
    } else if (step.isleft) {
        addExitAtoin(0.79f);
        showHead(step.picture, false);
        left = visible().left() + portraitWidth_ + unit().width / 2;
        width = visible().right() - left - 0.2f * unit().width;
    } else {
        addExitAtoin(0.1f);
        showHead(hero().gender == kMan ? "userinfo-man.png" : "userinfo-woman.png", true);
        width = 0.44f * screenWidth;
        left = width / 2;
    }
    // The whole line, however many rows it takes, stands in the band's middle, and is typed from its top. Where its
    // rows reach across the arrow, they rise clear above it, though no higher than the top of their box. The label
    // that shows the line measures its rows with the whole line, and is emptied for the typing.
    const Size box{width, 0.635f * background_->height()};
    auto line = boxed(boldLabel(step.talk, 16), box, Align::Left);
    const Rect rows = line->linesBounds();
    float top = background_->y() + rows.height() / 2;
    // The arrow is a child of the background, so its bounds go through world coordinates to be
    // compared with the label's, which are this layer's own.
    const Rect world = arrow_->worldBounds();
    const Point arrowLow = toLocal(world.origin);
    const Point arrowHigh = toLocal({world.right(), world.top()});
    const Rect arrow{arrowLow, {arrowHigh.x - arrowLow.x, arrowHigh.y - arrowLow.y}};
    if (left < arrow.right() && left + rows.width() > arrow.left()) {
        // With the background at y 100, rows 40 high, a box 100 high and the arrow's top at 90,
        // the text's top would be 120. It rises to 90 + 4 + 40 = 134, below the limit of 150.
        top = std::min(std::max(top, arrow.top() + kArrowGap + rows.height()), background_->y() + box.height / 2);
    }
    line->setText("");
    label_ = add(line, 1).anchor(0, 1).at(left, top);

    text_ = TypedText(step.talk, language());
    shown_ = 0;
    schedule(&DialogueNpc::logic, kTypingInterval);
}

/// The arrow that invites a tap; `x` is a fraction of the background's width.
void DialogueNpc::addExitAtoin(float x) {
    dismiss(arrow_);
    arrow_ = background_->add(sprite("button_up_0.png"), 10).atFraction(x, 0.38f);
    arrow_->run(act::forever(act::animate({arrow_->frame(), sprite("button_up_1.png")->frame()}, 0.3f)));
}

void DialogueNpc::showHead(const std::string& picture, bool right) {
    portrait_ = add(sprite(picture), kPortraitZ).anchor(0, 0);
    // Shrinks a tall picture but enlarges none. With a background 200 high, a portrait of 300 by
    // 380 gets the scale 0.5 and counts as 150 wide.
    portrait_->setScale(std::min(1.0f, kPortraitHeight * background_->height() / portrait_->height()));
    const float width = portraitWidth_ = portrait_->width() * portrait_->scaleX();
    const float y = visible().bottom();
    portrait_->setPosition(right ? visible().right() + width : -width, y);
    portrait_->run(act::moveTo(0.2f, {right ? visible().right() - width : visible().left(), y}));
}

// Runs once per typing interval. The stop comes one tick after shown_ has passed the length, so a
// text of 10 steps is complete at tick 10 and ends the typing at tick 12.
void DialogueNpc::logic() {
    if (shown_ > text_.getContentLength()) {
        unschedule(&DialogueNpc::logic);
        // Set, not added to: a tap during the typing has already made this 1, and a sum of 2 would
        // let the line go with one tap too few.
        taps_ = 1;
    } else {
        label_->setText(std::string(text_.getContentByLength(++shown_)));
    }
}

// Jumping to the full length makes the next tick of logic show the whole line, and the tick after
// that end the typing.
bool DialogueNpc::touchBegan(const Touch&) {
    shown_ = text_.getContentLength();
    return true;
}

void DialogueNpc::touchEnded(const Touch& touch) {
    if (visible().contains(touch.location)) ++taps_;
    if (!tapsAllowed_ || taps_ <= 1) return;
    taps_ = 0;
    DialogueType(mission_.getNext());
}

void DialogueNpc::finish() {
    stopListening();
    if (owner_) owner_->RemoveDialogueNpcLayer();
}

// The battle

void DialogueNpc::addGameLayer() {
    // The typing must not go on behind the loading. On the way without a story there is none to
    // stop.
    unschedule(&DialogueNpc::logic);
    purgeTextures();
    gate_.preload(*this, [this] { StartFighting(); });
    post(endpoint::kDownloadTask,
         GenenalUpdate::getRequestData_UpdateMissionCard(stage_, static_cast<int>(difficulty_)),
         &DialogueNpc::UpdateMissionCardComplete, {.retryOnServerFailure = false});
}

void DialogueNpc::UpdateMissionCardComplete(const Reply& reply) {
    // The gate is left as it is here, since a retry may still bring the opponent. The other
    // failures cancel it and leave the story once the message is answered.
    if (reply.code() == result::kServerFailed) {
        log("更新地图卡组服务器返回失败,重新更新");
        return reply.offerRetry();
    }
    if (!reply.succeeded()) {
        gate_.cancel();
        hero().storyRunning = false;
        return tell(reply.unknownCodeMessage(), [this] { finish(); });
    }
    log("PVE服务器返回成功");
    CutomWaitingView::CreateWaitingAction();
    enemy().reply = reply.value();
    enemy().fillFromStageReply(reply.value());
    GoGameLayer();
}

/// Finds the battle step, which also leaves the profile's story step just behind it.
void DialogueNpc::GoGameLayer() {
    // Reading starts over at step 1 because the position differs: without a story nothing has been
    // read yet, and after one the battle step is already behind. The step is copied, as Mission
    // reuses the one it returns.
    mission_.getMission(stage_ + 1);
    do {
        battleStep_ = mission_.getNext();
    } while (battleStep_.type != MissionInfo::Type::Battle && battleStep_.type != MissionInfo::Type::End);
    // Comes after the reply has filled the enemy, so the script's name is the one that stays.
    if (battleStep_.type == MissionInfo::Type::Battle) enemy().name = battleStep_.name;
    gate_.dataReady();
}

void DialogueNpc::StartFighting() {
    GameScene::_missionId = stage_;
    GameScene::MapID = battleStep_.attackScene;
    GameScene::_isNormal = normal_;
    GameScene::_sceneProfile = battleStep_.SceneProfile;
    GameScene::_pointsType = static_cast<int>(difficulty_);
    startBattle(BattleMode::Stage);
}

}  // namespace game
