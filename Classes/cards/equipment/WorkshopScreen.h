// What the making and the selling screen share: the gold bar, the material popup, and sales.
#pragma once

#include <string>
#include <vector>

#include "Classes/cards/equipment/EqInfoLayer.h"

namespace game {

class AmountPlate;

class WorkshopScreen : public Screen, public EqInfoLayerDelegate {
public:
    void RemoveEqinfoLayer(bool sellPressed, int count) override;

protected:
    /// The request's "type".
    enum class Goods { Equipment = 1, Drawings = 2, Material = 3 };

    /// Adds the backdrop and the top bar with the player's gold, starts taking touches, and returns the bar.
    Node& buildFrame(FontSize goldSize);
    void showGold();

    void goEqinfoLayer(Ptr<MaterialData> material, EqInfoLayer::Mode mode);
    /// Without a sale, and without RemoveEqinfoLayer.
    void closePopup() { dismiss(popup_); }

    /// `sold` runs once the server has paid, and takes the goods out of the profile.
    void sell(Goods goods, const std::vector<std::string>& ids, int count, Callback sold);
    /// From the first held material of the kind; a material that runs out leaves the profile.
    static void updateMaterialData(std::string_view picId, int used);
    /// The same, from the held material with this instance id.
    static void useUp(const Ptr<MaterialData>& material, int used);
    /// Rebuilds the list of the player's materials.
    virtual void showMaterials() = 0;

    static std::vector<Ptr<Node>> drawingTiles();
    static std::vector<Ptr<Node>> materialTiles();
    static void setPicked(Node& tile, bool picked);

private:
    Weak<AmountPlate> gold_;
    Weak<EqInfoLayer> popup_;
    Ptr<MaterialData> shownMaterial_;
};

}  // namespace game
