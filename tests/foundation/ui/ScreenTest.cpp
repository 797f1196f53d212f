/*
 * Plays taps and server replies on a small screen and checks what the player then sees, from
 * message boxes and failed replies to card faces, equipment tiles and broadcast lines. SetUp
 * starts a game at home and puts up a Probe, whose counters record taps, open boxes and reply
 * codes. takesTaps() tells whether something lies over the probe's button, and answer() queues a
 * reply before it sends the request that fetches it.
 */
#include "Classes/foundation/ui/Screen.h"

#include "Classes/account/login/LoginScene.h"
#include "Classes/foundation/model/Items.h"
#include "Classes/foundation/ui/AlterBoxCallBack.h"
#include "Classes/foundation/ui/CardSprites.h"
#include "Classes/foundation/ui/CommaNumber.h"
#include "Classes/foundation/ui/CutomWaitingView.h"
#include "tests/support/GameTest.h"

namespace {

using namespace game;

/// A screen with one button, which counts what happens to it.
class Probe : public Screen {
public:
    Probe() {
        addMenu(*this).add(button("UnitImage.png", [this] { ++taps; })).at(200, 100);
    }

    void request(const ReplyRules& rules = {}) {
        post(
            endpoint::kGiftBox, "a=1", [this](const Reply& reply) { codes.push_back(reply.code()); }, rules);
    }

    int taps = 0;
    // Goes up and down with the two hooks below, so 0 after a test means that each box opened was
    // also reported closed.
    int openBoxes = 0;
    std::vector<int> codes;

private:
    void boxOpened() override { ++openBoxes; }
    void boxClosed() override { --openBoxes; }
};

class Screens : public support::GameTest {
protected:
    void SetUp() override {
        startAtHome();
        showProbe();
    }

    void showProbe() {
        const auto screen = make<Probe>();
        probe = screen;
        director().replaceScene(sceneOf(screen));
        player.settle();
    }

    // Really taps, so it has side effects: the tap may press the button or close what covers it.
    bool takesTaps() {
        const int before = probe->taps;
        player.tapPicture("UnitImage.png");
        return probe->taps > before;
    }

    void answer(const char* body, const ReplyRules& rules = {}) {
        realm.answerNext("giftbox.php", body);
        probe->request(rules);
        player.settle();
    }

    // Weak, so that the fixture does not keep a screen alive after its scene is replaced.
    // showProbe() points it at the new one.
    Weak<Probe> probe;
};

TEST_F(Screens, ABoxIsModalAndAnswersOnce) {
    std::string answers;
    const Question question{.message = "?", .yes = [&] { answers += "y"; }, .no = [&] { answers += "n"; }};
    probe->ask(question);
    EXPECT_FALSE(takesTaps());
    player.tapText("L_define");
    probe->ask(question);
    player.tapText("L_qx");
    // The second box is opened from the closing callback of the first, so it takes two taps to
    // reach the "t".
    probe->tell("!", [&] { probe->tell("again", [&] { answers += "t"; }); });
    player.tapText("L_define");
    player.tapText("L_define");
    EXPECT_EQ(answers, "ynt");
    EXPECT_EQ(probe->openBoxes, 0);
    EXPECT_TRUE(takesTaps());
}

TEST_F(Screens, ANewBoxReplacesTheShownOneAndTheWaitingView) {
    // A box that is replaced must go without running its callback, though it still counts as
    // closed.
    probe->tell("first", [] { FAIL(); });
    CutomWaitingView::CreateWaitingAction();
    GeneralMethod::showNotice("second");
    EXPECT_EQ(player.count(player.the<MessageBox>()), 1);
    EXPECT_FALSE(probe->hasBox());
    EXPECT_EQ(probe->openBoxes, 0);
    player.tapText("L_define");
    EXPECT_TRUE(takesTaps());
}

TEST_F(Screens, ABoxAndTheWaitingViewGoWithTheirScene) {
    probe->tell("stays behind");
    CutomWaitingView::CreateWaitingAction();
    showProbe();
    EXPECT_TRUE(takesTaps());
    CutomWaitingView::CreateWaitingAction();
    EXPECT_FALSE(takesTaps());
}

TEST_F(Screens, TheLadderWinPictureClosesOnATouchOutsideIt) {
    probe->add(AlertBox::create())->showPVPwin(probe, "1", "2");
    player.tapPicture("winpvp.png");
    EXPECT_TRUE(player.seesPicture("winpvp.png"));
    // This tap lands on the button, outside the picture: it closes the picture but does not reach
    // the button. Only the next tap does.
    EXPECT_FALSE(takesTaps());
    EXPECT_FALSE(player.seesPicture("winpvp.png"));
    EXPECT_TRUE(takesTaps());
}

TEST_F(Screens, FailedRepliesAreSentAgainUntilOneComes) {
    // Three bad replies are queued ahead of the good one: no JSON, JSON that is no object, and
    // result 3. Each brings up the notice, and confirming it sends the same body again, so the
    // screen sees only the 7.
    for (const char* body : {"<html>", "0", R"({"result":"3"})"}) realm.answerNext("giftbox.php", body);
    answer(R"({"result":"7"})", {.waitingView = false});
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(player.seesText("F_wlbgl_cs"));
        EXPECT_FALSE(takesTaps());
        player.tapText("L_define");
    }
    EXPECT_EQ(realm.lastBody("giftbox.php"), "a=1");
    EXPECT_TRUE(takesTaps());

