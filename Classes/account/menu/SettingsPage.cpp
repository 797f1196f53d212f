/*
 * Builds the switches for music, effects and the screen, and one toggle per language, through the
 * same addToggle. Index 0 is on and index 1 is off, which is also the order of the two faces. A
 * switch takes effect as soon as it is flipped. A language first goes through a question: yes
 * stores it and logs the player out, no flips the toggle back.
 */
#include "Classes/account/menu/SettingsPage.h"

#include "Classes/foundation/app/MusicForUI.h"

namespace game {
namespace {

enum ToggleIndex { kOn = 0, kOff = 1 };

void openMusic(Toggle& toggle) {
    const bool on = toggle.index() == kOn;
    music().setMusicOpen(on);
    if (on) playButtonSound();
}

void openEffect(Toggle& toggle) {
    const bool on = toggle.index() == kOn;
    music().setEffectOpen(on, false);
    if (on) playButtonSound();
}

void openSereen(Toggle& toggle) {
    playButtonSound();
    music().setScreenOpen(toggle.index() == kOn);
}

}  // namespace

// captionX is the caption's place as a fraction of the picture's width. offSize is for the off
// face; the on face is fixed at 16.
struct SettingsPage::Look {
    const char* onPicture;
    const char* offPicture;
    float captionX;
    FontSize offSize = 16;
};

SettingsPage::SettingsPage(MainSceneMenuLayer& menu) : MenuPage(menu) {
    addSwitches();
    addLanguages();
}

void SettingsPage::addSwitches() {
    Look small{"login-BN-MAN1.png", "login-BN-MAN.png", 0.7f};
    addToggle(small, "M_yy", music().isMusicOpen(), openMusic).atFraction(0.3f, 0.73f);
    // Changed between two calls: the music toggle's faces are already built with 16.
    small.offSize = exactly(20);
    addToggle(small, "M_yx", music().isEffectOpen(), openEffect).atFraction(0.64f, 0.73f);
    const Look wide{"filter-BNL-L-On.png", "filter-BNL-L.png", 0.6f};
    addToggle(wide, "M_zdsb", music().isScreenOpen(), openSereen).atFraction(0.47f, 0.58f);
}

void SettingsPage::addLanguages() {
    struct Row {
        Language language;
        const char* captionKey;
        float x, y, captionX;
    };
    static constexpr Row kRows[] = {
        {Language::German, "M_De", 0.3f, 0.4f, 0.6f},
        {Language::Russian, "M_Ru", 0.7f, 0.4f, 0.7f},
        {Language::SimplifiedChinese, "M_zw", 0.3f, 0.25f, 0.7f},
        {Language::TraditionalChinese, "M_ft", 0.7f, 0.25f, 0.7f},
        {Language::English, "M_En", 0.3f, 0.1f, 0.7f},
    };
    for (const Row& row : kRows) {
        const bool inUse = row.language == language();
        // Holding row by reference works because kRows is static; a local array would be gone by
        // the time the toggle is tapped.
        const auto chosen = [this, &row](Toggle& toggle) { LanguageOpen(toggle, row.language); };
        addToggle({"filter-BNL_off.png", "filter-BNL.png", row.captionX}, row.captionKey, inUse, chosen)
            .atFraction(row.x, row.y)
            ->setEnabled(!inUse);
    }
}

Placed<Toggle> SettingsPage::addToggle(const Look& look, const char* captionKey, bool on,
                                       std::function<void(Toggle&)> flipped) {
    const auto face = [&](const char* picture, FontSize size, Colour tint) {
        auto item = silentButton(picture, {});
        // Twice the distance from the caption's middle to 0.96 of the width, so a caption at 0.7
        // may fill 0.52 of the button.
        const float room = 2 * (0.96f - look.captionX) * item->width();
        item->add(fitted(boldLabel(text(captionKey), size, tint), room), 1).atFraction(look.captionX, 0.5f);
        return item;
    };
    const auto toggle = make<Toggle>(
        std::vector{face(look.onPicture, 16, colour::white), face(look.offPicture, look.offSize, colour::black)},
        nullptr);
    toggle->setIndex(on ? kOn : kOff);
    // A plain pointer, because the toggle owns this callback; a Ptr would make it keep itself
    // alive.
    toggle->setCallback([self = toggle.get(), flipped = std::move(flipped)] { flipped(*self); });
    return buttons().add(toggle);
}

// The toggle of the language in use is disabled, so one that arrives here was off before the tap,
// and kOff restores it.
void SettingsPage::LanguageOpen(Toggle& toggle, Language language) {
    playButtonSound();
    menu().ask({.message = text("Msg_ggsz"),
                .yes =
                    [&menu = menu(), language] {
                        YLocalizedStringGetter::share().chooseLanguage(language);
                        menu.exitLogin();
                    },
                .no = bound(&toggle, [&toggle] { toggle.setIndex(kOff); }),
                .yesClick = false});
}

}  // namespace game
