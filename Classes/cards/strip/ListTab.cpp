/*
 * Builds a tab button whose caption starts at a smaller size in Russian and German and is then
 * fitted to 80 percent of the tab's width.
 */
#include "Classes/cards/strip/ListTab.h"

namespace game {

Ptr<MenuItem> listTab(const char* captionKey, Colour tint, Callback tapped) {
    auto tab = silentButton("main-HUO-BN.png", std::move(tapped), "main-HUO-BN-off.png");
    tab->setAnchor({0, 0.5f});
    const bool longWords = language() == Language::Russian || language() == Language::German;
    tab->add(fitted(boldLabel(text(captionKey), longWords ? 18 : 22, tint), 0.8f * tab->width()))
        .atFraction(0.45f, 0.5f);
    return tab;
}

}  // namespace game
