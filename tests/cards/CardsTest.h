// What the tests of the card screens share: a player with known cards, and the ways to the screens.
#pragma once

#include <algorithm>
#include <map>

#include "Classes/foundation/ui/CardRow.h"
#include "realm/core/World.h"
#include "tests/hub/HubTest.h"
#include "tests/support/Greetings.h"

namespace game {

class CardsTest : public HubTest {
protected:
    using Kinds = std::vector<int>;

    struct Held {
        Held(int kind, int level = 0, bool reborn = false) : kind(kind), level(level), reborn(reborn) {}

        int kind;
        int level;
        bool reborn;
    };

    // Catalogue ids 1 to 8 have one star, 9 to 18 two, 19 to 25 three, 31 to 39 four and 40 to 45 five.
    static constexpr int kExperienceCard = 151;
    static constexpr int kGreatExperienceCard = 155;
    static constexpr int kGold = 50000;

    /// Replaces all the player's cards, and gives him kGold.
    void hold(const std::vector<Held>& deck, const std::vector<Held>& bag) {
        arrange([&](realm::Player& me) {
            const auto add = [&](const Held& held) -> realm::Card& {
                realm::Card& card = me.addCard(realm::makeCard(me.world.catalogue, held.kind, held.level, held.reborn));
                ids[held.kind] = std::to_string(card.id);
                return card;
            };
            me.cards.clear();
            int slot = 0;
            for (const Held& held : deck) add(held).deckSlot = ++slot;
            for (const Held& held : bag) add(held);
            me.setBalance(realm::Currency::Gold, kGold);
        });
    }

    /// From home, through the card menu's row with this caption.
    void open(std::string_view rowKey) {
        tapRow("cards-03");
        player.tapText(rowKey);
        player.wait(0.4);
    }

    support::Query face(int kind) { return player.picture(format("cards-{:03}-m.png", kind)); }
    support::Query icon(int kind) { return player.picture(format("cards-{:03}_s.png", kind)); }

    /// Lifts the card straight up or down first, so that its row does not scroll, and drops it there.
    void carry(const support::Spot& card, const support::Spot& place) {
        const Point from = card.point();
        player.press(from);
        player.moveTo(from + Point(0, place.point().y > from.y ? 24 : -24));
        player.moveTo(place);
        player.release();
        player.wait(0.25);
    }

    /// Opens the filter, taps these captions and confirms.
    void filter(std::initializer_list<const char*> keys) {
        tapRow("filter-10");
        for (const char* key : keys) player.tap(player.text(key).in(player.ofClass("CardSelect")));
        player.tapText("L_define");
        player.wait(0.3);
    }

    static Kinds kindsOf(const CardList& cards) {
        Kinds kinds;
        for (const Card* card : cards) kinds.push_back(toInt(card->list_id));
        return kinds;
    }
    /// What the lowest row of cards holds, in sight or not.
    Kinds strip() { return kindsOf(dynamic_cast<CardRow&>(player.the<CardRow>().nth(-1).node()).cards()); }

    /// A friend's card takes the place of an own one, as after borrowing.
    void borrow(int friendKind, int ownKind) {
        hero().borrowCard(make<Card>(std::to_string(friendKind)), *hero().findCard(ids[ownKind]));
    }

    /// Logs in anew, and expects the same gold and cards as the game held.
    void expectRealmAgrees() {
        const std::vector<std::string> held = holdings();
        player.restart();
        player.logIn();
        support::closeGreetings(player);
        EXPECT_EQ(held, holdings());
    }

    static std::vector<std::string> holdings() {
        std::vector<std::string> lines{format("gold {}", hero().gold)};
        const auto describe = [&lines](std::string_view place, const Card& card) {
            lines.push_back(format("{}: #{} kind {} level {}+{} born {} {}/{} ({}/{}) fed {}", place, card.id,
                                   card.list_id, card.level, card.exp, card.born, card.atk, card.hp, card.orgAttack,
                                   card.orgLife, card.EFexp));
        };
        for (int slot = 0; const Card* card : hero().deck) describe(format("deck {}", ++slot), *card);
        for (const Card* card : hero().bag) describe("bag", *card);
        for (const Card* card : hero().experienceCards) describe("experience", *card);
        std::ranges::sort(lines);
        return lines;
    }

    /// The instance id of the last card of each kind that `hold` gave.
    std::map<int, std::string> ids;
};

}  // namespace game
