#include <cstdio>
#include <fstream>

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
    void shareBy(std::string_view picture = "Stext-bn1-EN.png") {
        player.tapPicture(picture);
        player.wait(0.1);
    }
    std::int64_t awardsAsked() {
        std::int64_t times = 0;
        arrange([&times](realm::Player& me) { times = me.timesEver(realm::Event::Shared); });
        return times;
    }
};

TEST_F(Sharing, AbroadOnlyAnInvitationCarriesTheCode) {
    startAtHome();
    offerShare(SHARETYPE::Invitation);
    EXPECT_FALSE(player.seesPicture("Stext-bn1.png"));
    shareBy();
    EXPECT_EQ(player.host.lastCall("shareFacebook"),
              format("I am playing Brakenhold. Come and hold the keep with me! Join me on {} and enter my code {}.  "
                     "#Brakenhold   |",
                     ServerList::share().name, hero().invitationCode));
    acknowledge("Msg_fxcg");

    offerShare(SHARETYPE::EquipmentLevel, {.equipmentLevel = 30, .picturePath = "gear.png"});
    shareBy("Stext-bn2-EN.png");
    EXPECT_EQ(player.host.lastCall("shareTwitter"), "I have forged Level 30 gear in Brakenhold! #Brakenhold |gear.png");
}

TEST_F(Sharing, TheMainlandNetworksHaveTheirOwnMessages) {
    player.host.country = "CN";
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
    EXPECT_EQ(player.host.lastCall("shareWX"), "我玩#蕨堡#,得到了一张无敌五星卡牌,快来一起冒险吧!|card.png");
    acknowledge("Msg_anzkfd");
    closePanel();
    EXPECT_FALSE(player.sees<WeiBoShareView>());
}

TEST_F(Sharing, OnlyRareEventsEarnTheAwardWhichIsADailyTask) {
    startAtHome();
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
        EXPECT_EQ(player.count(player.picture("d2-imgbg.png")), 1);
        EXPECT_EQ(player.seesText("Msg_xzfx"), earns);
        shareBy();
        acknowledge("Msg_fxcg");
        EXPECT_FALSE(player.sees<WeiBoShareView>());
        EXPECT_EQ(awardsAsked() - before, earns ? 1 : 0);
        EXPECT_FALSE(hero().shareAward);
    }
    const int gems = hero().gems;
    enterAwards();
    openTab("Msg_yqm");
    claim("Town Crier");
    EXPECT_EQ(hero().gems, gems + 20);
}

TEST_F(Sharing, AHostThatCannotAnswerIsAFailure) {
    startAtHome();
    player.host.shareStatus = ShareStatus::Running;
    const Callback faults[] = {[this] { player.host.shareStatus = static_cast<ShareStatus>(9); },
                               [this] { player.host.getStatus = nullptr; }};
    for (const Callback& fault : faults) {
        player.host.shareStatus = ShareStatus::Running;
        offerShare(SHARETYPE::Invitation);
        shareBy();
        EXPECT_TRUE(CutomWaitingView::isShown());
        fault();
        player.wait(0.1);
        acknowledge("Msg_fxsb");
        EXPECT_FALSE(player.sees<WeiBoShareView>());
    }
    player.host.getStatus = [] { return static_cast<int>(ShareStatus::Shared); };
    player.host.shareFacebook = nullptr;
    offerShare(SHARETYPE::Invitation);
    shareBy();
    acknowledge("Msg_fxsb");
}

TEST_F(Sharing, ALevelTextWithoutItsPlaceholderBuildsNothing) {
    startAtHome();
    // Replaces the link to the built pack, not the file behind it.
    const std::string file = downloadPath("WeiBoTextList_e_f.plist");
    ASSERT_EQ(std::remove(file.c_str()), 0);
    std::ofstream(file) << writePropertyList(Json::Array(10, "Name"));
    const auto panel = WeiBoShareView::WeiBoViewShare();
    EXPECT_FALSE(panel->initWeiBoShareView(nullptr, SHARETYPE::HeroLevel, {.heroLevel = 10}));
    EXPECT_TRUE(panel->children().empty());
}

}  // namespace
}  // namespace game
