// The screen where equipment, drawings and materials are sold.
#pragma once

#include <string>
#include <vector>

#include "Classes/cards/equipment/WorkshopScreen.h"

namespace engine {
class ScrollView;
}

namespace game {

/// Drawings and equipment are sold in batches, a material through its popup.
class EquipmentSellLayer : public WorkshopScreen {
public:
    static Ptr<EquipmentSellLayer> create() { return make<EquipmentSellLayer>(); }

    void interfaceTemp();
    // The frame bar's buttons
    void Sell_btn();
    void Cancel_btn();

    bool touchBegan(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

private:
    struct Offer {
        std::string id;
        int price = 0;
    };

    void addTabs();
    void tabPressed(Goods goods);
    void enterTab(Goods goods);
    void showDrawing();
    void showEq();
    void showMaterials() override;
    void showTiles(const std::vector<Ptr<Node>>& tiles, int columns, const Asset& cell, float margin = 0);

    void toggle(Node& tile);
    void addGold(int change);
    void sellSelection();
    void updateResourceData(Goods goods, const std::vector<std::string>& ids);

    Weak<AmountPlate> totalPlate_;
    Weak<Menu> tabs_;
    Weak<ScrollView> list_;
    Point listTop_;
    Goods tab_ = Goods::Drawings;
    /// By the tags of their tiles. Materials have none.
    std::vector<Offer> offers_;
    /// Instance ids, in the order of choosing.
    std::vector<std::string> selection_;
    int total_ = 0;
    bool scrolled_ = false;
};

}  // namespace game