    // Replies without a readable number are not sent again; they reach the screen as kNoCode. With
    // kOwnCodes the screen also gets 4, which under the default rules leads to the login scene, as
    // the next test shows.
    answer("null");
    answer(R"({"result":"2x"})");
    answer(R"({"result":4})", kOwnCodes);
    EXPECT_EQ(probe->codes, (std::vector{7, Reply::kNoCode, Reply::kNoCode, 4}));
}

TEST_F(Screens, ALostSessionLeadsToTheLoginScene) {
    answer(R"({"result":"1"})", kTellThenLeave);
    EXPECT_TRUE(player.seesText("s_Tips1"));
    EXPECT_FALSE(player.sees<LoginScene>());
    player.tapText("L_define");
    EXPECT_TRUE(player.sees<LoginScene>());
    EXPECT_FALSE(hero().isLoggedIn());

    // The first half ended logged out, so the second needs a new session before it can lose one.
    player.logIn();
    showProbe();
    answer(R"({"result":"4"})");
    EXPECT_TRUE(player.sees<LoginScene>());
    EXPECT_TRUE(player.seesText("s_Tips2") && player.seesText("s_Tips4"));
}

TEST_F(Screens, ACardShowsItsRebirthAndWhatIsStillLocked) {
    const auto card = make<Card>("137");
    card->skills[1] = {.id = 1, .unlockLevel = 10};
    card->level = 5;
    const auto show = [&] {
        probe->removeAllChildren();
        probe->add(getFrontSprite(*card, CostBadge::Hidden)).at(300, 300);
        probe->add(getBackSprite(*card)).at(700, 300);
    };
    show();
    EXPECT_TRUE(player.seesText("Msg_jjs"));
    EXPECT_FALSE(player.seesPicture("cards-UPBG-M.png") || player.seesPicture("card_costbg.png"));
    // The level stays at 5, below the 10 that the skill asks for, so it is born alone that removes
    // the text.
    card->born = 1;
    show();
    // Relies on show() adding the front sprite before the back one.
    CardFrontSprite::showCost(*probe->children().front());
    EXPECT_FALSE(player.seesText("Msg_jjs"));
    EXPECT_TRUE(player.seesPicture("cards-UPBG-M.png") && player.seesPicture("card_costbg.png"));
}

TEST_F(Screens, TheLoanMarkAndTheCostBadgeDependOnTheFace) {
    const auto ownCard = make<Card>("137");
    ownCard->id = "5";
    hero().borrowed = {make<Card>("7")};
    hero().borrowed.front()->id = "5";
    // The returned face belongs to the probe and is gone after the next call, which removes all
    // children.
    const auto faceOf = [&](bool replaced, Face face) {
        ownCard->re = replaced;
        probe->removeAllChildren();
        return probe->add(getFrontSprite(*ownCard, CostBadge::Hidden, face)).at(300, 300).get();
    };
    // The medium face marks only the friend's card; the large one also the own card whose place it took.
    const struct {
        bool replaced;
        Face face;
        const char* mark;
        bool marked;
    } kCases[] = {{false, Face::Medium, "friends-Cardicon-M.png", true},
                  {true, Face::Medium, "friends-Cardicon-M.png", false},
                  {true, Face::Large, "friends-Cardicon.png", true}};
    for (const auto& each : kCases) {
        Node* face = faceOf(each.replaced, each.face);
        EXPECT_EQ(player.seesPicture(each.mark), each.marked) << each.mark << " " << each.replaced;
        // A medium face keeps its hidden badge for later; a large one drawn without it has none.
        CardFrontSprite::showCost(*face);
        EXPECT_EQ(player.seesPicture("card_costbg.png"), each.face == Face::Medium) << each.mark;
    }
    // No borrowed card has this id, so even the large face stays unmarked.
    ownCard->id = "6";
    faceOf(false, Face::Large);
    EXPECT_FALSE(player.seesPicture("friends-Cardicon.png"));
}

TEST_F(Screens, AnEquipmentTileWarnsOnlyOfALevelAboveThePlayers) {
    Equipment sword("1");
    sword.level = 3;
    for (const bool tooHigh : {false, true}) {
        // The bool adds 0 or 1: a needed level equal to the player's is still white, and one above
        // it is red.
        sword.need_level = hero().level + tooHigh;
        sword.worn = !tooHigh;
        probe->removeAllChildren();
        probe->add(GeneralMethod::getEquipeSprite(sword)).centred();
        EXPECT_TRUE(player.seesLabel(sword.getequipmentname() + "(3)"));
        EXPECT_EQ(player.labelContaining(text("L_pddj") + ":")->colour(),
                  (tooHigh ? Colour{194, 1, 1} : colour::white));
        EXPECT_EQ(player.seesPicture("item-EQ.png"), sword.worn);
    }
}

TEST_F(Screens, ABroadcastsSegmentsFollowEachOtherInTheirFixedOrder) {
    const Json segments = Json::object({{"hong_1", "red"}, {"bai_1", 5}, {"str", "white "}, {"other", "x"}});
    const Node& line =
        *probe->add(CommaNumber::getChildLabel(segments, 20, {0, 30}, Align::Left, VerticalAlign::Top)).centred();
    const Node& red = player.label("red").node();
    EXPECT_EQ(red.colour(), (Colour{242, 19, 19}));
    // The white segment comes first although the object names the red one before it. The 5 is no
    // string and "other" is no known segment, so neither takes up width, and the line ends where
    // the red text does.
    EXPECT_EQ(red.x(), player.label("white ")->width());
    EXPECT_EQ(line.size(), Size(red.bounds().right(), 30));
}

}  // namespace
