// The season's ranking, in five pages of twenty players, over the arena screen.
#pragma once

#include <string>
#include <vector>

#include "Classes/foundation/ui/Screen.h"

namespace game {

struct RankInfo {
    int playerRankScore = 0;
    std::string playerHeadPic;
    std::string playerId;
    std::string playerName;
    std::string playerLevel;
    int rank = 0;

    /// From "playerInfoArray", which is in order of rank.
    static std::vector<RankInfo> listFrom(const Json& players);
};

class ArenaRankLayer : public Layer {
public:
    /// It opens on the page that holds `ownRank`.
    static Ptr<ArenaRankLayer> create(std::vector<RankInfo> entries, int ownRank);
    /// The live one, or null.
    static ArenaRankLayer* shareArenaRankLayer();

    explicit ArenaRankLayer(std::vector<RankInfo> entries) : entries_(std::move(entries)) {}

private:
    void initTableFilter();
    void initGroupBt(int page);
    Ptr<Sprite> initRankData(const RankInfo& entry);
    void showUserInfo(const std::string& userId);

    std::vector<RankInfo> entries_;
    Weak<Menu> tabs_;
    Weak<Node> table_;
};

}  // namespace game
