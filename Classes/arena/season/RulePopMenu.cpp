/*
 * Fills a scrolling pop-up with one of two contents: the rule texts joined into one paragraph, or
 * a list of prizes by rank. createPopMenu picks the content and then scrolls to the top, which
 * relies on the view that the chosen init method has set up. The prize list shows its first row as
 * a card icon, kept so that a tap can open the card's details, and turns the later rows into
 * wrapped lines through rewardLine.
 */
#include "Classes/arena/season/RulePopMenu.h"

#include "Classes/cards/detail/CardInfo.h"
#include "Classes/foundation/ui/CardSprites.h"

namespace game {
namespace {

constexpr const char* kRuleKeys[] = {"P_jdcgz1", "P_jdcgz2", "P_jdcgz3", "P_jdcgz4", "P_jdcgz5", "P_jdcgz6"};

// Points at one amount of a reward row, so that rewardLine can handle all kinds of prize in one
// loop. The table's order is the order on screen, and a null unitKey leaves the number without a
// unit.
struct Prize {
    int PeriodReward::*amount;
    const char* nameKey;
    const char* unitKey;
};

constexpr Prize kPrizes[] = {
    {&PeriodReward::gold, "P_gold", nullptr},     {&PeriodReward::gems, "P_gem", nullptr},
    {&PeriodReward::heroicHorn, "P_yyhj", "P_g"}, {&PeriodReward::kingHorn, "P_wzhj", "P_g"},
    {&PeriodReward::activity, "P_hlys", "P_g"},   {&PeriodReward::ticket, "P_yxq", "P_z"},
};

constexpr std::string_view kPrizeGap = "    ";

}  // namespace

std::string RulePopMenu::rewardLine(int firstRank, const PeriodReward& row, float width) {
    std::string line = format("No.{}~No.{}：", firstRank, row.rank);
    std::size_t lineStart = 0;
    bool lineHasPrize = false;
    for (const auto& [amount, nameKey, unitKey] : kPrizes) {
        if (row.*amount == 0) continue;
        const std::string prize = format("{}{}{}", text(nameKey), row.*amount, unitKey ? text(unitKey) : "");
        // The first prize stays beside the rank heading even if the two are too wide together, so
        // the heading never stands alone. A prize always leaves a gap behind it, so the characters
        // replaced below are that gap.
        if (lineHasPrize && paragraphWidth(line.substr(lineStart) + prize) > width) {
            // A broken row goes on indented, so that it reads apart from the next band's row.
            line.replace(line.size() - kPrizeGap.size(), kPrizeGap.size(), "\n");
            // Measuring restarts after the line break, so the width covers the current line with
            // its indent and not the whole string.
            lineStart = line.size();
            line += kPrizeGap;
        }
        line += prize;
        line += kPrizeGap;
        lineHasPrize = true;
    }
    return line;
}

std::vector<PeriodReward> PeriodReward::listFrom(const Json& rows) {
    std::vector<PeriodReward> rewards;
    for (const Json& row : rows.items()) {
        // The values go in by position, so their order must stay that of PeriodReward's fields.
        rewards.push_back({row["rank"].toInt(), row["gold"].toInt(), row["gems"].toInt(), row["list_id"].toString(),
                           row["ticket"].toInt(), row["heroicHorn"].toInt(), row["kingHorn"].toInt(),
                           row["activity"].toInt()});
    }
    return rewards;
}

Ptr<RulePopMenu> RulePopMenu::createPopMenu(RuleMenuTag kind, const std::vector<PeriodReward>& rows) {
    auto popup = make<RulePopMenu>();
    if (kind == RuleMenuTag::Rules) {
        popup->initRuleScrollView();
    } else {
        popup->initRewardScrollView(rows);
    }
    popup->view_->scrollToTop();
    return popup;
}

RulePopMenu::RulePopMenu() : PaperPopup(0.4f * unit().height) {}

void RulePopMenu::initRuleScrollView() {
    constexpr float kTitleGap = 20;
    addView({1, 0.85}, {0.06, 0.1});
    std::vector<std::string> rules;
    for (const char* key : kRuleKeys) rules.push_back(text(key));
    const auto title = boldLabel(text("P_jdcgz"), 20, colour::black);
    const auto body = paragraph(join(rules, "\n"), 0.82f * panel_->width());

    // The container's size is read below to place the title, so the content size has to be set
    // first.
    view_->setContentSize({0.85f * panel_->width(), title->height() + body->height() + kTitleGap});
    Node& content = *view_->container();
    content.add(title, 1).at(content.width() / 2, content.height() - 0.16f * unit().height);
    content.add(body, 1).anchor(0.5f, 1).at(title->x() + 5, title->y() - kTitleGap);
}

void RulePopMenu::initRewardScrollView(const std::vector<PeriodReward>& rows) {
    addView({0.86, 0.84}, {0.07, 0.1});
    view_->setBounces(false);

    // Laid out downwards from 0, and lifted once the height is known.
    Node& sheet = *view_->container()->add(make<Node>());
    float y =
        -sheet.add(boldLabel(text("P_bqjl"), 20, colour::black)).anchor(0.5f, 1).at(view_->width() / 2, 0)->height();
    float spare = 0;
    if (!rows.empty()) {
        y -= 0.08f * panel_->height();
        const Label& first = *sheet.add(boldLabel("No1:", 15, kBodyColour)).anchor(0, 1).at(0, y);
        spare = first.height();
        firstPrize_ = make<Card>(rows.front().list_id);
        firstPrizeIcon_ = sheet.add(getSimpleSprite(*firstPrize_)).anchor(0, 1).at(first.width() + 8, y);
        y -= firstPrizeIcon_->height() + 0.05f * panel_->height();
    }
    for (std::size_t i = 1; i < rows.size(); ++i) {
        // A band starts one after the previous row's rank: a row with rank 10 after one with rank
        // 1 reads No.2~No.10. The rows must therefore come in rising order of rank.
        y -= sheet.add(paragraph(rewardLine(rows[i - 1].rank + 1, rows[i], view_->width()), view_->width()))
                 .anchor(0, 1)
                 .at(0, y)
                 ->height();
    }
    // With y at -300 and spare at 20, the content is 320 high and the sheet is lifted by 320: the
    // title's top meets the upper edge, and 20 stay free below the last row.
    view_->setContentSize({view_->width(), spare - y});
    sheet.setY(spare - y);
}

void RulePopMenu::touchEnded(const Touch& touch) {
    // The rules and an empty prize list leave the icon and the card unset, so this test also
    // guards the card used below. A touch that moved was a scroll, not a tap.
    if (!firstPrizeIcon_ || view_->touchHasMoved()) return;
    if (firstPrizeIcon_->contains(touch.location) && !firstPrizeIcon_->isClippedAt(touch.location)) {
        CardInfo::open(*this, *firstPrize_, 5);
    }
}

}  // namespace game
