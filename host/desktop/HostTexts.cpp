/*
 * Looks up a text in a table that has a row for each HostText and a column for each language. Both
 * hostText() functions choose a language, from the game or from a country, and leave the rest to
 * inLanguage(). What they return points to string literals, so it stays valid and must not be
 * freed.
 */
#include "host/desktop/HostTexts.h"

#include "Classes/foundation/text/YLocalizedStringGetter.h"

namespace host {
namespace {

// The order of the fields is the order within each row of the table. A row needs all five, since a
// translation left out at its end would be a null pointer.
struct Translations {
    const char* english;
    const char* simplifiedChinese;
    const char* traditionalChinese;
    const char* german;
    const char* russian;
};

/// By HostText.
constexpr Translations kTexts[] = {
    {"Test store", "测试商店", "測試商店", "Test-Shop", "Тестовый магазин"},
    {"This is a test purchase.\nNo money is charged.", "这是一次测试购买。\n不会收取任何费用。",
     "這是一次測試購買。\n不會收取任何費用。", "Dies ist ein Testkauf.\nEs wird kein Geld abgebucht.",
     "Это тестовая покупка.\nДеньги не списываются."},
    {"Buy", "购买", "購買", "Kaufen", "Купить"},
    {"Cancel", "取消", "取消", "Abbrechen", "Отмена"},
    {"Share", "分享", "分享", "Teilen", "Поделиться"},
    {"The text is on your clipboard.\nPaste it wherever you like.", "文字已复制到剪贴板。\n可以粘贴到任何地方。",
     "文字已複製到剪貼簿。\n可以貼到任何地方。", "Der Text liegt in der Zwischenablage.\nFüge ihn ein, wo du magst.",
     "Текст скопирован в буфер обмена.\nВставьте его куда угодно."},
    {"OK", "确定", "確定", "OK", "ОК"},
    {"Web page", "网页", "網頁", "Webseite", "Веб-страница"},
    {"This page opens in your browser.", "此页面将在浏览器中打开。", "此頁面將在瀏覽器中開啟。",
     "Diese Seite öffnet sich in deinem Browser.", "Эта страница откроется в вашем браузере."},
    {"Open", "打开", "開啟", "Öffnen", "Открыть"},
    {"No browser could be started.\nThe address is on your clipboard.", "无法启动浏览器。\n网址已复制到剪贴板。",
     "無法啟動瀏覽器。\n網址已複製到剪貼簿。",
     "Kein Browser ließ sich starten.\nDie Adresse liegt in der Zwischenablage.",
     "Не удалось запустить браузер.\nАдрес скопирован в буфер обмена."},
    {"Another game or realm is using this port. Close it, or play on that realm:",
     "另一个游戏或服务器正在使用这个端口。请关闭它，或者到那个服务器上玩：",
     "另一個遊戲或伺服器正在使用這個連接埠。請關閉它，或者到那個伺服器上玩：",
     "Ein anderes Spiel oder ein Realm belegt diesen Port. Beende es oder spiele auf diesem Realm:",
     "Этот порт занят другой игрой или сервером. Закройте её или играйте на том сервере:"},
    {"Or run the realm on its own, as \"Playing together\" in the README shows.",
     "也可以单独运行服务器，见 README 的“Playing together”一节。",
     "也可以單獨執行伺服器，見 README 的「Playing together」一節。",
     "Oder starte den Realm für sich allein, wie es „Playing together“ in der README zeigt.",
     "Или запустите сервер отдельно, как описано в разделе «Playing together» файла README."},
};
// Catches a missing or surplus row, but not two rows that have changed places. It relies on
// RealmAlone being the last enumerator: a text added behind that needs its row and its name here,
// or its lookup would read past the end of the table.
static_assert(std::size(kTexts) == static_cast<std::size_t>(HostText::RealmAlone) + 1);

const char* inLanguage(HostText text, game::Language language) {
    const Translations& translations = kTexts[static_cast<int>(text)];
    // English leaves the switch and shares the return below with any value that has no case, so a
    // new language reads as English until it gets a field and a case.
    switch (language) {
        case game::Language::SimplifiedChinese: return translations.simplifiedChinese;
        case game::Language::TraditionalChinese: return translations.traditionalChinese;
        case game::Language::German: return translations.german;
        case game::Language::Russian: return translations.russian;
        case game::Language::English: break;
    }
    return translations.english;
}

}  // namespace

const char* hostText(HostText text) { return inLanguage(text, game::language()); }

// Does not ask for the game's language, so it can serve errors from before the game has started,
// such as a port in use.
const char* hostText(HostText text, std::string_view country) {
    return inLanguage(text, game::languageOfCountry(country));
}

}  // namespace host
