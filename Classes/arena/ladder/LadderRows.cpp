/*
 * Builds the rows of the ladder's tables from the server's player records. A common row carries
 * the head, names, level, rank and record of fights; initDareData adds a challenge button to it,
 * and initRankData a medal for the first places. The callbacks go through rowButton, so a drag
 * that starts on a button does not set them off.
 */
#include "Classes/arena/ladder/LadderRows.h"

#include "Classes/arena/common/PvpWidgets.h"

namespace game {
namespace {

constexpr int kMedals = 3;

Ptr<Sprite> playerRow(const Json& player, Callback headTapped) {
    using colour::rowGold;
    auto row = sprite(kLadderRowPicture);
    const float width = row->width();
    addMenu(*row, 0, kListPriority)
        .add(rowButton(player["pic"].toString(), std::move(headTapped)))
        .atFraction(0.12f, 0.5f)
        .scale(0.69f);

    const auto addName = [&](const char* member, Colour tint, float x) {
        // Names are fitted to 21% of the row's width, since the title starts at 0.45, only 0.22
        // after the nickname.
        row->add(fitted(boldLabel(player[member].toString(), 14, tint), 0.21f * width))
            .anchor(0, 0.5f)
            .atFraction(x, 0.69f);
    };
    const int band = bandOfRank(player["rank"].toInt());
    addName("nickname", rowGold, 0.23f);
    // kNoBand is tested before the table is indexed; a player without a band gets a black title.
    addName("title", band == kNoBand ? colour::black : kRankBands[band].titleColour, 0.45f);
    row->add(boldLabel("Lv" + player["level"].toString(), 12)).anchor(1, 0.5f).atFraction(0.67f, 0.5f);

    const Label& caption = *row->add(boldLabel(text("P_pw"), 14)).atFraction(0.74f, 0.74f);
    const auto rank = boldLabel(player["rank"].toString(), 18, rowGold);
    row->add(rank).at(caption.x(), caption.y() - rank->height());

    Label& fights = *row->add(boldLabel(text("P_zdcs"), 12, rowGold)).anchor(0, 0.5f).atFraction(0.3f, 0.35f);
    addAfter(fights, boldLabel(player["total"].toString(), 14, rowGold), 0.01f * width);
    Label& rate = *row->add(boldLabel(text("L_sl"), 12, rowGold)).anchor(0, 0.5f).atFraction(0.3f, 0.23f);
    addAfter(rate, boldLabel(winRate(player), 14, rowGold));
    return row;
}

}  // namespace

int bandOfRank(int rank) {
    for (int band = 0; rank > 0 && band < std::ssize(kRankBands); ++band) {
        // The first band that reaches the rank wins, so the bands must stand in ascending order of
        // lastRank. With limits of 10 and 50, rank 30 gives band 1. A rank of 0 or less has no
        // band.
        if (rank <= kRankBands[band].lastRank) return band;
    }
    return kNoBand;
}

std::string winRate(const Json& record) {
    const int fights = record["total"].toInt();
    // 3 wins in 4 fights give 75%. A player without fights gets 0%, which avoids dividing by zero.
    return format("{:.0f}%", fights > 0 ? 100.0 * record["win"].toInt() / fights : 0.0);
}

Ptr<Sprite> initDareData(const Json& player, Callback headTapped, Callback challenged) {
    auto row = playerRow(player, std::move(headTapped));
    MenuItem& item =
        *addMenu(*row, 0, kListPriority).add(rowButton("pvp-Fbn.png", std::move(challenged))).atFraction(0.89f, 0.52f);

    const bool revenge = player["revenge"].toInt() == 1;
    // Makes the caption for both looks of the button, so the normal and the pressed one carry the
    // same words and differ in tint.
    const auto captioned = [revenge](Ptr<Sprite> look, Colour tint) {
        addCaption(*look, boldLabel(text(revenge ? "P_fc" : "P_tz"), {24, 20}, tint)).atFraction(0.5f, 0.27f);
        return look;
    };
    item.setNormal(captioned(sprite("pvp-Fbn.png"), revenge ? colour::red : colour::darkYellow));
    item.setPressed(captioned(tinted("pvp-Fbn.png"), colour::pressed));
    return row;
}

Ptr<Sprite> initRankData(const Json& player, int index, Callback headTapped) {
    auto row = playerRow(player, std::move(headTapped));
    // The medal follows the position in the list, not the rank in the record: index 0 takes
    // Srank-01.png, index 2 takes Srank-03.png, and index 3 gets none.
    if (index < kMedals) row->add(sprite(format("Srank-{:02}.png", index + 1))).at(-50, 55);
    return row;
}

}  // namespace game
