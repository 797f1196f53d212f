// The system menu's settings tab: music, effects, the screen, and the language.
#pragma once

#include "Classes/account/menu/MenuPage.h"

namespace game {

class SettingsPage : public MenuPage {
public:
    explicit SettingsPage(MainSceneMenuLayer& menu);

private:
    struct Look;

    void addSwitches();
    void addLanguages();
    Placed<Toggle> addToggle(const Look& look, const char* captionKey, bool on, std::function<void(Toggle&)> flipped);
    void LanguageOpen(Toggle& toggle, Language language);
};

}  // namespace game
