// The menu of the map sets and the tower.
#pragma once

#include "Classes/foundation/ui/Screen.h"

namespace game {

class MapMenuLayerDelegate {
public:
    virtual ~MapMenuLayerDelegate() = default;
    /// The chosen map set is in the profile.
    virtual void addMapLayer() {}
    /// The tower.
    virtual void addMooreLayer() {}
};

class MapMenuLayer : public Screen {
public:
    static Ptr<MapMenuLayer> create() { return make<MapMenuLayer>(); }

    void init(MapMenuLayerDelegate* owner);

private:
    void addMapLayer(int mapSet);
    void addChallenge();

    Weak<MapMenuLayerDelegate> owner_;
};

}  // namespace game
