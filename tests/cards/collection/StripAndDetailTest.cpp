/*
 * Tests the card strip alone in a bare scene, then the faces, backs and popups that show a card in
 * detail. For the strip, one Owner is both layer and delegate and logs what the view reports, so a
 * gesture is judged by the events it leaves. The detail tests put popups or single sprites over a
 * running screen and measure where their pictures and labels stand.
 */
#include <set>

#include "Classes/cards/detail/CardInfo.h"
#include "Classes/cards/strip/CardScrollView.h"
#include "Classes/foundation/model/Enemy.h"
#include "Classes/foundation/net/SocktChat.h"
#include "Classes/foundation/ui/CardSprites.h"
#include "engine/core/Files.h"
#include "tests/cards/CardsTest.h"

namespace game {
namespace {

struct Owner : Layer, CardScrollViewDelegate, CardInfoDelegate {
    // The answer decides whether the strip may lift the card. A refused lift is not logged, so it
    // leaves no trace in the events.
    bool cardTouchBegin(Card* card, Point) override {
        if (allowsDrags) events.push_back("lift " + card->list_id);
        return allowsDrags;
    }
    void cardTouchEnd(Point) override { events.emplace_back("drop"); }
    void cardTouchClickCard(Card* card) override { events.push_back("tap " + card->list_id); }
    void removeCardInfoLayer() override { events.emplace_back("closed"); }

    bool allowsDrags = true;
    std::vector<std::string> events;
};

class CardStrip : public CardsTest {
protected:
    using Events = std::vector<std::string>;

    void SetUp() override {
        startAtHome();
        for (const char* kind : {"1", "2", "3", "4", "5", "6"}) cards.push_back(make<Card>(kind));
        const auto layer = make<Owner>();
        owner = layer;
        // The strip gets the address of cards, not a copy, so its edits can be read in the
        // fixture's list.
        view = owner->add(CardScrollView::create({700, 0}, &cards)).at(200, 50);
        view->setCardDelegate(owner);
        director().replaceScene(sceneOf(layer));
        player.settle();
    }

