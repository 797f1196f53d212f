/*
 * Gets a player out of whatever is showing by tapping and then comparing outlines. screenOutline
 * boils the layers in sight down to a string of their type names, and both changeTheScreen and
 * findWayHome take a tap to have worked once that string differs from the one noted before. Both
 * run a bounded number of rounds, let game time pass between them and throw Stuck when the rounds
 * are used up.
 */
#include "tests/faults/WayOut.h"

#include <set>

#include "Classes/battle/scene/GameLayer.h"
#include "Classes/foundation/ui/MessageBox.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/TableView.h"
#include "tests/support/PointingHand.h"

namespace support {

using namespace engine;

namespace {

constexpr int kRounds = 60;
/// In seconds. A whole battle may lie on the way.
constexpr int kLongestWayHome = 600;

void tapIfSeen(Player& player, const Query& query) {
    if (player.sees(query)) player.tap(query);
}

/// Rows of the frame bar may lie below the screen's edge.
void tapBarRow(Player& player, std::string_view picture) {
    // The wheel turns at most eight times and stops as soon as the picture shows. A bar without
    // that row costs the eight turns and ends without a tap.
    const Query column = player.ofClass("TableView").in(player.ofClass("SceneFrameViewLayer"));
    for (int turn = 0; turn < 8 && player.sees(column) && !player.seesPicture(picture); ++turn) {
        director().touches().wheel(column.centre(), -1);
    }
    tapIfSeen(player, player.picture(picture));
}

// Seeing MainLayer with its button is not enough: the button must also answer, so it is tapped and
// the menu's text looked for. A true result leaves the card menu open.
bool opensCardMenuFromHome(Player& player) {
    if (!player.sees(player.ofClass("MainLayer")) || !player.seesPicture("MBN-cards-03.png")) return false;
    player.tapPicture("MBN-cards-03.png");
    return player.seesText("L_kpbj");
}

}  // namespace

std::vector<Node*> backToFront(const Query& query) {
    std::vector<Node*> nodes;
    // The condition notes each node and then refuses it, so find settles on none and goes through
    // them all.
    query.where([&nodes](Node& node) { return nodes.push_back(&node), false; }).find();
    return nodes;
}

Query listRows() {
    return Query("a row of a list", [](Node& node) {
        // Rows hang in a container that is itself the table's child, hence the look at the
        // grandparent.
        const Node* container = node.parent();
        return container && dynamic_cast<const TableView*>(container->parent());
    });
}

std::string screenOutline() {
    // The set sorts the names and drops duplicates, so neither a second layer of the same class
    // nor another drawing order alters the outline.
    std::set<std::string_view> kinds;
    for (const Node* node : nodesInSight()) {
        if (dynamic_cast<const Layer*>(node)) kinds.insert(typeid(*node).name());
    }
    std::string outline;
    for (const std::string_view kind : kinds) outline += kind;
    return outline;
}

void hurryBattle(Player& player) {
    const game::GameLayer* battle = game::GameLayer::showLayer();
    if (!battle || !battle->awaitsPlayer() || player.sees<game::MessageBox>()) return;
    const Query skip = player.text("L_szsj");
    // The tap goes to L_szsj only while that is both seen and enabled, otherwise to L_zdzd, and
    // nowhere if that is not in sight either.
    tapIfSeen(player, player.sees(skip) && skip.enabled() ? skip : player.text("L_zdzd"));
}

void changeTheScreen(Player& player) {
    const std::string before = screenOutline();
    const auto changesAt = [&](Point point) {
        player.tap(point);
        return screenOutline() != before;
    };
    for (int round = 0; round < kRounds; ++round) {
        for (const Query& query : {player.the<MenuItem>(), listRows()}) {
            // The count is taken anew at each step, since a tap may add or remove matches without
            // altering the outline.
            for (int index = 0; index < query.count(); ++index) {
                if (changesAt(query.nth(index).centre())) return;
                // A lesson may wait for a drag from a tab that has only now been chosen again.
                if (seesHand(player)) imitate(player, watchHand(player));
                if (screenOutline() != before) return;
            }
        }
        // Each round lays its grid a little further on.
        const float shift = static_cast<float>(round % 10) / 50;
        for (int cell = 0; cell < 25; ++cell) {
            // The points lie a fifth of the screen apart. In round 3 the shift is 0.06, so cell 7,
            // in column 2 and row 1, is tapped at (0.46, 0.26). The shift grows to 0.18 and starts
            // again from 0 in round 10.
            const int column = cell % 5;
            const int row = cell / 5;
            if (changesAt(director().visibleArea().at(0.2f * column + shift, 0.2f * row + shift))) return;
        }
        // A screen that moves on by itself gets five seconds a round, 300 in all before the player
        // counts as stuck.
        player.skip(5);
        if (screenOutline() != before) return;
    }
    throw Stuck("nothing can be done any more");
}

void findWayHome(Player& player) {
    // Closing comes before confirming, which an empty form would refuse for ever. The arena's chests come last: its
    // result lets the player go only once he has opened the ones that he won.
    const Query exits[] = {player.text("L_qx"),           player.picture("*closeBN.png"),
                           player.text("L_define"),       player.picture("bonus-LongxBN.png"),
                           player.picture("Cback01.png"), player.picture("login-startBN.png"),
                           player.text("L_back"),         player.picture("Spvp-box.png")};
    for (int second = 0; second < kLongestWayHome; ++second) {
        if (director().hasEnded()) player.restart();
        if (opensCardMenuFromHome(player)) return;

        const std::string before = screenOutline();
        // Only the first exit that alters the outline is used in a round, because the rest of the
        // list was meant for the screen that has just gone. Exits whose tap changes nothing are
        // passed over.
        for (const Query& exit : exits) {
            tapIfSeen(player, exit);
            if (screenOutline() != before) break;
        }
        // The last resorts, the bar's row and then a tap at the middle of the left edge, are tried
        // only while the outline is still the old one.
        if (screenOutline() == before) tapBarRow(player, "MBN-back-14.png");
        if (screenOutline() == before) player.tap(director().visibleArea().at(0.02f, 0.5f));
        hurryBattle(player);
        player.skip(1);
    }
    throw Stuck("there is no way home");
}

}  // namespace support
