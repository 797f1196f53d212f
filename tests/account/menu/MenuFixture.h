// Steps that the system menu's tests share.
#pragma once

#include <algorithm>

#include "Classes/foundation/text/YLocalizedStringGetter.h"
#include "Classes/foundation/ui/MessageBox.h"
#include "tests/support/GameTest.h"

namespace support {

class MenuFixture : public GameTest {
protected:
    static constexpr const char* kComplaints = "playerComplaint.php";
    /// Long enough for the realm's clerk to answer.
    static constexpr int kClerkSeconds = 30;

    /// A language's button on the settings page, and the flag that the settings keep for it.
    struct LanguageButton {
        game::Language language;
        const char* captionKey;
        const char* flag;
    };
    static constexpr LanguageButton kLanguageButtons[] = {
        {game::Language::German, "M_De", "German"},
        {game::Language::Russian, "M_Ru", "Russian"},
        {game::Language::SimplifiedChinese, "M_zw", "sChinese"},
        {game::Language::TraditionalChinese, "M_ft", "tChinese"},
        {game::Language::English, "M_En", "English"},
    };
    static const LanguageButton& buttonOf(game::Language language) {
        return *std::ranges::find(kLanguageButtons, language, &LanguageButton::language);
    }

    void openMenu() { player.tap(player.scrollTo(player.picture("MBN-menu-18.png"))); }
    void startInMenu(const char* tabKey = nullptr) {
        startAtHome();
        openMenu();
        if (tabKey) player.tapText(tabKey);
    }

    /// Fills the page's inputs from the top, and presses a button.
    void submit(const std::vector<std::string>& texts, const char* buttonKey) {
        for (int i = 0; i < std::ssize(texts); ++i) player.fill(player.input().nth(i), texts[i]);
        player.tapText(buttonKey);
    }

    /// From the customer service's first page, and back to it.
    void complain(const std::string& title, const std::string& content) {
        player.tapText("M_wjss");
        submit({title, content}, "M_fs");
        expectBox("M_sscgTips");
    }
};

}  // namespace support
