/*
 * Builds the common frame and carries a sale from the popup to the profile. goEqinfoLayer opens
 * the popup, RemoveEqinfoLayer closes it and hands a confirmed sale to sell, and the reply sets
 * the gold before the callback takes out the goods. buildFrame has to run before showGold or sell,
 * because it creates the plate that they write to.
 */
#include "Classes/cards/equipment/WorkshopScreen.h"

#include "Classes/foundation/ui/TopBar.h"

namespace game {
namespace {

constexpr int kSaleRefused = 5;
constexpr int kPickMarkTag = 500;

}  // namespace

Node& WorkshopScreen::buildFrame(FontSize goldSize) {
    listenForTouches(1);
    add(sprite("PUB-Bg3.png")).at(visible().centre());
    gold_ = addTopBar(*this).add(make<AmountPlate>(goldSize, "gold_bg.png", kBoldFont)).atFraction(0.25f, 0.41f);
    showGold();
    return *gold_->parent();
}

void WorkshopScreen::showGold() { gold_->show(hero().gold); }

void WorkshopScreen::goEqinfoLayer(Ptr<MaterialData> material, EqInfoLayer::Mode mode) {
    closePopup();
    shownMaterial_ = std::move(material);
    popup_ = add(EqInfoLayer::create(), 7);
    popup_->initWithCail(*shownMaterial_, this, mode);
}

void WorkshopScreen::RemoveEqinfoLayer(bool sellPressed, int count) {
    closePopup();
    if (!sellPressed) return;
    // The id is copied into the callback, because shownMaterial_ may be another material by the
    // time the reply arrives. The entry is then looked up afresh.
    sell(Goods::Material, {shownMaterial_->id}, count, [this, id = shownMaterial_->id, count] {
        useUp(hero().findMaterialById(id), count);
        showMaterials();
    });
}

void WorkshopScreen::sell(Goods goods, const std::vector<std::string>& ids, int count, Callback sold) {
    post(endpoint::kSaleEquipment, GenenalUpdate::getRequestData_SaleEquipment(ids, static_cast<int>(goods), count),
         [this, sold = std::move(sold)](const Reply& reply) {
             if (reply.code() == kSaleRefused) GeneralMethod::showNotice(text("F_wlbgl"));
             // Gold and goods stay as they are unless the reply succeeded.
             if (!reply.succeeded()) return;
             // The reply carries the new total, so it replaces the player's gold and is not added
             // to it.
             hero().gold = reply["gold"].toInt();
             showGold();
             sold();
         });
}

void WorkshopScreen::updateMaterialData(std::string_view picId, int used) { useUp(hero().findMaterial(picId), used); }

void WorkshopScreen::useUp(const Ptr<MaterialData>& material, int used) {
    if (!material) return;
    material->num -= used;
    // Using 3 of 5 leaves an entry with 2; using all 5 leaves 0, and the entry is erased.
    if (material->num <= 0) std::erase(hero().materials, material);
}

std::vector<Ptr<Node>> WorkshopScreen::drawingTiles() {
    std::vector<Ptr<Node>> tiles;
    for (const DrawingData* drawing : hero().drawings) tiles.emplace_back(GeneralMethod::getDrawingSprite(*drawing));
    return tiles;
}

std::vector<Ptr<Node>> WorkshopScreen::materialTiles() {
    std::vector<Ptr<Node>> tiles;
    for (const MaterialData* held : hero().materials) tiles.emplace_back(GeneralMethod::getMaterialSprite(*held));
    return tiles;
}

void WorkshopScreen::setPicked(Node& tile, bool picked) {
    // Removed in both cases, so picking a picked tile again does not stack a second mark.
    tile.removeChildByTag(kPickMarkTag);
    if (picked) tile.add(sprite("equip-pick.png"), 1, kPickMarkTag).centred();
}

}  // namespace game
