// The client's side of the arena season: it mirrors the server's state, sends the player's actions, and turns each
// answer into a change on the arena screen or the entry pop-up.
#pragma once

#include "Classes/arena/season/Supplies.h"
#include "Classes/battle/scene/BattleGate.h"

namespace game {

class ArenaLayer;
class ArenaPopMenu;

class MatchArenaPlayer : public Ref {
public:
    explicit MatchArenaPlayer(ArenaLayer* screen);
    ~MatchArenaPlayer() override;

    void setPlayerInfo(const tagPlayerInfoStruct& state);
    const tagPlayerInfoStruct& state() const { return state_; }
    /// Forgets a start that waits for the medicine, and who asked last.
    void initVarState();

    /// The frame bar's start button.
    void startMatch();
    /// Asks for an opponent; the battle begins once the preloader is done too.
    void startFindEnemy();

    /// For the arena screen: the answer shows there.
    void request(ArenaRequest type);
    /// For the entry pop-up.
    void requestInPopMenu(ArenaRequest type);

private:
    void UpdateArenaInfoGetComplete(ArenaRequest type, const Reply& reply);
    void dispatch(const Reply& reply);
    /// The entry pop-up, if the request was its own. Only the first call after a request gives it.
    ArenaPopMenu* takeAskingPopup();
    void offerToBuy(const Supply& supply);
    void offerShop(ArenaPopMenu* popup);
    void takeStock(const Supply& supply, const Reply& reply);
    void refreshGems(const Reply& reply);
    void hornSounded(const Supply& horn, const Reply& reply);
    void setBuff(BuffState buff);
    void setFightState(FightState fightState);
    void recovered();
    void runStarted();

    Weak<ArenaLayer> screen_;
    tagPlayerInfoStruct state_;
    BattleGate gate_;
    bool startAfterRecovery_ = false;
    bool popupAsked_ = false;
};

}  // namespace game
