// The player's head, gold and stamina, shown above the home screen and the maps.
#pragma once

#include "Classes/foundation/Engine.h"
#include "Classes/foundation/ui/Widgets.h"
#include "engine/scene/Layer.h"

namespace game {

class TopInfoBar : public Layer {
public:
    struct Presses {
        Callback head;
        Callback buyGold;
        Callback buyStamina;
    };

    explicit TopInfoBar(Presses presses);

    void refreshGold();
    /// Disables the head and the stamina button, which would lead a new player away from the tutorial.
    void lockForTutorial();

protected:
    void onCleanup() override;

private:
    void addHead(Callback tapped);
    void addGold(Node& panel);
    void addStamina(Node& panel);
    void addCountdown(Node& panel);
    void refreshTime();
    void stopCountdown();

    Weak<MenuItem> headButton_;
    Weak<MenuItem> staminaButton_;
    Weak<Label> goldLabel_;
    Weak<Label> staminaLabel_;
    Weak<Node> countdownBox_;
    Weak<Label> countdownLabel_;
};

}  // namespace game
