// The scene of the world boss, which all players fight together. It talks to the chat server, and polls for answers.
#pragma once

#include "Classes/battle/scene/BattleGate.h"
#include "Classes/foundation/ui/Screen.h"
#include "Classes/hub/bar/SceneFrameViewLayer.h"

namespace game {

class BossBoard;
struct Inspiration;
struct WorldBossState;

class WorldBoss : public Screen, public SceneFrameViewLayerDeletage {
public:
    static Ptr<Scene> scene() { return sceneOf(create()); }
    static Ptr<WorldBoss> create();

    void SceneFrameBrHandle(FrameTag tag) override;
    void BackLayer(SceneType top) override;
    void GoShopLayer() override;

private:
    /// How long an answer of the chat server is waited for, in seconds.
    static constexpr float kPatience = 30;

    // The scene and its timers
    void init();
    void addBar(SceneType screen, int z);
    void initInfo();
    void requestInformation();
    void initBossInfoData(float elapsed);
    void initUi(const WorldBossState& boss);
    void startRefreshing();
    void upBossInfo();
    void ShowSurplusSchedule();
    void upBossEndTime();
    void addShop();

    // The fight and what can be bought for it (WorldBossActions.cpp)
    void tiaozBtn();
    void BossInfoDon(float elapsed);
    void abandonFight();
    void RemovTate();
    /// Asks whether to pay for the cooldown's end; `then` runs once that is done.
    void RemovCDTate(Callback then);
    void offerGems();
    void gemsInspire();
    void goldInspire();
    void inspire(const Inspiration& inspiration);
    /// Takes the price from the balance if the packet went out, and says so if it did not.
    bool buy(int& balance, int price, bool inspired);
    void addtipsSpr(const char* key);

    int life_ = 0;
    int cooldownSeconds_ = 0;
    int endSeconds_ = 0;
    float secondsWaited_ = 0;
    bool informationRequested_ = false;
    BattleGate gate_;

    Weak<SceneFrameViewLayer> bar_;
    Weak<BossBoard> board_;
    Weak<Label> gold_;
};

}  // namespace game
