/*
 * Leads the start-up from step to step through callbacks. After the splash, `showLogo` starts the
 * version check; the check's callback starts the downloads with this scene as their delegate; and
 * the downloads' last callback opens the login scene.
 */
#include "Classes/foundation/app/LogoScene.h"

#include "Classes/account/login/LoginScene.h"
#include "Classes/foundation/app/LogoBackdrop.h"
#include "Classes/foundation/app/MusicForUI.h"
#include "Classes/foundation/app/PlatformOperation.h"
#include "Classes/foundation/net/ServerList.h"

namespace game {

Ptr<Scene> LogoScene::scene() {
    auto scene = make<Scene>();
    scene->add(create());
    return scene;
}

LogoScene::LogoScene() {
    ServerList::share().setRandomStr();
    YLocalizedStringGetter::share().getLocalizedType();
    // Loads the stored switches first, since until then `isScreenOpen` would give its initial
    // false.
    music().setMusicOpenOrClose();
    PlatformOperation::setScreenOpen(music().isScreenOpen());

    splash_ = add(sprite(packaged("Default-568h@2x.png"))).at(visible().centre());
    scheduleOnce(&LogoScene::showLogo, kSplashSeconds);
}

void LogoScene::showLogo() {
    dismiss(splash_);
    music().playLoginSceneMusic();
    addLogoBackdrop(*this);
    versionCheck_ = add(VersionCheck::create());
    versionCheck_->VersionCheckInit(this);
    addProgress();
}

void LogoScene::addProgress() {
    const auto frame = add(sprite(packaged("login-load-bar02.png"))).at(visible().at(0.5f, 0.1f));
    progressBar_ = add(make<ProgressBar>("login-load-bar01.png")).at(frame->position());
    // The bar stays full during the version check and drops to zero once a download total is
    // known.
    progressBar_->setPercent(100);

    progressLabel_ = add(label(text("L_ResourceIng"), 24));
    // Half of both heights plus a small gap lifts the label clear of the frame: heights of 40 and
    // 28 in a visible height of 640 give 34 + 6.4 = 40.4.
    const float rise = (frame->height() + progressLabel_->height()) / 2 + 0.01f * visible().height();
    progressLabel_->setPosition(frame->x(), frame->y() + rise);
}

void LogoScene::continueGameForVerfyVersion() {
    dismiss(versionCheck_);
    PlatformOperation::downPlistFile(this);
}

void LogoScene::getTotalDownLodNum(int total) {
    // With nothing to download, the full bar and the first text stay.
    if (total == 0) return;
    total_ = total;
    progressLabel_->setText(text("zygx"));
    progressBar_->setPercent(0);
}

void LogoScene::getFinishDownLodNum(int finished) {
    // Needs the total reported beforehand. The casts keep the fraction: 3 of 8 gives 37.5, where
    // integer division would give 0.
    progressBar_->setPercent(100.0f * static_cast<float>(finished) / static_cast<float>(total_));
}

// The flag is ignored: the login scene follows either way.
void LogoScene::getIsDownLoadFinish(bool) {
    PlatformOperation::releaseDownHandle();
    director().replaceScene(LoginScene::scene());
    log("进入开始游戏场景。。。。。。。。。。。");
}

}  // namespace game
