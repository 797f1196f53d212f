// What the tests of the awards, the VIP pages and the share panel have in common.
#pragma once

#include "Classes/shop/awards/NewAwardLayer.h"
#include "Classes/shop/share/WeiBoShareView.h"
#include "tests/hub/HubTest.h"

namespace game {

class AwardsTest : public HubTest {
protected:
    static constexpr double kDay = 24 * 60 * 60;

    void reachVip(int level, int extraPoints = 0) {
        arrange([=](realm::Player& me) { me.vipPoints = realm::vipBenefitsAt(level).points + extraPoints; });
    }
    void enterAwards() {
        player.tapPicture("main-bonus.png");
        player.wait(1.5);  // The rows slide in.
    }
    void startInAwards() {
        startAtHome();
        enterAwards();
    }
    void openTab(std::string_view captionKey) {
        player.tapText(captionKey);
        player.wait(1.5);
    }
    void closePanel() { player.tapPicture("main-HUO-closeBN.png"); }

    /// What the player reads as the title of the task or achievement that the realm knows by this name.
    static std::string title(std::string_view name) {
        return NewAwardLayer::kDictionaries.load()[name]["name"].asString();
    }
    /// The title of a day's login award; day -1 is a VIP's daily gift.
    static std::string dayTitle(int day, int vipLevel = 0) {
        std::string title = NewAwardLayer::kDictionaries.load()["10000"][std::to_string(day)].asString();
        fillPlaceholder(title, "[level]", std::to_string(vipLevel));
        return title;
    }

    support::Query list() { return player.ofClass("ScrollView").in(player.the<NewAwardLayer>()); }
    support::Query award(std::string_view title) { return player.ofClass("AwardRow").with(player.label(title)); }
    support::Query claimButton(std::string_view title) {
        player.scrollTo(player.label(title), list());
        return player.scrollTo(player.text("F_lq").in(award(title)), list());
    }
    void claim(std::string_view title) {
        player.tap(claimButton(title));
        player.wait(0.5);
    }
    bool isStamped(std::string_view title) { return player.sees(player.picture("bonus_Z01.png").in(award(title))); }
    /// The figure on a tab's badge; empty without one.
    std::string badge(std::string_view captionKey) {
        const auto found = player.picture("NUMbar.png").in(player.ofClass("MenuItem").with(player.text(captionKey)));
        return player.sees(found) ? found.text() : "";
    }

    /// Stands in for the screens that offer a share.
    struct Sharer : Layer, WeiBoShareViewDeletage {
        void RemoveWeiBoViewLayer() override { removeAllChildren(); }
    };
    void offerShare(SHARETYPE type, const sharepram& parameters = {}) {
        Sharer& sharer = *home().add(make<Sharer>(), 50);
        const auto panel = WeiBoShareView::WeiBoViewShare();
        ASSERT_TRUE(panel->initWeiBoShareView(&sharer, type, parameters));
        sharer.add(panel);
        player.settle();
    }
};

}  // namespace game
