/*
 * Shows the hero's goods under three tabs and sells them. Drawings and equipment are picked tile
 * by tile into selection_, with total_ as their running price, and go out as one batch after a
 * question; a tap on a material opens its popup instead. Each change of tab goes through enterTab,
 * which drops the choice before new tiles are laid out. A tile's tag is its index in offers_, so
 * both have to be built in the same order.
 */
#include "Classes/cards/equipment/EquipmentSellLayer.h"

#include <algorithm>

#include "Classes/foundation/ui/Grid.h"
#include "Classes/foundation/ui/TopBar.h"

namespace game {

void EquipmentSellLayer::interfaceTemp() {
    totalPlate_ = buildFrame(20).add(make<AmountPlate>(20, "gold_bg.png", kBoldFont)).atFraction(0.75f, 0.41f);
    addTabs();
    // The width of 0 is only a start, as showTiles sets it from the content of each tab.
    list_ = add(make<ScrollView>(Size(0, 4.4 * unit().height), Direction::Vertical), 3);
    list_->onScroll([this] { scrolled_ = true; });
    // Comes last, because it uses the plate, the tabs and the list made above.
    enterTab(Goods::Drawings);
}

void EquipmentSellLayer::addTabs() {
    constexpr std::pair<Goods, const char*> kTabs[] = {
        {Goods::Drawings, "L_tz"}, {Goods::Material, "L_cl"}, {Goods::Equipment, "L_eq"}};
    const Size size = pictureSize("store-bn.png");
    const Point middle = visible().at(0.47f, 1) - Point(0, 1.5 * size.height);
    const Point pitch{size.width + 0.3 * unit().width, 0};
    // The underside of the tab row, from which the lists hang. With buttons 40 high the row's
    // middle is 60 below the top of the screen and the lists start at 80.
    listTop_ = middle - Point(0, size.height / 2);

    tabs_ = &addMenu(*this, 2);
    Point position = middle - pitch;
    for (const auto& [goods, captionKey] : kTabs) {
        const auto tab =
            twoPictureButton("store-bn.png", "VIP-BN-off.png", [this, chosen = goods] { tabPressed(chosen); });
        addCaption(*tab, boldLabel(text(captionKey), {26, 18})).atFraction(0.5f, 0.6f);
        tabs_->add(tab, 0, static_cast<int>(goods)).at(position);
        position = position + pitch;
    }
}

// The lists

void EquipmentSellLayer::tabPressed(Goods goods) {
    playButtonSound();
    enterTab(goods);
}

void EquipmentSellLayer::enterTab(Goods goods) {
    // The old tab is enabled before the new one is disabled. On the first call both are the same
    // tab, and the other order would leave it enabled.
    tabs_->childByTag<MenuItem>(static_cast<int>(tab_))->setEnabled(true);
    tabs_->childByTag<MenuItem>(static_cast<int>(goods))->setEnabled(false);
    tab_ = goods;
    // Has to run while the old tiles are still in the list, as it takes their marks away and
    // brings the total back to 0.
    Cancel_btn();
    offers_.clear();
    switch (goods) {
        case Goods::Drawings: return showDrawing();
        case Goods::Material: return showMaterials();
        case Goods::Equipment: return showEq();
    }
}

void EquipmentSellLayer::showDrawing() {
    // Follows the order of the hero's drawings, which drawingTiles() has to share for the tags to
    // fit.
    for (const DrawingData* drawing : hero().drawings) offers_.push_back({drawing->id, drawing->sale});
    showTiles(drawingTiles(), 3, "item-textBG.png", 5);
}

void EquipmentSellLayer::showEq() {
    std::vector<Ptr<Node>> tiles;
    for (const Equipment* piece : hero().equipment) {
        // A worn piece is left out of the offers and the tiles alike, which keeps them aligned. If
        // the first of three pieces is worn, the second has index 0 in both.
        if (piece->worn) continue;
        offers_.push_back({piece->id, piece->saleGold});
        tiles.emplace_back(GeneralMethod::getEquipeSprite(*piece));
    }
    showTiles(tiles, 3, "item-textBG.png");
}

void EquipmentSellLayer::showMaterials() { showTiles(materialTiles(), 6, "stuff-textBG.png"); }

void EquipmentSellLayer::showTiles(const std::vector<Ptr<Node>>& tiles, int columns, const Asset& cell, float margin) {
    const float gap = 0.1f * unit().width;
    fillGrid(*list_, {columns, pictureSize(cell), {gap, 0.8 * gap}}, tiles);
    const float width = list_->contentSize().width;
    list_->setSize({width + margin, list_->height()});
    // Only the content's width decides the place, so a margin makes the list wider without moving
    // it.
    list_->setPosition(listTop_ - Point(width / 2, list_->height()));
}

// Choosing

bool EquipmentSellLayer::touchBegan(const Touch& touch) {
    scrolled_ = false;
    return isLeftOfBar(touch.location);
}

void EquipmentSellLayer::touchEnded(const Touch& touch) {
    Node* tile = itemAt(*list_, touch.start);
    // The tile is looked up where the touch began, and a touch that scrolled the list chooses
    // nothing.
    if (!tile || scrolled_ || !isLeftOfBar(touch.location)) return;
    if (tab_ == Goods::Material) {
        goEqinfoLayer(hero().materials[tile->tag()], EqInfoLayer::Mode::Sell);
    } else {
        toggle(*tile);
    }
}

void EquipmentSellLayer::toggle(Node& tile) {
    const Offer& offer = offers_[tile.tag()];
    // Erasing doubles as the test. If the id was in the selection it is now out and the tile gets
    // unmarked; if nothing was erased, the id is added. A piece of price 30 takes a total of 100
    // to 130, and a second tap takes it back to 100.
    const bool picked = std::erase(selection_, offer.id) == 0;
    if (picked) selection_.push_back(offer.id);
    setPicked(tile, picked);
    addGold(picked ? offer.price : -offer.price);
}

void EquipmentSellLayer::addGold(int change) {
    total_ += change;
    totalPlate_->show(total_, "+ ");
}

void EquipmentSellLayer::Cancel_btn() {
    for (Node* tile : list_->container()->children()) setPicked(*tile, false);
    selection_.clear();
    addGold(-total_);
}

// Selling

void EquipmentSellLayer::Sell_btn() {
    playButtonSound();
    if (selection_.empty()) return GeneralMethod::showNotice(text("Msg_myzb"));
    const auto restoreWornFlags = [] {
        for (Equipment* piece : hero().equipment) piece->worn = piece->savedWorn;
    };
    ask({.message = text("Msg_tscs"), .yes = [this] { sellSelection(); }, .no = restoreWornFlags});
}

void EquipmentSellLayer::sellSelection() {
    // The tab and the ids are copied into the handler, so that the update concerns what was sent
    // even if the player has changed tab or choice by then.
    sell(tab_, selection_, 0, [this, goods = tab_, ids = selection_] { updateResourceData(goods, ids); });
}

void EquipmentSellLayer::updateResourceData(Goods goods, const std::vector<std::string>& ids) {
    const auto isSold = [&ids](const auto& item) { return std::ranges::count(ids, item->id) > 0; };
    if (goods == Goods::Equipment) {
        std::erase_if(hero().equipment, isSold);
    } else {
        std::erase_if(hero().drawings, isSold);
    }
    // Enters the tab again, since the erased entries have shifted the indices. This also clears
    // the choice and the total.
    tabPressed(goods);
}

}  // namespace game
