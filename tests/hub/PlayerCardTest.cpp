/*
 * Checks the player card, both the one opened from the picture at home and the one built from a
 * server record. The own-card tests write to the hero's fields and read the labels that follow.
 * The others go through a viewer that acts as the card's owner: it shows the card, and when a
 * button asks for cards or equipment it puts that view in the card's place. The gallery suite
 * takes shots along the way and compares the views with the realm's own data.
 */
#include "Classes/cards/others/UserCardsInfo.h"
#include "Classes/cards/others/UserEqInfo.h"
#include "Classes/foundation/ui/CardRow.h"
#include "Classes/hub/player/UserInfo_Layer.h"
#include "realm/core/World.h"
#include "tests/hub/HubTest.h"

namespace game {
namespace {

/// Does for the card what the ladder's scene does.
struct Viewer : Layer, UserInfoDelegate {
    void showCard(const Json& record, const std::string& userId = {}) {
        const auto card = UserInfo_Layer::create();
        card->initUI(record, InfoTyep::Other);
        card->setOwner(this);
        card->setUserId(userId);
        show(card);
    }
    // The view joins the tree before init runs, because show returns the node it has just added.
    void addUserCardLayer(const Json& cards) override { show(UserCardsInfo::create())->init(cards); }
    void addUserEqLayer(const Json& equipment) override { show(UserEqInfo::create())->init(equipment); }

    // The viewer holds one view at a time, so a lookup can't find a leftover from the view before.
    // The tree keeps the view; the returned pointer is good until the next show.
    template <class View>
    View* show(const Ptr<View>& view) {
        removeAllChildren();
        return add(view);
    }
};

class PlayerCard : public HubTest {
protected:
    /// The strongest of the computer's players.
    static constexpr int kChampion = 1;

    void openOwnCard() { player.tapPicture("headbg.png"); }

    /// Over the player's own card, which brings the bar with the back row.
    Viewer& openViewer() {
        startAtHome();
        openOwnCard();
        // The own card goes, or lookups by class or label would find it beside the viewer's.
        player.find<UserInfo_Layer>()->removeFromParent();
        return *home().add(make<Viewer>(), 10);
    }

    void showChampion(Viewer& viewer) {
        const std::string id = std::to_string(kChampion);
        // The reply comes later, so the id is captured by value, while the viewer is captured by
        // reference and must still stand when it arrives.
        post(&viewer, endpoint::kGetUserInfo, GenenalUpdate::getRequestData_GetUserInfo(id),
             [&viewer, id](const Reply& reply) { viewer.showCard(reply.value(), id); });
        player.wait(0.3);
    }

