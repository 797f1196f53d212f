/*
 * Drives the making screen the way a player does: a drawing is carried onto the panel, the button
 * is pressed, and what the game then holds is compared with what a fresh login brings. Belongings
 * have to be arranged before the screen is opened. The game checks gold, stones and materials
 * itself before it sends anything, so the tests that want the realm's own refusal first put the
 * two sides out of step. The last tests leave the requests aside and look at the menu during
 * lessons and at the fit of material names.
 */
#include "Classes/cards/equipment/MakingPanel.h"
#include "Classes/foundation/text/YLocalizedStringGetter.h"
#include "Classes/foundation/ui/GeneralMethod.h"
#include "engine/scene/Label.h"
#include "tests/cards/equipment/EquipmentTest.h"
#include "tests/support/Legibility.h"

namespace game {
namespace {

constexpr const char* kEndpoint = "compoundequipment_.php";

class Making : public EquipmentTest {
protected:
    void place(int index) { carry(drawingTile(index), anvil()); }
    void pressMake() { tapRow("build-07"); }
    support::Query needed(int kind) { return material(kind).in(anvil()); }
    // The same picture can stand both on the plan and in the player's own list. The last match is
    // taken as the player's, so this relies on the order in which the two are found.
    support::Query held(int kind) { return material(kind).nth(-1); }

