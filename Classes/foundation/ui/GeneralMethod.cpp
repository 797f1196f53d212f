/*
 * Puts together the animations, buttons, random numbers and message boxes that screens share. The
 * animation helpers all take frames numbered from 0 and go through createAnimate for their timing.
 * The latest box from createAlterBox is remembered, so that removeTipsBox can dismiss it without
 * being handed it.
 */
#include "Classes/foundation/ui/GeneralMethod.h"

#include "Classes/account/login/LoginScene.h"
#include "Classes/foundation/net/GenenalUpdate.h"
#include "Classes/foundation/ui/AlterBoxCallBack.h"
#include "engine/core/Random.h"

namespace game {
namespace {

// Holds the newest box only. An older one that is still open is out of removeTipsBox's reach.
Weak<AlertBox> tipsBox;

// The last number is included, hence count - 1: a count of 8 covers 0 to 7.
std::vector<SpriteFrame> numberedFrames(std::string_view prefix, int count) {
    return frames(std::string(prefix) + "{}.png", 0, count - 1);
}

SpriteFrame lastFrame(std::string_view prefix, int count) {
    return director().textures().frame(format("{}{}.png", prefix, count - 1));
}

}  // namespace

Action GeneralMethod::createAnimate(std::string_view prefix, int count, float delay) {
    // For 10 frames this gives 0.05 seconds each. The test of count avoids a division by zero.
    if (delay == 0 && count > 0) delay = 0.5f / static_cast<float>(count);
    return act::animate(numberedFrames(prefix, count), delay);
}

Ptr<Sprite> GeneralMethod::createSpriteAnimate(std::string_view prefix, int count, float delay) {
    auto result = make<Sprite>();
    // The sprite starts without a picture, so it is given a size here for layouts that read it
    // before the first frame shows.
    result->setSize(lastFrame(prefix, count).rect.size);
    result->run(act::forever(createAnimate(prefix, count, delay)));
    return result;
}

Ptr<Sprite> GeneralMethod::createSpriteWithOnceAction(std::string_view prefix, int count, float delay) {
    auto result = make<Sprite>(lastFrame(prefix, count));
    result->run(createAnimate(prefix, count, delay));
    return result;
}

Ptr<MenuItem> GeneralMethod::createStandardButton(const Asset& normal, const Asset& disabled, Ptr<Label> caption,
                                                  Callback tapped) {
    auto item = silentButton(normal, std::move(tapped), disabled);
    addCaption(*item, std::move(caption));
    return item;
}

// Both ends are included, so n must be at least 1; 6 gives 0 to 5.
int GeneralMethod::myRandomNum(int n) { return sharedRandom().between(0, n - 1); }

// The added 1 shifts 0 to 99 up to 1 to 100, so the result is never 0 and can be exactly 1.
float GeneralMethod::normalProbability() { return static_cast<float>(myRandomNum(100) + 1) / 100; }

Ptr<AlertBox> GeneralMethod::createAlterBox(const std::string& message) {
    auto box = AlertBox::create();
    box->initWithString(nullptr, message, false, text("L_define"));
    tipsBox = box;
    return box;
}

void GeneralMethod::showNotice(const std::string& message) {
    // Without a scene no box is made, and tipsBox keeps pointing to the earlier one.
    if (Scene* scene = director().nextScene()) scene->add(createAlterBox(message), kNoticeZ);
}

void GeneralMethod::removeTipsBox() { dismiss(tipsBox); }

void GeneralMethod::createAlterBoxTryAgainServer(const HttpResponse& response) {
    // The callback keeps its own copy of the response, because the reference may no longer be
    // valid when the button is pressed.
    auto box = AlterBoxCallBack::create([failed = response] { GenenalUpdate::reSendRequest(failed); });
    box->initWithString(text("F_wlbgl_cs"), false, text("L_define"), text("L_qx"), 30);
    if (Scene* scene = director().nextScene()) scene->add(box, 1000);
}

void GeneralMethod::backLoginScene() {
    purgeTextures();
    director().replaceScene(LoginScene::scene());
}

}  // namespace game
