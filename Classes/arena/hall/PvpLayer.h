// The menu of the player-versus-player scene: the ladder, the arena, and a third mode that is still locked.
#pragma once

#include "Classes/foundation/ui/Screen.h"

namespace game {

class PvpLayerDeletage {
public:
    virtual ~PvpLayerDeletage() = default;
    /// The ladder's button was pressed.
    virtual void addPVPTop() {}
};

class PvpLayer : public Screen {
public:
    static Ptr<PvpLayer> create(PvpLayerDeletage* owner) { return make<PvpLayer>(owner); }
    explicit PvpLayer(PvpLayerDeletage* owner);

private:
    void goRankLayer();
    void goArenaLayer();
    void requestArenaState();
    void UpdateArenaInfoGetComplete(const Reply& reply);
    void UpdateArenaOverGetComplete(const Reply& reply);

    Weak<PvpLayerDeletage> owner_;
};

}  // namespace game
