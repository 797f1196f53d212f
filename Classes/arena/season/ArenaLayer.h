// The arena screen: the player's place and run, the horns and the medicine, and the season's clocks.
#pragma once

#include "Classes/arena/season/MatchArenaPlayer.h"
#include "Classes/foundation/ui/Screen.h"

namespace game {

class AmountPlate;

class ArenaLayer : public Screen {
public:
    static Ptr<ArenaLayer> create();
    /// The live one, or null.
    static ArenaLayer* shareArenaLayer();

    ArenaLayer();
    ~ArenaLayer() override;

    MatchArenaPlayer& player() const { return *player_; }
    const SupplyShelf& shelf() const { return shelf_; }

    void setRankAndWinTimesDisplay(const tagPlayerInfoStruct& state);
    // These two also bring the shelf up to date.
    void setPlayerHornStateDisplay(const tagPlayerInfoStruct& state);
    void setPlayerTiredStateDisplay(const tagPlayerInfoStruct& state);
    void setArenaRemainDisplay(int seconds);
    void refreshGoldDisplay();

    void startFindingEnemyPlayer();
    /// Also ends a search.
    void showNetDisableTips();

    // The ranking takes the place of the middle panel and the buttons.
    void prepaerForRank() { showMiddle(false); }
    void backFromRank() { showMiddle(true); }

private:
    void initInfo();
    void initUI();
    void initButtons();
    void initInfoBoard();
    void showMiddle(bool shown);

    void showHornTime(const std::string& content, float y, bool shown);
    void blinkHornState();
    void countKingHorn();
    void countTiredness();
    void countSeason();

    Ptr<MatchArenaPlayer> player_;
    SupplyShelf shelf_;
    Weak<Sprite> middle_;
    Weak<Menu> buttons_;
    Weak<AmountPlate> gold_;
    Weak<Label> seasonLabel_;
    Weak<Label> rankLabel_;
    Weak<Label> tierLabel_;
    Weak<Label> scoreLabel_;
    Weak<Label> noRunLabel_;
    Weak<Node> runLine_;
    Weak<Label> winsLabel_;
    Weak<Label> hornTitle_;
    Weak<Label> hornCaption_;
    Weak<Label> hornTime_;
    Weak<Label> hornBattles_;
    Weak<Label> tiredLabel_;
    Weak<Node> search_;

    int kingHornSeconds_ = 0;
    int tiredSeconds_ = 0;
    int seasonSeconds_ = 0;
    bool seasonClosed_ = false;
};

}  // namespace game
