// The battle controller: it sets a battle up, shows what the round machine reports, and uploads the result.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Classes/battle/rules/BattleMode.h"
#include "Classes/battle/rules/BattlePresenter.h"
#include "Classes/battle/scene/GameLayerDelegate.h"
#include "Classes/foundation/ui/Screen.h"

namespace game {

class Battle;
class ShowFightingUI;

/// The cards' sprites (`Card::atkSprite`) are children of the board; the portraits are `hero().portrait` and
/// `enemy().portrait`.
class GameLayer : public Screen, private BattlePresenter {
public:
    static Ptr<GameLayer> create();
    /// The running controller, or null.
    static GameLayer* showLayer() { return running_; }

    GameLayer();
    ~GameLayer() override;

    void setOwner(GameLayerDelegate* owner) { owner_ = weakOwner(owner); }
    /// Makes the stage that is set up next the scripted first battle.
    void setScripted(bool scripted) { scripted_ = scripted; }

    // The set-ups. One of them starts the battle.
    void interfaceTemp(int missionId, int mapId, bool normal, int sceneProfile, int track);
    void initPvPUi(std::string revenge);
    void initArenaUi();
    void initWolrdBoss();
    void initMode(int floor);

    Sprite* board() const { return board_; }
    /// Only after a set-up.
    const Battle& battle() const { return *battle_; }
    bool isScripted() const { return scripted_; }
    bool awaitsPlayer() const;

    // The player's controls
    bool playByHand(Card& card);
    void GoAutoBtn();
    void Gobattle_endBtn();
    void GoskipBtn();
    /// The global timer keeps real time.
    static void setAddSpeed(float speed);
    /// Whether this battle may be skipped now.
    bool isskipItemBtnOK() const;
    void initBtnOPen();

protected:
    void onCleanup() override;

private:
    void addBattlefield(const Asset& picture, Point centre, bool fitsTablets);
    void initUI(bool normalOrder);
    /// Decodes now, not in the frame that first shows it, whatever the battle can show.
    void loadSheets() const;
    Action opening();

    // GameLayerRounds.cpp
    void choosingCard(SideId side) override;
    void cardPlayed(SideId side, Card& card, int oldBudget, Continuation landed) override;
    void entryFinished(SideId side) override;
    void actionFinished() override;
    void cardDrawn(SideId side, Card& card) override;
    void cardBuried(SideId side, Card& card) override;
    void cardRaised(SideId side, Card& card) override;
    void cardExpelled(SideId owner, Card& card, Continuation gone) override;
    void cardSentBack(SideId owner, Card& card, bool toHand) override;
    void fieldsClosedUp() override;
    void roundEnded(int oldPlayerBudget, int oldOpponentBudget) override;
    void playerTurnStarted() override;
    void turnEndsByItself() override { Gobattle_endBtn(); }
    void quickStarted() override;
    void initBtnOff();
    void allowOnlyEndTurn();
    void guideNewRound();

    // GameLayerEnd.cpp
    void battleOver(bool won) override { gameOver(won); }
    void gameOver(bool won);
    void winAtion();
    void AtkEndAtion(bool won);
    void ShowAnimationEnd();
    void reportStage();
    void UpdateMissionRewardComplete(const Reply& reply);
    void updataPvp();
    void reportTower();
    void UpdateTowerAwardComplete(const Reply& reply);
    void reportArena();
    void updataBossStr();
    void updataBossEnd(float elapsed);
    /// Lets the banner of a battle that the player has watched play to its end first.
    void showResult(bool won, const Json& reply);
    void giveUp(const std::string& message);

    inline static Weak<GameLayer> running_;
    /// The sheets that battles loaded ahead and nothing had loaded before: the last battle to end lets them go.
    inline static std::vector<std::string> loadedAhead_;

    Weak<GameLayerDelegate> owner_;
    std::unique_ptr<Battle> battle_;
    std::unique_ptr<RoundMachine> machine_;
    Weak<Sprite> board_;
    Weak<ShowFightingUI> hud_;

    BattleMode mode_ = BattleMode::None;
    bool scripted_ = false;
    int missionId_ = 0;
    int track_ = 0;
    int sceneProfile_ = 0;
    int floor_ = 0;
    std::string revenge_;
    int bossStartingLife_ = 0;

    bool skipReleased_ = false;
    bool won_ = false;
    bool bannerPlays_ = false;
    Callback afterBanner_;
    float secondsAwaitingBoss_ = 0;
};

}  // namespace game
