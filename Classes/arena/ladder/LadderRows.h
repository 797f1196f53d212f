// The ladder's rank bands, and the row that shows a player in its lists.
#pragma once

#include <array>
#include <string>

#include "Classes/foundation/ui/Widgets.h"

namespace game {

struct RankBand {
    int lastRank;
    const char* captionKey;
    Colour titleColour;
};

inline constexpr std::array<RankBand, 6> kRankBands{{
    {20, "P_zs", {201, 187, 152}},
    {50, "P_bj", {135, 29, 217}},
    {100, "P_hj", {28, 119, 242}},
    {200, "P_by", {16, 200, 29}},
    {500, "P_qt", {237, 237, 237}},
    {1000, "P_ht", {103, 103, 103}},
}};
inline constexpr int kNoBand = -1;
inline constexpr const char* kLadderRowPicture = "pvp-userBG.png";

/// The index into kRankBands, or kNoBand.
int bandOfRank(int rank);
/// "67%", from a record's "win" and "total".
std::string winRate(const Json& record);

/// A row of the opponent list.
Ptr<Sprite> initDareData(const Json& player, Callback headTapped, Callback challenged);
/// Row `index` of a top list; the first three carry medals.
Ptr<Sprite> initRankData(const Json& player, int index, Callback headTapped);

}  // namespace game
