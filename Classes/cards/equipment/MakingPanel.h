// The making screen's panel: the slot for a drawing, what that costs, and the materials that it needs.
#pragma once

#include <string>
#include <vector>

#include "Classes/foundation/model/Items.h"
#include "Classes/foundation/ui/Grid.h"
#include "Classes/foundation/ui/TopBar.h"

namespace game {

/// The grid of material tiles, here and in the list of the player's own.
Grid materialGrid(int columns);

class MakingPanel : public Sprite {
public:
    MakingPanel();

    void showDrawing(const DrawingData& drawing);
    /// Puts the piece in the drawing's place, under an effect at whose end it calls back. The costs stay.
    void showMade(const Equipment& piece, Callback effectEnded);

    /// As it was when the drawing was placed.
    bool hasEnoughMaterials() const { return enoughMaterials_; }
    ScrollView& needs() const { return *needs_; }
    /// The key of the needed material under a world point; empty when there is none.
    std::string materialAt(Point world) const;

private:
    void putInSlot(const std::string& picturePath);
    void showHechengCail(const DrawingData& drawing);

    Weak<Node> slot_;
    Weak<AmountPlate> goldCost_;
    Weak<AmountPlate> stoneCost_;
    Weak<ScrollView> needs_;
    Weak<Node> noneMark_;
    std::vector<std::string> neededKeys_;
    bool enoughMaterials_ = true;
};

}  // namespace game
