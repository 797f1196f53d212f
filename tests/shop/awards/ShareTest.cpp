/*
 * Shares from the panel through a simulated host and checks the text that reaches each network,
 * the message that follows and whether the realm counts an award. Tests set the host's country and
 * share status, open the panel with offerShare and tap a network with shareBy. The host's last
 * call then holds the message and picture path. After a finished share the panel closes, while a
 * cancelled one leaves it open for another try.
 */
#include <cstdio>
#include <fstream>
#include <optional>

#include "Classes/foundation/net/ServerList.h"
#include "Classes/foundation/ui/CutomWaitingView.h"
#include "engine/core/PropertyList.h"
#include "tests/shop/awards/AwardsTest.h"

namespace game {
namespace {

using host::ShareStatus;
using testing::EndsWith;
using testing::HasSubstr;

class Sharing : public AwardsTest {
protected:
    /// By default to the first network on offer: the mainland's in its language, and the others' elsewhere.
    void shareBy(std::string_view picture = "Stext-bn1*.png") {
        player.tapPicture(picture);
        player.wait(0.1);
    }
    /// A text of the language's list as the panel shows it, with the level, if given, and the game's name put in.
    static std::string listText(int index, std::optional<int> level = {}) {
        std::string text = WeiBoShareView::kTextLists.load()[index].asString();
        if (level) fillPlaceholder(text, "level", std::to_string(*level));
        fillPlaceholder(text, "Name", game::text("Msg_GameName"));
        return text;
    }
    /// What the open panel names the download by, if anything.
    std::string downloadCaption() {
        // Looks at the panel on screen, so it has to be called before a share closes it.
        const std::string caption = text("Msg_xzdz") + ":";
        return player.seesLabel(caption) ? caption : "";
    }
    // Asks the realm for its running total of shares. Callers compare two readings to see what a
    // single share added.
    std::int64_t awardsAsked() {
        std::int64_t times = 0;
        arrange([&times](realm::Player& me) { times = me.timesEver(realm::Event::Shared); });
        return times;
    }
};

TEST_F(Sharing, AbroadOnlyAnInvitationCarriesTheCode) {
    if (player.host.country == "CN") player.host.country = "US";  // The mainland's own are tested below.
    startAtHome();
    offerShare(SHARETYPE::Invitation);
    // This picture belongs to the mainland's first network; abroad its place is taken by one with
    // a suffix, which shareBy's pattern also matches.
    EXPECT_FALSE(player.seesPicture("Stext-bn1.png"));
    std::string second = listText(8);
    fillPlaceholder(second, "invitation", hero().invitationCode);
    fillPlaceholder(second, "server", ServerList::share().name);
    const std::string download = downloadCaption();
    shareBy();
    // The store's address stays at home, even where the panel names the download.
    EXPECT_EQ(player.host.lastCall("shareFacebook"),
              format("{} {} {} {} |", listText(0), second, text("Msg_lscs"), download));
    acknowledge("Msg_fxcg");

    offerShare(SHARETYPE::EquipmentLevel, {.equipmentLevel = 30, .picturePath = "gear.png"});
    shareBy("Stext-bn2-EN.png");
    // The caption read from the first panel is expected in this message too. Entry 5 gets the
    // level, so 30 must appear in the text.
    EXPECT_EQ(player.host.lastCall("shareTwitter"), listText(5, 30) + text("Msg_lscs") + download + "|gear.png");
}

TEST_F(Sharing, TheMainlandNetworksHaveTheirOwnMessages) {
    player.host.country = "CN";
    // Cancelling keeps the panel open, which is why the second network is tapped without offering
    // the share again.
    player.host.shareStatus = ShareStatus::Cancelled;
    startAtHome();
    offerShare(SHARETYPE::FiveStarCard, {.picturePath = "card.png"});
    shareBy("Stext-bn1.png");
    EXPECT_THAT(player.host.lastCall("shareSina"), EndsWith(ServerList::getShareDownloadUrl() + "|card.png"));
    acknowledge("Msg_qxfx");
    shareBy("Stext-bn2.png");
    EXPECT_THAT(player.host.lastCall("shareTencentWeiBo"), HasSubstr(" @velmora "));
    acknowledge("Msg_qxfx");
    player.host.shareStatus = ShareStatus::Failed;
    shareBy("Stext-bn3.png");
    // This network gets its own fixed wording, with no download address, followed by the picture's
    // path.
    EXPECT_EQ(player.host.lastCall("shareWX"), "我玩#蕨堡#,得到了一张无敌五星卡牌,快来一起冒险吧!|card.png");
    acknowledge("Msg_anzkfd");
    closePanel();
    EXPECT_FALSE(player.sees<WeiBoShareView>());
}

TEST_F(Sharing, OnlyRareEventsEarnTheAwardWhichIsADailyTask) {
    startAtHome();
    // The level decides for heroes: 35 earns nothing and 40 does. Equipment at 30 earns only when
    // it is the first of its level, while a four-star card earns without that flag.
    const struct {
        SHARETYPE type;
        int level;
        bool firstOfItsLevel;
        bool earns;
    } cases[] = {
        {SHARETYPE::FourStarCard, 30, false, true},    {SHARETYPE::CardUpgrade, 30, false, false},
        {SHARETYPE::HeroLevel, 35, false, false},      {SHARETYPE::HeroLevel, 40, false, true},
        {SHARETYPE::EquipmentLevel, 30, false, false}, {SHARETYPE::EquipmentLevel, 30, true, true},
    };
    for (const auto& [type, level, firstOfItsLevel, earns] : cases) {
        SCOPED_TRACE(format("type {} at level {}", static_cast<int>(type), level));
        const std::int64_t before = awardsAsked();
        hero().level = level;
        hero().shareAward = firstOfItsLevel;
        WeiBoShareView::WeiBoViewShare()->setAwardHint(firstOfItsLevel);
        offerShare(type, {.equipmentLevel = level, .heroLevel = level});
        // Exactly one background shows that the panel of the previous case has been removed.
        EXPECT_EQ(player.count(player.picture("d2-imgbg.png")), 1);
        EXPECT_EQ(player.seesText("Msg_xzfx"), earns);
        shareBy();
        acknowledge("Msg_fxcg");
        EXPECT_FALSE(player.sees<WeiBoShareView>());
        // The realm's count must rise by one for a share that earns and stay put for the others,
        // even though all of them succeed.
        EXPECT_EQ(awardsAsked() - before, earns ? 1 : 0);
        EXPECT_FALSE(hero().shareAward);
    }
    // Three of the cases above earned, yet the daily task is claimed once and pays 20 gems.
    const int gems = hero().gems;
    enterAwards();
    openTab("Msg_yqm");
    claim(title("task.share"));
    EXPECT_EQ(hero().gems, gems + 20);
}

TEST_F(Sharing, AHostThatCannotAnswerIsAFailure) {
    startAtHome();
    player.host.shareStatus = ShareStatus::Running;
    // One fault answers with a number outside the known states, the other takes the status
    // function away. The latter must come last, because without the function the next round could
    // not report Running.
    const Callback faults[] = {[this] { player.host.shareStatus = static_cast<ShareStatus>(9); },
                               [this] { player.host.getStatus = nullptr; }};
    for (const Callback& fault : faults) {
        player.host.shareStatus = ShareStatus::Running;
        offerShare(SHARETYPE::Invitation);
        shareBy();
        // While the host reports Running the game keeps waiting, so the fault strikes in the
        // middle of a share.
        EXPECT_TRUE(CutomWaitingView::isShown());
        fault();
        player.wait(0.1);
        acknowledge("Msg_fxsb");
        EXPECT_FALSE(player.sees<WeiBoShareView>());
    }
    // The status now reports success, so the failure below can come only from the missing share
    // function. The one removed is the first network offered in the current language, which
    // shareBy taps by default.
    player.host.getStatus = [] { return static_cast<int>(ShareStatus::Shared); };
    (language() == Language::SimplifiedChinese ? player.host.shareSina : player.host.shareFacebook) = nullptr;
    offerShare(SHARETYPE::Invitation);
    shareBy();
    acknowledge("Msg_fxsb");
}

TEST_F(Sharing, ALevelTextWithoutItsPlaceholderBuildsNothing) {
    startAtHome();
    // Replaces the link to the built pack, not the file behind it.
    const std::string file = downloadPath(WeiBoShareView::kTextLists.file());
    ASSERT_EQ(std::remove(file.c_str()), 0);
    // Ten entries that hold the name's placeholder but not the level's, so a hero level has
    // nowhere to go.
    std::ofstream(file) << writePropertyList(Json::Array(10, "Name"));
    const auto panel = WeiBoShareView::WeiBoViewShare();
    EXPECT_FALSE(panel->initWeiBoShareView(nullptr, SHARETYPE::HeroLevel, {.heroLevel = 10}));
    // A refused panel must be left without half-built content.
    EXPECT_TRUE(panel->children().empty());
}

}  // namespace
}  // namespace game
