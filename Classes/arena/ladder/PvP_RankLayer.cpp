// What the ladder shows: the standing, the cooldown, the opponent list and the top lists.
#include "Classes/arena/ladder/PvP_RankLayer.h"

#include <algorithm>

#include "Classes/arena/common/PvpWidgets.h"
#include "Classes/arena/ladder/FightingRecordLayer.h"
#include "Classes/arena/ladder/LadderRows.h"
#include "Classes/foundation/ui/EdgeFade.h"
#include "Classes/foundation/ui/TopBar.h"
#include "Classes/hub/bar/SceneFrameViewLayer.h"

namespace game {

PvP_RankLayer::PvP_RankLayer() { listenForTouches(kListPriority); }

// The order matters. initPanel creates the labels and the button that showStanding then fills in.
// showStanding builds the table, and initTableView places the panel beside it.
void PvP_RankLayer::initface(const Json& standing, PvP_RankLayerDelegate* owner, SceneFrameViewLayer* bar) {
    owner_ = weakOwner(owner);
    bar_ = bar;
    challengesBought_ = standing["buytimes"].toInt();
    initPanel();
    showStanding(standing);
    initInfo();
}

// The standing

void PvP_RankLayer::initPanel() {
    panel_ = add(sprite("pvp-Lbg.png")).anchor(1, 0.5f);

    Menu& menu = addMenu(*panel_, 2, kListPriority);
    const auto addButton = [&menu](const char* key, float y, Callback tapped) -> MenuItem* {
        const auto caption = boldLabel(text(key), {17, 15}, colour::pressed);
        return menu.add(button("pvp-bn02.png", caption, std::move(tapped), "pvp-bn02.png")).atFraction(0.5f, y);
    };
    // No rival is passed here or for the cooldown button below, so a purchase made from the panel
    // does not lead on to a challenge.
    addButton("P_zjcs", 0.36f, [this] { Warning(Purchase::Challenge); });
    // This button is kept because ShowSurplusTimes enables it only while some cooldown is left to
    // buy off.
    clearCooldown_ = addButton("P_zccd", 0.27f, [this] { Warning(Purchase::Cooldown); });
    // The record is read from standing_ at the moment of the tap, so it belongs to the latest
    // standing and not to the one the panel was built with.
    addButton("P_zdjl", 0.18f, [this] { add(FightingRecordLayer::create(standing_["record"]), 10); });

    const auto addCaptionAt = [this](const char* key, Colour tint, float x, float y) -> Label& {
        // A caption may run from its own x to 93% of the panel's width: one at 0.2 has 0.73 of the
        // width as its room.
        const float room = (0.93f - x) * panel_->width();
        return *panel_->add(fitted(boldLabel(text(key), 12, tint), room)).anchor(0, 0.5f).atFraction(x, y);
    };
    // The figure is placed after its caption and not at a fixed x, so it follows captions of
    // different lengths. It stays empty until showStanding sets it.
    const auto addFigure = [&](const char* key, float x, float y, Colour tint) -> Label* {
        return addAfter(addCaptionAt(key, colour::brown, x, y), boldLabel("", 14, tint), 0.04f * panel_->width());
    };
    rankLabel_ = addFigure("P_dqpm", 0.2f, 0.85f, colour::darkYellow);
    fightsLabel_ = addFigure("P_zdcs", 0.2f, 0.78f, colour::darkYellow);
    winRateLabel_ = addFigure("L_sl", 0.3f, 0.71f, colour::white);
    addCaptionAt("P_jrtzsy", colour::darkYellow, 0.11f, 0.63f);
    challengesLabel_ = panel_->add(boldLabel("", 18)).atFraction(0.3f, 0.58f);
    addCaptionAt("P_kjxtz", colour::darkYellow, 0.11f, 0.52f);
    cooldownLabel_ = panel_->add(boldLabel("", 18)).atFraction(0.31f, 0.46f);
}

void PvP_RankLayer::initInfo() {
    // The totals cover the whole deck and are summed in 64 bits, so that adding up the cards
    // cannot overflow an int.
    std::int64_t attack = 0;
    std::int64_t life = 0;
    for (const Ptr<Card>& card : hero().deck) {
        attack += card->atk;
        life += card->hp;
    }
    showDeckTotals(addTopBar(*this, 0, "CMbn-L_BG.png"), attack, life,
                   {.cost = 0.05f, .costGap = 0.01f, .attack = 0.38f, .life = 0.7f});
}

// Takes over a complete standing, from initface or from TopBtn. It copies the record into hero(),
// keeps the reply for later challenges, restarts the cooldown and ends on the opponent list.
void PvP_RankLayer::showStanding(const Json& standing) {
    hero().ladderBattles = standing["total"].toInt();
    hero().ladderWins = standing["win"].toInt();
    hero().rank = standing["rank"].toInt();
    standing_ = standing;
    rows_ = standing["fight"];
    rankLabel_->setText(standing["rank"].toString());
    fightsLabel_->setText(standing["total"].toString());
    winRateLabel_->setText(winRate(standing));
    setChallengesLeft(standing["times"].toInt());
    setCooldown(standing["second"].toInt());
    // This must come before initTableView, which asks showsTopLists(), and so tabs_, for the size
    // of the table and the kind of its rows.
    dismiss(tabs_);
    initTableView();
}

void PvP_RankLayer::TopBtn() {
    playButtonSound();
    post(endpoint::kPvpInfo, GenenalUpdate::getRequestData_PvPInfo(), [this](const Reply& reply) {
        // The reply may arrive after the player has left the ladder, and then it is dropped. After
        // a failed request the old standing stays on show.
        if (reply.succeeded() && isRunning()) showStanding(reply.value());
    });
}

void PvP_RankLayer::setChallengesLeft(int count) {
    challengesLeft_ = count;
    challengesLabel_->setText(std::to_string(count));
}

// Negative seconds count as zero. The tick is scheduled before ShowSurplusTimes runs, because that
// method unschedules it at zero. In the opposite order a cooldown of 0 would tick on to -1, and
// TzBtn would take that for a running cooldown.
void PvP_RankLayer::setCooldown(int seconds) {
    cooldownSeconds_ = std::max(seconds, 0);
    schedule(&PvP_RankLayer::ShowSurplusSchedule, 1);
    ShowSurplusTimes();
}

void PvP_RankLayer::ShowSurplusSchedule() {
    --cooldownSeconds_;
    ShowSurplusTimes();
}

// Brings the label, the button and the tick in line with cooldownSeconds_. When the count goes
// from 1 to 0, the same call shows zero, disables the button and stops the tick, so the count ends
// there.
void PvP_RankLayer::ShowSurplusTimes() {
    cooldownLabel_->setText(minutesSeconds(cooldownSeconds_));
    clearCooldown_->setEnabled(cooldownSeconds_ > 0);
    if (cooldownSeconds_ == 0) unschedule(&PvP_RankLayer::ShowSurplusSchedule);
}

// The lists

void PvP_RankLayer::initTableView() {
    // Builds the table anew for whatever rows_ holds, so rows_ and tabs_ must be set before the
    // call. Opponents are centred vertically in 65% of the visible height. Top lists start near
    // the bottom edge, and take 80% unless the frame is long.
    const Size row = pictureSize(kLadderRowPicture);
    const bool tall = showsTopLists() && !ConfigGeneralMethod::isFrameLong();
    const Size view{row.width, visible().height() * (tall ? 0.8f : 0.65f)};
    const Point origin{visible().centre().x - view.width / 2, showsTopLists()
                                                                  ? visible().bottom() + 0.08f * unit().height
                                                                  : visible().centre().y - view.height / 2};
    // The callbacks read rows_ when the table asks for a cell, not now. Whoever replaces rows_
    // must therefore build a new table too, as showStanding and allTopBtn do.
    TableView::Source source{
        .cellSize = {row.width, row.height + 0.08f * unit().height},
        .count = [this] { return rows_.size(); },
        .fill = [this](Node& cell, int index) { fillCell(cell, index); },
    };
    dismiss(table_);
    table_ = add(make<TableView>(view, std::move(source))).at(origin);
    EdgeFade::on(*table_, EdgeFade::kOnHall);
    // The panel is anchored at its right edge, so this leaves a gap of 3% of the visible width
    // between it and the table.
    panel_->setPosition(origin.x - 0.03f * visible().width(), visible().centre().y);
}

void PvP_RankLayer::fillCell(Node& cell, int index) {
    const Json player = rows_[index];
    // Both handlers hold the player's entry and not the index, so a tap does not depend on what
    // rows_ contains by then.
    const auto showPlayer = [this, player] { ShowUserinfo(player["id"].toString()); };
    const auto challenge = [this, player] { TzBtn(player); };
    cell.add(showsTopLists() ? initRankData(player, index, showPlayer) : initDareData(player, showPlayer, challenge))
        .anchor(0, 0);
}

void PvP_RankLayer::ShowUserinfo(const std::string& userId) {
    lookUpPlayer(*this, userId, [this, userId](const Json& record) {
        // The ladder does not own its owner, which may be gone when the lookup ends.
        if (owner_) owner_->AddUserInfoLayer(record, userId);
    });
}

void PvP_RankLayer::ChallengeBtn(const Json& topLists) {
    playButtonSound();
    topLists_ = topLists;
    dismiss(tabs_);
    // The menu is created empty before allTopBtn runs, since its mere presence makes
    // showsTopLists() true. The buttons follow once there is a table to stand them on.
    tabs_ = &addMenu(*this, 1);
    // The player's own band opens first. kNoBand is -1 and is raised to 0, so a player outside the
    // bands sees the first list.
    allTopBtn(std::max(bandOfRank(standing_["rank"].toInt()), 0));
}

void PvP_RankLayer::initTopBtn() {
    // The tabs stand on the table's upper edge, starting at its left corner, so table_ must
    // already exist. Each one begins where the previous ended, plus a small gap.
    Point next = table_->bounds().at(0, 1);
    for (int band = 0; band < std::ssize(kRankBands); ++band) {
        const auto tab = rankingTab(text(kRankBands[band].captionKey), [this, band] { allTopBtn(band); });
        tabs_->add(tab, 0, band).anchor(0, 0).at(next);
        next.x += tab->width() + 0.05f * unit().width;
    }
}

// Shows one band's list. The table comes first because initTopBtn measures it. The tabs are made
// on the first call only, and later taps just move the choice.
void PvP_RankLayer::allTopBtn(int band) {
    // Bands count from 0 but the reply's keys from 1: band 1, which ends at rank 50, is read from
    // "rank2".
    rows_ = topLists_[format("rank{}", band + 1)];
    initTableView();
    if (tabs_->children().empty()) initTopBtn();
    chooseTab(*tabs_, band);
}

}  // namespace game
