/*
 * Keeps two things about the plan last placed: whether the held materials suffice, and which
 * material key each tile stands for. showDrawing fills the slot, the costs and the tiles; showMade
 * then swaps in the finished piece and empties the grid. neededKeys_ runs parallel to the tiles,
 * so both are filled and cleared together.
 */
#include "Classes/cards/equipment/MakingPanel.h"

#include "Classes/foundation/model/Hero.h"
#include "Classes/foundation/ui/Flourishes.h"

namespace game {
namespace {

constexpr Colour kNameYellow{242, 222, 26};
constexpr Colour kEnoughGreen{34, 139, 34};

Ptr<Sprite> needTile(const DrawingData::Ingredient& need, int held) {
    const Material material(need.pic_id);
    auto tile = sprite("stuff-textBG.png");
    tile->add(sprite(atPath(material.getPicName()))).atFraction(0.5f, 0.71f);
    tile->add(fitted(boldLabel(material.getmaNmae(), 14, kNameYellow), 0.92f * tile->width())).atFraction(0.5f, 0.35f);
    const Label& needed =
        *tile->add(boldLabel(std::to_string(need.num), 22)).anchor(0, 0.5f).atFraction(1 / 3.1f, 0.18f);
    // The held count follows the needed number: needing 3 and holding 2 reads "3/2" in the warning
    // style, while holding 3 reads "3/3" in green.
    std::string count = format("/{}", held);
    tile->add(held < need.num ? warningLabel(std::move(count), 14) : boldLabel(std::move(count), 14, kEnoughGreen))
        .anchor(0, 0.5f)
        .at(needed.bounds().right(), needed.y());
    return tile;
}

}  // namespace

Grid materialGrid(int columns) {
    return {columns, pictureSize("stuff-textBG.png"), {0.02 * unit().width, 0.064 * unit().height}};
}

MakingPanel::MakingPanel() : Sprite(downloadPath("equip-PUBG.png")) {
    Sprite& strip = *add(sprite("equip-MstB.png")).atFraction(0.5f, 1 / 3.7f);
    goldCost_ = strip.add(make<AmountPlate>(14, "gold_bg-small.png", kBoldFont)).atFraction(0.32f, 0.5f);
    stoneCost_ = strip.add(make<AmountPlate>(14, "equip-Mst-bgsmall.png", kBoldFont)).atFraction(0.77f, 0.5f);
    needs_ =
        add(make<ScrollView>(Size(0.9 * width(), 0.65 * height()), Direction::Vertical), 3).atFraction(0.05f, 0.32f);
    // Until a plan lies on the anvil, the list of its materials says what it will hold.
    noneMark_ = add(sprite("equip-needs-none.png"), 2).atFraction(0.5f, 0.32f + 0.65f / 2);
}

void MakingPanel::showDrawing(const DrawingData& drawing) {
    putInSlot(drawing.getreelpicName());
    goldCost_->show(drawing.gold);
    stoneCost_->figure().setText(std::to_string(drawing.stone));
    showHechengCail(drawing);
}

void MakingPanel::showHechengCail(const DrawingData& drawing) {
    enoughMaterials_ = true;
    neededKeys_.clear();
    std::vector<Ptr<Node>> tiles;
    for (const DrawingData::Ingredient& need : drawing.materials) {
        // Skipped before either the key or the tile is added, so a gap shifts nothing: A, empty, B
        // gives two keys and two tiles, with B second in both.
        if (need.isEmpty()) continue;
        const MaterialData* material = hero().findMaterial(need.pic_id);
        // A material that the player does not hold counts as 0 and gets a tile all the same.
        const int held = material ? material->num : 0;
        // One short material is enough to clear the flag, and no later one sets it again.
        if (held < need.num) enoughMaterials_ = false;
        neededKeys_.push_back(need.pic_id);
        tiles.emplace_back(needTile(need, held));
    }
    if (noneMark_) noneMark_->setVisible(tiles.empty());
    fillGrid(*needs_, materialGrid(3), tiles);
}

void MakingPanel::showMade(const Equipment& piece, Callback effectEnded) {
    add(playOnce({"Eq_hcAtion.plist", "Eq_hc_{}.png", 16}, std::move(effectEnded)), 30).atFraction(0.5f, 0.15f);
    putInSlot(piece.picturePath());
    // Goes together with the tiles removed below, since a key without its tile would spoil the
    // pairing for materialAt.
    neededKeys_.clear();
    needs_->container()->removeAllChildren();
    if (noneMark_) noneMark_->setVisible(true);
}

void MakingPanel::putInSlot(const std::string& picturePath) {
    dismiss(slot_);
    slot_ = add(sprite(atPath(picturePath)), 5).atFraction(0.53f, 0.13f);
}

std::string MakingPanel::materialAt(Point world) const {
    const Node* tile = itemAt(*needs_, world);
    // The tile's tag serves as its index in neededKeys_.
    return tile ? neededKeys_[tile->tag()] : std::string();
}

}  // namespace game
