/*
 * Builds a panel with a title, a tip and a tinted close picture; the picture gets no callback
 * here, so nothing on this panel ends the search.
 */
#include "Classes/arena/season/ArenaFindingPopMenu.h"

namespace game {

ArenaFindingPopMenu::ArenaFindingPopMenu() : Popup(170, Menu::kPriority) {
    Sprite& panel = *add(sprite("Spvp-Fbg-U.png")).at(visible().centre());
    panel.add(boldLabel(text("P_ppds"), {26, 22}, colour::lightBlue)).atFraction(0.5f, 0.6f);
    panel.add(fitted(boldLabel(text("P_ppdsTip"), 18), 0.9f * panel.width())).atFraction(0.5f, 0.3f);
    panel.add(tinted("main-HUO-closeBN.png")).atFraction(0.852f, 0.82f);
}

}  // namespace game
