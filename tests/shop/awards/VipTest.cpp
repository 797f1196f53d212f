/*
 * Taps through the game's VIP panel as a player would and checks what it shows. The screen tests
 * put the player at the login, at home or on a VIP level, then read labels, pictures and the calls
 * the host received for its web view. The last test reads no labels from the screen: it holds the
 * downloaded privilege list against the realm's own benefits and awards, level by level.
 */
#include "Classes/cards/detail/CardInfo.h"
#include "Classes/foundation/net/ServerList.h"
#include "Classes/foundation/ui/EdgeFade.h"
#include "engine/core/PropertyList.h"
#include "realm/shop/Awards.h"
#include "tests/shop/awards/AwardsTest.h"

namespace game {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

class VipPages : public AwardsTest {
protected:
    // The label is looked up inside the scroll view that holds the level buttons, so a "VIP 2"
    // written elsewhere on the screen is not tapped.
    void showLevel(int level) {
        const auto levels = player.ofClass("ScrollView").with(player.picture("main-HUO-BN-B1*"));
        player.tap(player.scrollTo(player.label(format("VIP {}", level)).in(levels), levels));
    }
};

TEST_F(VipPages, TheActivitiesGreetEachLoginOnce) {
    startAtLogin();
    player.logIn();
    EXPECT_THAT(player.host.lastCall("updateURL"), EndsWith("/dunmarrow/RevoRovu/gameactivity.php?plat=6"));
    // The page covers the panel but for its rim, given to the host in the frame's pixels from the top left.
    const struct {
        Size frame;
        const char* page;
    } pages[] = {{{1136, 640}, "242|106|633|506"}, {{1024, 768}, "238|174|718|496"}};
    // The projection compares only the frame of each entry. The next line has to stop the test for
    // a frame missing from the table, as the check after it reads through this pointer.
    const auto page = std::ranges::find(pages, player.setup.frame, [](const auto& each) { return each.frame; });
    ASSERT_NE(page, std::end(pages));
    EXPECT_EQ(player.host.lastCall("displayWebView"), page->page);
    player.tapText("VIP_tq");
    EXPECT_EQ(player.host.callCount("removeWebView"), 1);
    player.tapText("L_rmhd");
    closePanel();
    EXPECT_EQ(player.host.callCount("removeWebView"), 2);
    EXPECT_FALSE(player.sees<VipAcvityLayer>());

    player.tapPicture("main-ACBN.png");
    EXPECT_TRUE(player.seesLabel("0/6")) << "who is no VIP now sees the privileges first";
    // The two calls come from the login and from the return to the activities. This opening starts
    // on the privileges, so it adds none.
    EXPECT_EQ(player.host.callCount("displayWebView"), 2);
}

TEST_F(VipPages, EachLevelShowsItsProgressAndReward) {
    reachVip(2, 20);
    startAtHome();
    player.tapPicture("main-ACBN.png");
    EXPECT_TRUE(player.seesPicture("main-HUO-BG1.png")) << "a VIP sees the activities first";
    player.tapText("VIP_tq");
    EXPECT_TRUE(player.seesLabel("70/150"));
    EXPECT_FALSE(player.picture("VIP-equipIMG.png").enabled());
    showLevel(2);
    EXPECT_TRUE(player.seesText("VIP_ydd"));
    EXPECT_FALSE(player.picture("VIP-CcardIMG.png").enabled());
    showLevel(6);
    EXPECT_TRUE(player.seesLabel("70/1000"));
    showLevel(7);
    EXPECT_FALSE(player.sees(player.labelContaining("70/")));
    player.tap(player.card("132"));
    EXPECT_TRUE(player.sees<CardInfo>());
    player.tap({20, 320});
    EXPECT_FALSE(player.sees<CardInfo>());
}

TEST_F(VipPages, TheLevelListShowsOnlyWholeButtonsAndMarksBesideThemWhereMoreLieInEitherFrame) {
    inEachFrame([&] {
        startAtHome();
        player.tapPicture("main-ACBN.png");
        const auto levels = player.ofClass("ScrollView").with(player.picture("main-HUO-BN-B1*"));
        const Rect view = levels->worldBounds();
        int whole = 0;
        for (engine::Node* button : player.picture("main-HUO-BN-B1*").in(levels).all()) {
            const Rect box = button->worldBounds();
            // Heights grow upwards, and half a unit is allowed for rounding. In a list from 100 to
            // 400, a button from 380 to 430 is not inside, as 430 is above 400.5, nor outside, as
            // 380 is below 399.5, so it counts as cut.
            const bool inside = box.bottom() >= view.bottom() - 0.5f && box.top() <= view.top() + 0.5f;
            const bool outside = box.top() <= view.bottom() + 0.5f || box.bottom() >= view.top() - 0.5f;
            EXPECT_TRUE(inside || outside) << "a button is cut at " << box.bottom() << ".." << box.top()
                                           << " by the list's " << view.bottom() << ".." << view.top();
            whole += inside ? 1 : 0;
        }
        // If no button were found, the loop above would check nothing and pass. This count makes
        // that case fail.
        EXPECT_GE(whole, 6);

        // Its cut falls between two buttons, so only the chevron tells that it goes on, and which way. It lies on none
        // of the buttons, and within the panel.
        using Edge = EdgeFade::Edge;
        // Looks the chevrons and fades up anew at each call, since the drag below changes them. A
        // list without a fade node counts as fading at neither edge.
        const auto marks = [&] {
            const auto* fade = levels->childByTag<EdgeFade>(EdgeFade::kTag);
            const auto panelPicture = player.picture("main-HUO-BG2.png");
            const auto chevrons = player.picture("list-more.png").in(panelPicture).all();
            const Rect panel = panelPicture->worldBounds();
            for (const engine::Node* chevron : chevrons) {
                const Rect mark = chevron->worldBounds();
                EXPECT_TRUE(panel.contains(mark.origin) && panel.contains({mark.right(), mark.top()}));
                for (engine::Node* button : player.picture("main-HUO-BN-B1*").in(levels).all()) {
                    EXPECT_FALSE(mark.intersects(button->worldBounds()))
                        << "the chevron at " << mark.bottom() << ".." << mark.top() << " lies on a button at "
                        << button->worldBounds().bottom() << ".." << button->worldBounds().top();
                }
            }
            const auto fades = [&](Edge edge) { return fade && fade->strengthAt(edge) > 0; };
            return std::tuple(fades(Edge::Top), fades(Edge::Bottom), static_cast<int>(chevrons.size()));
        };
        EXPECT_EQ(marks(), std::tuple(false, true, 1)) << "at its top";
        player.drag(Point(view.centre().x, view.bottom() + 10), Point(view.centre().x, view.top() + 200));
        player.wait(2);
        EXPECT_EQ(marks(), std::tuple(true, false, 1)) << "at its end";
    });
}

TEST_F(VipPages, PromiseWhatTheRealmGrants) {
    startAtHome();
    const Json list = loadPropertyList(downloadPath("VipAcvityList_En.plist"));
    for (int level = 1; level <= realm::kMaxVipLevel; ++level) {
        SCOPED_TRACE(level);
        const Json& page = list[format("Vip{}", level)];
        const auto line = [&page](int number) { return page[format("Privilege0{}", number)].asString(); };
        const auto allowance = [](int count) { return HasSubstr(count > 0 ? format(": {}", count) : ": from VIP"); };
        const realm::VipBenefits& benefits = realm::vipBenefitsAt(level);
        EXPECT_EQ(VipAcvityLayer::getNextLevelNeexExp(level), benefits.points);
        // The spaces on both sides keep a number from being found inside a longer one, such as 50
        // in 150.
        EXPECT_THAT(line(1), HasSubstr(format(" {} ", benefits.points)));
        EXPECT_THAT(line(2), allowance(benefits.staminaPurchases));
        EXPECT_THAT(line(3), allowance(3 + 2 * level));
        EXPECT_THAT(line(4), allowance(benefits.stageSweeps));
        EXPECT_THAT(line(5), allowance(benefits.towerSweeps));

        reachVip(level);
        arrange([&](realm::Player& me) {
            EXPECT_THAT(line(6), allowance(realm::awards::loginAwards(me).front().reward.gold));
            auto families = realm::awards::achievements(me);
            // Leaves only the achievement families whose first tier carries a "vip" detail. If
            // none were left, at(0) below would throw. Tiers count from 0, so level 1 takes tier
            // 0.
            std::erase_if(families, [](const auto& tiers) { return !tiers.front().details.json().has("vip"); });
            const realm::Reward gift = families.at(0).at(level - 1).reward;
            if (gift.cards.empty()) {
                // Adding the two lets one check serve a gift of either kind: no tickets and 5
                // stones read as 5.
                EXPECT_THAT(line(9), allowance(gift.tickets + gift.stone));
            } else {
                EXPECT_EQ(page["card_name"].toInt(), gift.cards.front());
            }
        });
    }
}

}  // namespace
}  // namespace game