    /// A piece in every slot, of several grades, and one left in the bag.
    void dressChampion() {
        arrange([](realm::Player& me) {
            realm::Player& champion = me.world.player(kChampion);
            champion.equipment.clear();
            std::vector<realm::Id> pieces;
            pieces.reserve(6);
            // Gives the ids 1, 8, 15, 22, 29 and 6: slot 1 makes 1 + 1 + 1 * 6 = 8, and slot 5
            // wraps to 1 + 5 + 0 = 6.
            for (int slot = 0; slot < 6; ++slot) pieces.push_back(champion.addEquipment(1 + slot + slot % 5 * 6).id);
            champion.wear(pieces);
            champion.addEquipment(1);
        });
    }
};

TEST_F(PlayerCard, ShowsThePlayersOwnFigures) {
    arrange([](realm::Player& me) { me.wear({me.equipment.front().id}); });
    startAtHome();
    Hero& me = hero();
    me.needExp = 400;
    me.maxExp = 999;
    me.totalExp = 650;
    openOwnCard();
    EXPECT_TRUE(player.seesLabel("12.5%")) << player.screen();
    EXPECT_TRUE(player.seesLabel(format("{}/{}", me.deckCost(), me.costLimit)));
    EXPECT_TRUE(player.seesLabel(std::to_string(me.deck[0]->atk + me.deck[1]->atk)));
    EXPECT_FALSE(player.seesText("L_ckkp"));

    // Nothing needed must read as 0.0% once the card is back in view, not as the outcome of a
    // division by zero.
    me.needExp = 0;
    player.tapText("M_fx");
    EXPECT_TRUE(player.seesLabel(text("Msg_yqm1") + ": " + me.invitationCode));
    EXPECT_TRUE(player.seesPicture("bonus-bg3.png"));
    player.tapText("M_fx");
    player.tapPicture("main-HUO-closeBN.png");
    EXPECT_TRUE(player.seesLabel("0.0%"));
    goBack();
    EXPECT_TRUE(isAtHome());
}

TEST_F(PlayerCard, ShowsARecordAndLeavesOutWhatItLacks) {
    Viewer& viewer = openViewer();
    // Two wins of three are 66.67%, shown rounded as 67%, and the rank gets a thousands separator.
    viewer.showCard(*Json::parse(R"({"name":"Ann","rank":"12345","total":"3","win":"2","gen":"2","vlv":"4"})"));
    for (const char* shown : {"Ann", "12,345", "67%", "VIP 4"}) EXPECT_TRUE(player.seesLabel(shown)) << shown;
    EXPECT_TRUE(player.seesPicture("userinfo-man.png"));

    // Without any fights there is no win rate to work out, so no percentage may appear; a record
    // without "gen" gets the woman's picture.
    viewer.showCard(*Json::parse(R"({"rank":"0","total":"0"})"));
    EXPECT_FALSE(player.sees(player.labelContaining("%").in(player.the<Viewer>())));
    EXPECT_TRUE(player.seesPicture("userinfo-woman.png"));
}

TEST_F(PlayerCard, AFailedRequestIsSentAgainAndAnUnknownPlayerHoldsNothing) {
    openViewer().showCard({}, "99999");
    // The first request is lost. The card must stay, and confirming the notice must send the same
    // body again, id included.
    realm.dropNext("getCardInfo.php");
    player.tapText("L_ckkp");
    EXPECT_TRUE(player.sees<UserInfo_Layer>());
    player.tapText("L_define");
    EXPECT_EQ(realm.lastBody("getCardInfo.php"), "userid=99999&DeviceID=test");
    EXPECT_TRUE(player.until<CardRow>().cards().empty());
}

class PlayerCardGallery : public PlayerCard {};

TEST_F(PlayerCardGallery, Own) {
    startAtHome();
    openOwnCard();
    player.wait(0.3);
    player.shot("player-own");
    player.tapText("M_fx");
    EXPECT_TRUE(player.sees(player.labelContaining(hero().invitationCode)));
    player.shot("player-invitation");
    player.tapText("M_fx");
    EXPECT_TRUE(shows("WeiBoShareView"));
}

TEST_F(PlayerCardGallery, AnotherPlayersCards) {
    realm::Strength strength;
    arrange([&](realm::Player& me) { strength = me.world.player(kChampion).deckStrength(); });
    showChampion(openViewer());
    EXPECT_TRUE(player.seesLabel(std::to_string(strength.attack))) << player.screen();
    player.shot("player-other");

    player.tapText("L_ckkp");
    player.shot("player-cards");
    const CardRow& strip = player.until<CardRow>();
    int life = 0;
    for (const auto& card : strip.cards()) life += card->hp;
    EXPECT_EQ(life, strength.life);

    // The sixth card starts just inside the strip's right edge, and what lies behind that edge is hidden.
    const Rect sixth = strip.face(5)->worldBounds();
    // The tap below aims midway between the strip's edge and the card's. With edges at 500 and 560
    // it lands at 530, which tests clipping only if the card really reaches past the strip.
    ASSERT_GT(sixth.right(), strip.worldBounds().right());
    player.tap(Point((strip.worldBounds().right() + sixth.right()) / 2, sixth.centre().y));
    EXPECT_FALSE(shows("CardInfo"));

    player.drag(strip.face(3), strip.face(1));
    player.wait(1);
    player.tap(visible().at(0.4f, 0.8f));
    EXPECT_FALSE(shows("CardInfo"));
    player.tap(strip.face(5));
    EXPECT_TRUE(player.sees(player.card(strip.cards()[5]->list_id).in(player.ofClass("CardInfo"))));
}

TEST_F(PlayerCardGallery, AnotherPlayersEquipment) {
    dressChampion();
    showChampion(openViewer());
    player.tapText("L_eq");
    player.shot("player-equipment");
    // Six, not seven: the piece left in the bag must not be listed.
    EXPECT_EQ(player.count(player.label("LV:0")), 6);
    EXPECT_EQ(player.picture("equip-player.png")->children().size(), 6U);
    EXPECT_TRUE(player.seesLabel(Equipment("8").getequipmentname()));
}

}  // namespace
}  // namespace game
