/*
 * Splits the list of ranked players into pages, with a tab for each and a table for the chosen
 * one. create() builds the tabs first, because initGroupBt() places the table by them and marks
 * the chosen tab. Each change of page replaces the whole table, whose rows are made from entries_
 * as the table asks for them. Pressing a player's picture looks that player up and hands the
 * record to the scene.
 */
#include "Classes/arena/season/ArenaRankLayer.h"

#include <algorithm>

#include "Classes/arena/common/PvpWidgets.h"
#include "Classes/arena/hall/PvPScene.h"
#include "Classes/foundation/ui/EdgeFade.h"
#include "engine/widgets/TableView.h"

namespace game {
namespace {

// Five pages of twenty reach rank 100; entries beyond that stay in the list but no tab leads to
// them.
constexpr int kPages = 5;
constexpr int kPageSize = 20;
constexpr const char* kRowPicture = "Spvp-RANKBG.png";

Weak<ArenaRankLayer> published;

// Counts the limits that the rank has passed. Rank 1 gets picture 01, ranks 2 to 10 get 02, and
// rank 12 has passed 1 and 10, so it gets 03; beyond 50 it is 05.
std::string medalOf(int rank) {
    constexpr int kLastRanks[] = {1, 10, 25, 50};
    return format("Spvp-Rankicon{:02}.png",
                  1 + std::ranges::count_if(kLastRanks, [rank](int last) { return rank > last; }));
}

}  // namespace

std::vector<RankInfo> RankInfo::listFrom(const Json& players) {
    std::vector<RankInfo> entries;
    for (const Json& player : players.items()) {
        // The rank is the place in the reply, not a field of it: the list's size before the entry
        // goes in, plus 1, so the first player gets 1.
        entries.push_back({player["playerRankScore"].toInt(), player["playerHeadPic"].toString(),
                           player["playerId"].toString(), player["playerName"].toString(),
                           player["playerLevel"].toString(), static_cast<int>(entries.size()) + 1});
    }
    return entries;
}

Ptr<ArenaRankLayer> ArenaRankLayer::create(std::vector<RankInfo> entries, int ownRank) {
    auto layer = make<ArenaRankLayer>(std::move(entries));
    published = layer;
    layer->initTableFilter();
    // Ranks start at 1, hence the subtraction: rank 20 gives 19 / 20 = 0, the first page, and rank
    // 21 the second. A rank of 0 or above 100 opens the first page.
    layer->initGroupBt(ownRank > 0 && ownRank <= kPages * kPageSize ? (ownRank - 1) / kPageSize : 0);
    return layer;
}

ArenaRankLayer* ArenaRankLayer::shareArenaRankLayer() { return published; }

void ArenaRankLayer::initTableFilter() {
    tabs_ = &addMenu(*this, 10, kListPriority);
    tabs_->setPosition(visible().at(0.55f, 0.8f));
    for (int page = 0; page < kPages; ++page) {
        const auto tab =
            rankingTab(text("P_q") + std::to_string((page + 1) * kPageSize), [this, page] { initGroupBt(page); });
        // Centres the row of tabs on the menu: the five pages stand at -2, -1, 0, 1 and 2 steps
        // from its middle.
        tabs_->add(tab, 0, page).at((page - (kPages - 1) / 2.0) * (tab->width() + 0.01f * visible().width()), 0);
    }
}

void ArenaRankLayer::initGroupBt(int page) {
    const int first = page * kPageSize;
    const Size row = pictureSize(kRowPicture);
    TableView::Source source{
        .cellSize = {row.width, row.height + 0.01f * visible().height()},
        .count = [this, first] { return std::clamp(static_cast<int>(entries_.size()) - first, 0, kPageSize); },
        .fill = [this, first](Node& cell, int index) { cell.add(initRankData(entries_[first + index])).anchor(0, 0); },
    };
    // The table reaches from the bottom of the view up to the lower edge of the tabs.
    const Size view{row.width, tabs_->y() - pictureSize("pvp-bn01.png").height / 2};
    dismiss(table_);
    const auto table = make<TableView>(view, std::move(source));
    EdgeFade::on(*table, EdgeFade::kOnHall);
    table_ = add(table).at(tabs_->x() - row.width / 2, visible().bottom());
    chooseTab(*tabs_, page);
}

Ptr<Sprite> ArenaRankLayer::initRankData(const RankInfo& entry) {
    using colour::rowGold;
    auto row = sprite(kRowPicture);
    addMenu(*row, 0, kListPriority)
        .add(rowButton(entry.playerHeadPic, [this, id = entry.playerId] { showUserInfo(id); }))
        .atFraction(0.14f, 0.5f)
        .scale(0.57f);
    row->add(fitted(boldLabel(entry.playerName, 14, rowGold), 0.4f * row->width()))
        .anchor(0, 0.5f)
        .atFraction(0.27f, 0.68f);
    row->add(boldLabel("Lv " + entry.playerLevel, 14)).anchor(1, 0.5f).atFraction(0.78f, 0.68f);
    row->add(sprite(medalOf(entry.rank))).atFraction(0.33f, 0.31f);
    row->add(boldLabel(text("L_pm"), 14)).atFraction(0.9f, 0.75f);
    row->add(boldLabel(std::to_string(entry.rank), 23, rowGold)).atFraction(0.9f, 0.52f);
    row->add(boldLabel(text("P_rank"), 14, rowGold)).atFraction(0.49f, 0.3f);
    row->add(boldLabel(std::to_string(entry.playerRankScore), 14)).atFraction(0.68f, 0.3f);
    return row;
}

void ArenaRankLayer::showUserInfo(const std::string& userId) {
    // The id is copied for the reply, which may come after the caller's string is gone.
    lookUpPlayer(*this, userId,
                 [userId](const Json& record) { PvPScene::sharePvPScene()->AddUserInfoLayer(record, userId); });
}

}  // namespace game
