// The tower's side panel: the chosen floor's condition and rewards, and the player's wins.
#pragma once

#include "Classes/adventure/tower/TowerInitInfo.h"
#include "Classes/foundation/ui/Widgets.h"

namespace game {

class FloorPanel : public Sprite {
public:
    FloorPanel();

    void show(const TowerInitInfo& floor);
    /// The text of the key, followed by the profile's tower wins.
    void showWins(const char* captionKey);

    /// Empty for an unknown condition.
    static std::string getConditionString(int condition);

private:
    void addReward(const Asset& picture, float scale, Point fractions, const std::string& name);

    Weak<Node> wins_;
    Node* details_;
};

}  // namespace game
