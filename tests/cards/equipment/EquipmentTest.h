// What the tests of the equipment screens share: a player with known belongings, and the ways to the screens.
#pragma once

#include <map>

#include "tests/hub/HubTest.h"

namespace game {

class EquipmentTest : public HubTest {
protected:
    // Catalogue ids. A drawing has the id of the piece that it makes.
    static constexpr int kHelm = 1;         // 18 life, 2 more a level. Made of 2 wood, 1 leather and 400 gold.
    static constexpr int kSword = 4;        // 12 attack, 1 more a level.
    static constexpr int kGuardHelm = 7;    // 36 life, from level 10.
    static constexpr int kHeroHelm = 19;    // From level 30. Made of materials 7 to 10, 6,400 gold and 20 stones.
    static constexpr int kDragonHelm = 25;  // From level 40.
    static constexpr int kWood = 1;
    static constexpr int kLeather = 2;
    static constexpr int kGold = 20000;

    struct Piece {
        int kind;
        int level = 0;
        bool worn = false;
    };
    struct Belongings {
        std::vector<Piece> pieces{};
        std::vector<int> drawings{};
        std::vector<realm::Amount> materials{};
        int gold = kGold;
        int stones = 0;
        int level = kReadyLevel;
    };

    void startWith(const Belongings& held) {
        arrange([&](realm::Player& me) {
            me.equipment.clear();
            me.drawings.clear();
            me.materials.clear();
            for (const Piece& piece : held.pieces) {
                realm::Equipment& added = me.addEquipment(piece.kind);
                added.level = piece.level;
                added.worn = piece.worn;
                pieceIds[piece.kind] = added.id;
            }
            for (const int kind : held.drawings) drawingIds[kind] = me.addDrawing(kind).id;
            for (const realm::Amount amount : held.materials) me.addMaterial(amount);
            me.setBalance(realm::Currency::Gold, held.gold);
            me.setBalance(realm::Currency::Stone, held.stones);
        });
        startAtLevel(held.level);
    }

    /// From home, through the equipment menu's button with this caption.
    void open(std::string_view captionKey) {
        tapRow("equip-01");
        player.tapText(captionKey);
        player.wait(0.4);
    }

    support::Query piece(int kind) { return player.picture(format("equipment-{}.png", kind)); }
    support::Query tile(int kind) { return player.picture("item-textBG.png").with(piece(kind)); }
    support::Query drawingTile(int index) { return player.picture("item-textBG.png").nth(index); }
    support::Query material(int kind) { return player.picture(format("martial-{}.png", kind)); }
    support::Query figure() { return player.picture("equip-player.png"); }
    support::Query anvil() { return player.picture("equip-PUBG.png"); }

    /// Lifts the thing to the left first, so that its list does not scroll, and drops it there.
    void carry(const support::Spot& thing, const support::Spot& place) {
        player.press(thing);
        player.moveTo(thing.point() - Point(48, 0));
        player.moveTo(place);
        player.release();
    }

    void closePopup() { player.tap(visible().at(0.03f, 0.5f)); }

    static std::vector<std::string> belongings() {
        std::vector<std::string> lines{format("gold {} stones {}", hero().gold, hero().stones)};
        for (const Equipment* p : hero().equipment) {
            lines.push_back(format("piece #{} kind {} level {} {}/{} worn {}/{} up {} sale {}", p->id, p->pic_id,
                                   p->level, p->atk, p->hp, p->worn, p->savedWorn, p->upGold, p->saleGold));
        }
        for (const DrawingData* d : hero().drawings) lines.push_back(format("drawing #{} kind {}", d->id, d->pic_id));
        for (const Material* m : hero().materials) lines.push_back(format("material #{} x{}", m->id, m->num));
        for (const CardList* cards : {&hero().deck, &hero().bag}) {
            for (const Card* c : *cards) {
                lines.push_back(format("card #{} {}/{} ({}/{})", c->id, c->atk, c->hp, c->orgAttack, c->orgLife));
            }
        }
        return lines;
    }

    /// Logs in anew, and expects all that the game held.
    void expectFreshLoginAgrees() {
        const std::vector<std::string> held = belongings();
        player.restart();
        player.logIn();
        EXPECT_EQ(held, belongings());
    }

    /// Scripts each refusal in turn, acts, and expects its message and no change.
    void expectRefusalsCostNothing(std::string_view endpoint, const std::map<int, const char*>& messages,
                                   const Callback& act) {
        const std::vector<std::string> before = belongings();
        for (const auto& [code, key] : messages) {
            realm.answerNext(endpoint, format(R"({{"result":"{}"}})", code));
            act();
            acknowledge(key);
            EXPECT_EQ(belongings(), before) << code;
        }
    }

    /// Breaks the connection, acts, expects no change, and then lets the retry box send again.
    void actOverBrokenConnection(std::string_view endpoint, const Callback& act) {
        const std::vector<std::string> before = belongings();
        realm.dropNext(endpoint);
        act();
        EXPECT_TRUE(shows("AlterBoxCallBack")) << player.screen();
        EXPECT_EQ(belongings(), before);
        player.tapText("L_define");
    }

    /// Instance ids by catalogue id.
    std::map<int, realm::Id> pieceIds;
    std::map<int, realm::Id> drawingIds;
};

}  // namespace game