    // Enough for one hero helm: five of kind 7, four of 8, three of 9 and two of 10.
    const std::vector<realm::Amount> heroMaterials{{7, 5}, {8, 4}, {9, 3}, {10, 2}};
};

TEST_F(Making, UsesUpTheDrawingItsMaterialsAndItsPrice) {
    startWith({.drawings = {kHelm}, .materials = {{kWood, 2}, {kLeather, 5}}});
    open("L_zzzb");
    // The empty list of materials shows what it will hold, and the plan's materials take its place.
    EXPECT_TRUE(player.seesPicture("equip-needs-none.png"));
    place(0);
    // The plan shows the price of 400 gold, and for leather one needed out of the five held.
    EXPECT_THAT(anvil().text(), testing::AllOf(testing::HasSubstr("400"), testing::HasSubstr("|1|/5")));
    EXPECT_FALSE(player.seesPicture("equip-needs-none.png"));
    // Counted before the press, so that the difference covers just the dropped attempt and its
    // resend.
    const int awardRequests = realm.requestCount("day_award_num.php");
    actOverBrokenConnection(kEndpoint, [this] { pressMake(); });

    // The request names the drawing by its instance id, not by the catalogue id that the test
    // otherwise uses.
    EXPECT_EQ(realm.lastBody(kEndpoint), format("reelid={}&DeviceID=test", drawingIds[kHelm]));
    EXPECT_EQ(realm.requestCount("day_award_num.php"), awardRequests + 2);
    EXPECT_TRUE(player.heard("Strengthen.wav"));
    EXPECT_TRUE(player.sees(piece(kHelm).in(anvil())));
    // 20,000 less 400 gold, and 5 less 1 leather. Both pieces of wood are spent, so their tile
    // goes altogether.
    EXPECT_TRUE(player.seesLabel("19,600"));
    EXPECT_TRUE(player.seesLabel("X 4"));
    EXPECT_FALSE(player.sees(material(kWood)));
    EXPECT_TRUE(player.seesPicture("equip-needs-none.png"));
    EXPECT_FALSE(player.sees<WeiBoShareView>());
    // The only drawing is used up, so a second press has nothing to make and brings a message.
    pressMake();
    acknowledge("Msg_xztz");
    expectFreshLoginAgrees();
}

TEST_F(Making, ACancelledDragLeavesTheShownDrawingSelected) {
    // There is enough here for either piece, so the one that gets made tells which drawing was
    // selected.
    startWith({.drawings = {kHelm, kSword}, .materials = {{kWood, 9}, {kLeather, 9}, {3, 9}}});
    open("L_zzzb");
    place(1);
    place(0);
    EXPECT_EQ(player.count(player.picture("equip-pick.png")), 1);
    // Let go away from the panel, so the sword's drawing is lifted but not placed.
    carry(drawingTile(1), visible().at(0.5f, 0.1f));
    pressMake();
    ASSERT_EQ(hero().equipment.size(), 1u);
    EXPECT_EQ(hero().equipment[0]->pic_id, std::to_string(kHelm));
}

TEST_F(Making, ATouchThatScrollsNeitherDragsNorOpensAPopup) {
    // Twelve drawings make the list long enough to scroll. They share one kind, so drawingIds
    // keeps just the last one's id.
    startWith({.drawings = std::vector(12, kHelm), .materials = {{kWood, 2}}});
    open("L_zzzb");
    const Point start = drawingTile(4).centre();
    player.press(start);
    // The first move goes straight up, which gives the touch to the list; moving on to the panel
    // afterwards must not turn it into a drag.
    player.moveTo(start + Point(0, 60));
    player.moveTo(anvil());
    player.release();
    EXPECT_FALSE(player.seesPicture("equip-pick.png"));
    player.drag(held(kWood), held(kWood).centre() - Point(0, 30));
    EXPECT_FALSE(shows("EqInfoLayer"));
}

TEST_F(Making, SaysWhatIsLackingBeforeItAsks) {
    // One gold short of 6,400, one stone short of 20, and no materials at all. Each press meets
    // the first lack that remains, in the order gold, stones, materials.
    startWith({.drawings = {kHeroHelm}, .gold = 6399, .stones = 19});
    open("L_zzzb");
    place(0);
    pressMake();
    acknowledge("Msg_jbbz1");
    // Raises the game's own copy only. The realm still has 6,399, which does not matter because no
    // request may leave in this test.
    ++hero().gold;
    pressMake();
    acknowledge("Msg_dzsbz1");
    ++hero().stones;
    pressMake();
    acknowledge("Msg_hcclbz");
    EXPECT_EQ(realm.requestCount(kEndpoint), 0);

    // A needed material can be looked at even when none is held: the popup counts 0 and has no
    // button to sell.
    player.tap(needed(7));
    EXPECT_TRUE(player.seesLabel("X 0"));
    EXPECT_FALSE(player.seesPicture("Eq_sell_Btn.png"));
    // With nothing to choose from, pulling the knob must still leave a 1 in the popup.
    player.drag(player.picture("sell-sBN.png"), visible().at(0.7f, 0.6f));
    EXPECT_TRUE(player.sees(player.label("1").in(player.ofClass("EqInfoLayer"))));
}

TEST_F(Making, TheRealmRefusesWhatThePlayerLacksAndKeepsTheRest) {
    startWith({.drawings = {kHeroHelm}, .materials = heroMaterials, .stones = 20});
    const auto before = belongings();
    open("L_zzzb");
    place(0);
    for (const auto& [currency, key] :
         {std::pair{realm::Currency::Gold, "Msg_sxjbbz"}, {realm::Currency::Stone, "Msg_dzsbz"}}) {
        int balance = 0;
        const realm::Currency lacking = currency;
        // Lowers the balance in the realm behind the game's back. The game still counts enough, so
        // its own check passes and the refusal has to come from the realm. The old balance is put
        // back afterwards, so that only one currency is short at a time.
        arrange([&](realm::Player& me) {
            balance = me.balance(lacking);
            me.setBalance(lacking, 1);
        });
        pressMake();
        acknowledge(key);
        arrange([&](realm::Player& me) { me.setBalance(lacking, balance); });
    }
    EXPECT_EQ(belongings(), before);

    // The panel does not learn of a sale.
    player.tap(held(10));
    player.tapPicture("Eq_sell_Btn.png");
    EXPECT_EQ(hero().gold, kGold + 240);
    // The plan still counts what was just sold, so the press goes out and is answered with
    // Msg_clbz, where the game's own check says Msg_hcclbz.
    pressMake();
    acknowledge("Msg_clbz");
    expectFreshLoginAgrees();
}

TEST_F(Making, ClosesThePopupOfAMaterialThatItUsesUp) {
    // Exactly what one helm takes, so making it empties the stack whose popup is open.
    startWith({.drawings = {kHelm}, .materials = {{kWood, 2}, {kLeather, 1}}});
    open("L_zzzb");
    place(0);
    player.tap(held(kWood));
    ASSERT_TRUE(player.seesPicture("Eq_sell_Btn.png"));
    pressMake();
    EXPECT_FALSE(shows("EqInfoLayer"));
    EXPECT_TRUE(hero().materials.empty());
}

TEST_F(Making, OffersToShareAFinePiece) {
    // The drawing is for a hero helm because the share view is kept for finer pieces: the first
    // test expects none after a plain helm.
    startWith({.pieces = {{kHelm}}, .drawings = {kHeroHelm}, .materials = heroMaterials, .stones = 25});
    open("L_zzzb");
    place(0);
    pressMake();
    EXPECT_TRUE(player.sees<WeiBoShareView>());
    EXPECT_TRUE(hero().shareAward);
    player.tap(player.picture("main-HUO-closeBN.png").in(player.the<WeiBoShareView>()));
    EXPECT_FALSE(player.sees<WeiBoShareView>());
    expectFreshLoginAgrees();
}

// Takes the tutorial's place as owner of the equipment layer and writes down the steps reported to
// it, in their order.
class Lesson : public Ref, public EquipmentLayerDeleta {
public:
    void EquipLayer_HlepBack(TutorialStep step) override { steps.push_back(step); }

