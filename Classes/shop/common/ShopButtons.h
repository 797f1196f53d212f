// The buttons that the shop and the awards centre both show.
#pragma once

#include "Classes/foundation/ui/Widgets.h"

namespace game {

/// Shows the player's VIP level, and places itself below the top left corner of the visible area. Add it to a menu.
class VipButton : public MenuItem {
public:
    struct Look {
        float scale;
        Colour captionColour;
        /// As a fraction of the button's height.
        float captionY;
    };
    static constexpr Look kInShop{1, colour::pressed, 0.8f};
    static constexpr Look kInAwards{0.75f, colour::black, 0.83f};

    VipButton(const Look& look, game::Callback tapped);
    /// Shows the VIP level that the profile has now.
    void refreshVIPPrivilege();

private:
    Label* level_;
};

/// The small face of a catalogue card in its frame, for rows that offer or award the card.
Ptr<MenuItem> smallCardButton(int listId, Callback tapped);

}  // namespace game