    CardList cards;
    Owner* owner = nullptr;
    CardScrollView* view = nullptr;
};

TEST_F(CardStrip, TellsTapsFromDragsAndScrolls) {
    const Point second = face(2).centre();
    player.press(second);
    EXPECT_EQ(face(2)->colour(), colour::pressed);
    // Ten steps of four points go 40 upward in all, yet the press still ends as a tap.
    for (int step = 1; step <= 10; ++step) player.moveTo(second + Point(0, 4 * step));
    player.release();
    EXPECT_EQ(owner->events, Events{"tap 2"}) << "slow moves lift nothing";

    // Two drags follow, one refused by the owner and one sideways; together they add a single tap
    // and no lift.
    owner->allowsDrags = false;
    player.drag(face(3), face(3).centre() + Point(0, 50));
    owner->allowsDrags = true;
    player.drag(face(3), face(2));
    EXPECT_EQ(owner->events, (Events{"tap 2", "tap 3"}));
    EXPECT_EQ(face(3)->colour(), colour::white);

    // Where the row is longer than the strip, as in the narrow frame, the sideways drag scrolled it: let it rest.
    player.wait(1);
    const Point fourth = face(4).centre();
    carry(fourth, {500, 500});
    player.tap(face(3));
    EXPECT_EQ(owner->events, (Events{"tap 2", "tap 3", "lift 4", "drop"})) << "deaf until the owner says so";
    EXPECT_TRUE(player.heard("Choose.wav"));
    EXPECT_FALSE(player.sees(face(4)));
    EXPECT_LT((view->getHidedCardPosition() - fourth).length(), 1);

    // After a drop the lifted card stays hidden and the strip deaf, so the owner has to make both
    // calls before card 4 can be tapped again.
    view->displayHidedCard();
    view->setCardScrollViewTouchEnable(true);
    player.tap(face(4));
    EXPECT_EQ(owner->events.back(), "tap 4");
}

TEST_F(CardStrip, EditsTheOwnersList) {
    // With nothing lifted there is no card to delete, and the result is -1 instead of an index.
    EXPECT_EQ(view->refreshDisplayDeleteCard(), -1);
    const Point first = face(1).centre();
    const Point second = face(2).centre();
    carry(first, {500, 500});
    EXPECT_EQ(view->refreshDisplayDeleteCard(), 0);
    player.wait(0.15);
    EXPECT_EQ(face(2).centre(), first);

    // With card 1 gone the list is 2 to 6. Card 9, dropped on the first place, goes in behind 2;
    // card 10, dropped at {500, 500}, goes to the end; card 11 replaces 2. That gives 11, 9, 3, 4,
    // 5, 6, 10.
    view->refreshDisplayAddCard(first, make<Card>("9"));
    view->refreshDisplayAddCard({500, 500}, make<Card>("10"));
    view->exchangeCardDispaly(make<Card>("11"));
    player.wait(0.15);
    EXPECT_EQ(kindsOf(cards), (Kinds{11, 9, 3, 4, 5, 6, 10}));
    EXPECT_EQ(face(11).centre(), first);
    EXPECT_EQ(face(9).centre(), second);
}

using CardDetail = CardsTest;

TEST_F(CardDetail, ShowsBothSidesAndSwallowsTheClosingTap) {
    startAtHome();
    const std::string snapshot = files::writablePath() + "cardPic.png";
    const auto owner = make<Owner>();
    const auto show = [&](bool wantSnapshot) {
        const auto popup = CardInfo::create();
        popup->wantSnapshot = wantSnapshot;
        popup->initWithCard(make<Card>("19"), owner);
        home().add(popup, 100);
    };

    // The popup without a snapshot has to come first, as the other one leaves its file on the
    // disk.
    show(false);
    EXPECT_FLOAT_EQ(player.picture("cards-019.png")->bounds().right(), player.picture("Cback01.png")->bounds().left());
    // The pause lets the test see that closing resumes the director. The tap falls on a row of the
    // home screen, which must not react.
    director().pause();
    player.tap(row("map-02"));
    EXPECT_TRUE(isAtHome());
    EXPECT_FALSE(director().isPaused() || player.seesPicture("Cback01.png") || files::exists(snapshot));
    EXPECT_EQ(owner->events, std::vector<std::string>{"closed"});

    show(true);
    EXPECT_TRUE(files::exists(snapshot));
}

TEST_F(CardDetail, FewerSkillsLeaveTheirRoomToTheMarkUnderThem) {
    startAtHome();
    std::set<bool> kinds;
    // Stops once a card of each kind has turned up; the check after the loop fails if 140 ids did
    // not yield both.
    for (int id = 1; id <= 140 && kinds.size() < 2; ++id) {
        const auto card = make<Card>(std::to_string(id));
        const Ptr<Sprite> side = getBackSprite(*card);
        home().add(side, 100).at(visible().centre());
        const bool full = card->skills[CardSkill::kSlotCount - 1].id != 0;
        kinds.insert(full);
        ASSERT_EQ(player.seesPicture("Cback-mark.png"), !full) << id;
        if (!full) {
            const float top = player.picture("Cback-mark.png")->worldBounds().top();
            for (const Ptr<Node>& child : side->children()) {
                if (dynamic_cast<const Label*>(child.get())) {
                    EXPECT_LT(top, child->worldBounds().bottom()) << id;
                }
            }
        }
        // Otherwise the mark of this back would still be found when the next card is checked.
        side->removeFromParent();
    }
    EXPECT_EQ(kinds.size(), 2U) << "cards with three skills and with fewer";
}

using CardsDetailGallery = CardsTest;

TEST_F(CardsDetailGallery, OnlyTheWorldBossHasNoFace) {
    startAtHome();
    player.tapPicture("main-bossBN.png");
    player.until([] { return !SocktChat::share().worldBoss().bossName.empty(); }, "the boss's name");
    const std::string boss = SocktChat::share().worldBoss().bossName;
    // No popup is open yet: this says where to look, and is resolved when it is used below.
    const auto popup = player.ofClass("CardInfo");

    CardInfo::open(*director().nextScene(), *make<Card>(boss), 100);
    EXPECT_FALSE(player.sees(player.card(boss).in(popup)));
    EXPECT_EQ(player.picture("Cback01.png").centre(), visible().centre());
    player.shot("cards-detail-boss");
    player.tapPicture("Cback01.png");

    const auto namesake = make<Card>("19");
    // Its id is now the boss's but its list_id is still 19, and the face appears: the choice hangs
    // on list_id.
    namesake->id = boss;
    CardInfo::open(*director().nextScene(), *namesake, 100);
    EXPECT_TRUE(player.sees(player.card("19").in(popup)));
}

TEST_F(CardDetail, TheWorldBossFaceHasNoLevelAndItsNumbersHalfWayUp) {
    startAtHome();
    player.tapPicture("main-bossBN.png");
    player.until([] { return !SocktChat::share().worldBoss().bossName.empty(); }, "the boss's name");
    for (const std::string& listId : {SocktChat::share().worldBoss().bossName, std::string("19")}) {
        const bool boss = listId != "19";
        const auto card = make<Card>(listId);
        card->level = 77;
        for (const Face face : {Face::Medium, Face::Large}) {
            const Ptr<Sprite> drawn = getFrontSprite(*card, CostBadge::Shown, face);
            director().nextScene()->add(drawn, 100).centred();
            // Only the medium face, which the battle shows, makes room for the boss's picture.
            const bool moved = boss && face == Face::Medium;
            const auto* life = drawn->childByTag<Label>(CardFrontSprite::kLifeTag);
            const auto* attack = drawn->childByTag<Label>(CardFrontSprite::kAttackTag);
            ASSERT_TRUE(life && attack);
            // On a face 200 points high the life stands at 109 for the boss's medium face, and at
            // 14 for the other three combinations.
            EXPECT_FLOAT_EQ(life->y(), (moved ? 0.545f : 0.07f) * drawn->height()) << listId;
            EXPECT_FLOAT_EQ(attack->x(), (moved ? 0.076f : 0.16f) * drawn->width()) << listId;
            EXPECT_EQ(player.seesLabel("77"), !moved) << listId;
            // The next round looks for the label 77 on the screen, so this face must be gone by
            // then.
            drawn->removeFromParent();
        }
    }
}

TEST_F(CardDetail, SumsUpEitherSideOfABattle) {
    hold({1, 2}, {});
    startAtHome();
    const auto figures = [&](SummarySide side) {
        // The popup is closed again before the figures are returned, so the opponent's summary
        // does not open over the player's.
        home().add(CardInfo::create(), 100)->initEq(side, nullptr);
        std::string shown = player.picture("userinfo-bg_e.png").text();
        player.tapPicture("userinfo-bg_e.png");
        return shown;
    };
    EXPECT_THAT(figures(SummarySide::Player), testing::EndsWith("Tester|LV 30|315|4480|+ 0|+ 0"));

    enemy().name = "Warden";
    enemy().level = 7;
    enemy().maxLife = 1000;
    enemy().deck = {make<Card>("3")};
    // A text that is no number shows as + 0 in the summary, while 25 shows as + 25.
    enemy().equipmentAttack = "none";
    enemy().equipmentLife = "25";
    EXPECT_THAT(figures(SummarySide::Opponent), testing::EndsWith("Warden|LV 7|100|1370|+ 0|+ 25"));
}

}  // namespace
}  // namespace game
