// The ladder: the player's standing beside the list of opponents, or beside the top lists.
#pragma once

#include <optional>
#include <string>

#include "Classes/arena/ladder/PvP_RankLayerDelegate.h"
#include "Classes/battle/scene/BattleGate.h"
#include "Classes/foundation/ui/Screen.h"
#include "engine/widgets/TableView.h"

namespace game {

class SceneFrameViewLayer;

class PvP_RankLayer : public Screen {
public:
    static Ptr<PvP_RankLayer> create() { return make<PvP_RankLayer>(); }
    PvP_RankLayer();

    /// `standing` is the reply of "pvpinfo.php".
    void initface(const Json& standing, PvP_RankLayerDelegate* owner, SceneFrameViewLayer* bar);
    /// Switches to the top lists of a "totalRank.php" reply, for good.
    void ChallengeBtn(const Json& topLists);
    bool showsTopLists() const { return tabs_; }

    bool touchBegan(const Touch&) override { return true; }
    void backFromAlertBox() override;

private:
    /// The "op" of "buyPVP.php".
    enum class Purchase { Challenge = 1, Cooldown = 2 };

    // What it shows (PvP_RankLayer.cpp)
    void initPanel();
    void initInfo();
    void showStanding(const Json& standing);
    void setChallengesLeft(int count);
    void setCooldown(int seconds);
    void ShowSurplusSchedule();
    void ShowSurplusTimes();
    void initTableView();
    void fillCell(Node& cell, int index);
    void initTopBtn();
    void allTopBtn(int band);
    void ShowUserinfo(const std::string& userId);
    /// Fetches the standing and the opponents again.
    void TopBtn();

    // Challenges and purchases (PvP_RankLayerChallenge.cpp)
    void TzBtn(const Json& rival);
    void UpdateHandlePvPCard(const Reply& reply);
    void winWithoutBattle(const Reply& reply);
    int priceOf(Purchase purchase) const;
    /// `rival` is challenged as soon as the cooldown has been bought off.
    void Warning(Purchase purchase, const std::optional<Json>& rival = {});
    void buy(Purchase purchase, const std::optional<Json>& rival);
    void UpdateBuyPVP(const Reply& reply, const std::optional<Json>& rival);

    Weak<PvP_RankLayerDelegate> owner_;
    Weak<SceneFrameViewLayer> bar_;
    Weak<Sprite> panel_;
    Weak<Label> rankLabel_;
    Weak<Label> fightsLabel_;
    Weak<Label> winRateLabel_;
    Weak<Label> challengesLabel_;
    Weak<Label> cooldownLabel_;
    Weak<MenuItem> clearCooldown_;
    Weak<TableView> table_;
    Weak<Menu> tabs_;
    Weak<AlertBox> winBox_;
    BattleGate gate_;

    Json standing_;
    Json topLists_;
    /// The players in the table.
    Json rows_;
    int challengesLeft_ = 0;
    int challengesBought_ = 0;
    int cooldownSeconds_ = 0;
    /// Set by a challenge that goes on by itself after a purchase.
    bool quietChallenge_ = false;
};

}  // namespace game
