// The home screen: its scenery and the buttons for awards, offers and the world boss.
#pragma once

#include "Classes/foundation/Engine.h"
#include "engine/scene/Layer.h"

namespace engine {
class Label;
class Menu;
class MenuItem;
}  // namespace engine

namespace game {

class MainSceneDeletage {
public:
    virtual ~MainSceneDeletage() = default;
    virtual void addBoss() {}
    virtual void addAwardLayer() {}
    virtual void addActionLayer() {}
    virtual void addFirstInfo() {}
    virtual void addGiftCenter() {}
};

class MainLayer : public Layer {
public:
    /// From this level on, the world boss can be fought.
    static constexpr int kBossLevel = 10;

    static Ptr<MainLayer> create() { return make<MainLayer>(); }

    void init(MainSceneDeletage* owner);
    /// Redraws the badge that counts the awards waiting to be claimed.
    void refresh_award_num();
    /// With `done` there is no code left to redeem, and the gift-code button goes.
    void refreshAwardAndremoveGiftItem(bool done);

private:
    using Press = void (MainSceneDeletage::*)();

    Placed<MenuItem> addButton(const char* picture, Press press);
    /// `narrowGap` is the gap above it on a narrow frame, in units.
    MenuItem& addButtonBelow(const Node& above, float narrowGap, const char* picture, Press press);
    void addBossButton();
    void addFirstPayButton();
    void addCodeButtons();
    void Addboss();
    void IsBossStr();

    Weak<MainSceneDeletage> owner_;
    Weak<Menu> menu_;
    Weak<MenuItem> awardsButton_;
    Weak<MenuItem> bossButton_;
    Weak<MenuItem> giftButton_;
    Weak<Node> awardBadge_;
    Weak<Label> awardCount_;
};

}  // namespace game
