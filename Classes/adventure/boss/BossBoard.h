// What the world-boss scene shows while the boss is there: the boss, its life, the ranking and the inspirations.
#pragma once

#include "Classes/foundation/net/WorldBossState.h"
#include "Classes/foundation/ui/Widgets.h"

namespace game {

/// One of the two ways to strengthen the cards for as long as this boss lives.
struct Inspiration {
    /// Recorded in the settings, where the battle reads it.
    bool isActive() const;
    void setActive(bool active) const;

    const char* setting;
    int price;
};

inline constexpr Inspiration kGemInspiration{"gems_boss", 20};
inline constexpr Inspiration kGoldInspiration{"gold_boss", 2000};

class BossBoard : public Layer {
public:
    BossBoard(const WorldBossState& boss, Callback inspireWithGems, Callback inspireWithGold);

    /// The life, the ranking and the player's damage.
    void upData(const WorldBossState& boss);
    void showCooldown(int seconds);
    void showEndTime(int seconds);
    void showInspiration();
    /// An inspiration that is active stays off.
    void isBtnOpen(bool open);

private:
    // The stack, from the top. Each takes the bounds of what is above it and returns its own.
    Rect addBoss(const WorldBossState& boss);
    Rect addLifeBar(const Rect& above);
    Rect addDamagePlate(const Rect& above);
    Rect addInspirationPlate(const Rect& above);
    void addInspirationButtons(const Rect& plate, Callback withGems, Callback withGold);
    Sprite& addBelow(const Rect& above, const Asset& picture, float gapInUnits);

    void showUserTop(const WorldBossState& boss);
    void UpProgressBar(int life);

    const int totalLife_;
    float stackX_ = 0;

    Sprite* ranking_ = nullptr;
    Weak<Node> rankingRows_;
    ProgressBar* lifeBar_ = nullptr;
    Label* life_ = nullptr;
    Label* percentage_ = nullptr;
    Label* cooldown_ = nullptr;
    Label* endTime_ = nullptr;
    Label* damage_ = nullptr;
    Label* inspiration_ = nullptr;
    MenuItem* gemButton_ = nullptr;
    MenuItem* goldButton_ = nullptr;
};

}  // namespace game
