// The pop-up where an arena run is paid for. It then counts down to the search, with a last chance to use a horn.
#pragma once

#include "Classes/arena/season/MatchArenaPlayer.h"
#include "Classes/foundation/ui/Screen.h"

namespace game {

class ArenaPopMenu : public Popup {
public:
    static Ptr<ArenaPopMenu> create(MatchArenaPlayer& player, PayState payState, DifficultyType tier);
    /// The one that is shown, or null.
    static ArenaPopMenu* shareArenaPopMenu();

    explicit ArenaPopMenu(MatchArenaPlayer& player);

    /// Closes the pop-up.
    void resumeArenaPopMenu() { removeFromParent(); }
    void initCountdownMenu();
    void pauseCountDown() { pause(); }
    void resumeCountDown() { resume(); }
    const SupplyShelf& shelf() const { return shelf_; }

protected:
    void onCleanup() override { player_->initVarState(); }

private:
    void theWayOfPay(PayState payState, DifficultyType tier);
    MenuItem& addPayButton(ArenaRequest entry, float x);
    void addHorn(const Supply& horn, Menu& menu, float x);
    void beginCountDown();

    Ptr<MatchArenaPlayer> player_;
    SupplyShelf shelf_;
    Weak<Sprite> upper_;
    Weak<Menu> menu_;
    std::vector<Weak<MenuItem>> payButtons_;
    Weak<Label> countdownLabel_;
    int countdown_ = 3;
};

}  // namespace game
