// The chapter map of one map set.
#pragma once

#include "Classes/foundation/ui/Screen.h"
#include "Classes/hub/HubCodes.h"

namespace game {

class mapDelegate {
public:
    virtual ~mapDelegate() = default;
    virtual void addMapPointsLayer(int /*chapter*/) {}
    virtual void addHelp(TutorialStep /*step*/) {}
    /// The awards centre.
    virtual void GoAcvivty() {}
    /// The deck editor.
    virtual void GoCardEide() {}
    /// The map-set menu, where the tower is.
    virtual void GoTower() {}
};

class MapLayer : public Screen {
public:
    static Ptr<MapLayer> create() { return make<MapLayer>(); }

    void interfaceTemp(mapDelegate* owner, int mapSet);
    /// The tutorial chooses which buttons react.
    void setButtonsActive(bool chapters, bool awards);
    /// Keeps the deck's notice back while the story is told over the map; called before `interfaceTemp`.
    void holdDeckSlotNotice() { noticeHeld_ = true; }
    /// Shows a notice that was kept back, when it is still due.
    void releaseDeckSlotNotice();

private:
    void addAwardsButton();
    void announceDeckSlot();
    void show_scrollMap(Node& map, int mapSet);
    void mapSelectBtn(int chapter);

    Weak<mapDelegate> owner_;
    bool chaptersActive_ = true;
    bool awardsActive_ = true;
    bool noticeHeld_ = false;
};

}  // namespace game
