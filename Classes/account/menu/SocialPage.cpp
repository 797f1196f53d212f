/*
 * Opens the server list's bbs address and, where its code is set, offers sharing; without the
 * share button the first one stands at 0.5 of the height instead of 0.64, to fill the gap.
 */
#include "Classes/account/menu/SocialPage.h"

#include "Classes/foundation/app/MusicForUI.h"
#include "Classes/foundation/app/PlatformOperation.h"
#include "Classes/foundation/net/ServerList.h"

namespace game {
namespace {

void GoOfficialNet() {
    music().stopChirpEffect();
    music().stopFireEffectMusic();
    playButtonSound();
    PlatformOperation::openUrl(ServerList::share().bbs);
}

}  // namespace

SocialPage::SocialPage(MainSceneMenuLayer& menu) : MenuPage(menu) {
    const bool sharing = ServerList::share().code;
    addChoice("M_gflt", 16, GoOfficialNet).atFraction(0.5f, sharing ? 0.64f : 0.5f);
    if (sharing) addChoice("M_fx", 16, [&menu] { menu.shareBtn(); }).atFraction(0.5f, 0.48f);
    add(boldLabel(text("M_gfQQ") + "\n" + text("M_gfQQT"), 20, kCaptionColour)).atFraction(0.5f, 0.27f);
}

}  // namespace game
