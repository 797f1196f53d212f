// The pop-up with the arena's rules, or with what each rank wins at the season's end.
#pragma once

#include <string>
#include <vector>

#include "Classes/foundation/ui/PaperPopup.h"

namespace game {

/// What the ranks after the previous row's, down to `rank`, are given.
struct PeriodReward {
    int rank = 0;
    int gold = 0;
    int gems = 0;
    std::string list_id;
    int ticket = 0;
    int heroicHorn = 0;
    int kingHorn = 0;
    int activity = 0;  ///< Medicines.

    static std::vector<PeriodReward> listFrom(const Json& rows);
};

enum class RuleMenuTag { Rules = 1, Rewards = 2 };

class RulePopMenu : public PaperPopup {
public:
    static Ptr<RulePopMenu> createPopMenu(RuleMenuTag kind, const std::vector<PeriodReward>& rows = {});
    RulePopMenu();

    void touchEnded(const Touch& touch) override;

private:
    /// A row as wide as `width` at most: a long one breaks between its prizes, never inside one.
    static std::string rewardLine(int firstRank, const PeriodReward& row, float width);
    void initRuleScrollView();
    void initRewardScrollView(const std::vector<PeriodReward>& rows);

    Ptr<Card> firstPrize_;
    Weak<Node> firstPrizeIcon_;
};

}  // namespace game