    std::vector<TutorialStep> steps;
};

TEST_F(Making, ReportsTheStepsOfItsLesson) {
    startWith({.drawings = {kHelm}, .materials = {{kWood, 2}, {kLeather, 1}}, .level = 7});
    open("L_zzzb");
    const auto lesson = make<Lesson>();
    // The listener has to be in place before the drawing is, or the first report would be missed.
    player.until<EquipmentLayer>().setOwner(lesson);
    tutorial::mark(tutorial::kEquipmentMaking, false);

    // What the tutorial's hands would ask for: the drawing onto the panel, then a look at a material that it needs.
    place(0);
    player.tap(material(kWood).nth(0));
    closePopup();
    player.tap(held(kWood));
    // Elsewhere a tap on a held stack brings the button to sell. Here the player has just enough
    // for one helm, so a sale would leave the lesson without its materials.
    EXPECT_FALSE(player.seesPicture("Eq_sell_Btn.png"));
    pressMake();
    player.wait(2.2);
    using enum TutorialStep;
    // Both order and number are checked, so a step that is reported twice fails as well.
    EXPECT_THAT(lesson->steps, testing::ElementsAre(InspectMaterial, None, MakeEquipment, None, LeaveMaking));
}

TEST_F(Making, TheMenuOffersOnlyTheScreenOfALessonThatIsDue) {
    startWith({});
    // Opens the menu at the given level and joins the captions of its enabled buttons. They come
    // in the order of the list below, whatever their places on the screen, and the expected
    // strings follow that order.
    const auto offered = [this](int level) {
        hero().level = level;
        navigator().addEqMenuLayer();
        player.settle();
        std::string keys;
        for (const char* key : {"L_cdzb", "L_qhzb", "L_zzzb", "L_zbcs"}) {
            if (player.text(key).enabled()) keys += key;
        }
        return keys;
    };
    tutorial::mark(tutorial::kEquipmentUpgrade, false);
    tutorial::mark(tutorial::kEquipmentMaking, false);
    EXPECT_EQ(offered(4), "L_cdzb");
    // Both lessons are still undone here, yet all four screens are open. At level 7 the same marks
    // leave just the making screen.
    EXPECT_EQ(offered(5), "L_cdzbL_qhzbL_zzzbL_zbcs");
    EXPECT_EQ(offered(7), "L_zzzb");
}

TEST_F(Making, EveryMaterialsNameStandsWholeOnItsTilesInEveryLanguageAndFrame) {
    using enum Language;
    constexpr int kMaterials = 12;  // All that the catalogue holds.
    // Looks among the tile's direct children only. The label it returns belongs to the tile, so
    // the tile has to outlive the reference; a tile without the name ends the test with an
    // exception.
    const auto nameOn = [](const Node& tile, const std::string& name) -> const Label& {
        for (const Ptr<Node>& child : tile.children()) {
            const auto* label = dynamic_cast<const Label*>(child.get());
            if (label && label->text() == name) return *label;
        }
        throw std::runtime_error(name + " is not on its tile");
    };
    inEachFrame([&] {
        startAtHome();
        for (const Language language : {English, SimplifiedChinese, TraditionalChinese, German, Russian}) {
            YLocalizedStringGetter& texts = YLocalizedStringGetter::share();
            texts.chooseLanguage(language);
            texts.setCardYLocalized();
            for (int kind = 1; kind <= kMaterials; ++kind) {
                const Material material(std::to_string(kind));
                const std::string name = material.getmaNmae();
                SCOPED_TRACE(name);
                ASSERT_FALSE(name.empty());

                // The making panel fits the name to its tile, which may shrink it only a little.
                DrawingData drawing(std::to_string(kHelm));
                // The drawing is left with this one material, so the plan's first tile is sure to
                // be the one under test.
                drawing.materials = {{{material.pic_id, 1}}};
                MakingPanel panel;
                panel.showDrawing(drawing);
                const Label& needed = nameOn(*panel.needs().container()->children().at(0), name);
                EXPECT_GE(needed.style().size, needed.givenSize() * (1 - support::kLargestShrink));

                // The player's own tiles wrap it, so a name that is too wide breaks onto the count below it.
                const Ptr<Sprite> held = GeneralMethod::getMaterialSprite(material);
                const Label& label = nameOn(*held, name);
                // Text of size 20, for example, must stay less than 40 high, which a second line
                // would exceed.
                EXPECT_LT(label.linesBounds().height(), 2 * label.style().size) << "on two lines";
            }
        }
    });
}

}  // namespace
}  // namespace game
