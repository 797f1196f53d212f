/*
 * Wraps the layer from GameRaidersLayer in a scroll view that starts at its top.
 */
#include "Classes/account/menu/GuidePage.h"

#include "Classes/hub/guide/GameRaidersLayer.h"

namespace game {

GuidePage::GuidePage(MainSceneMenuLayer& menu) : MenuPage(menu) {
    addScrollView(GameRaidersLayer::create(), 0.03f, 0.85f);
}

}  // namespace game
