/*
 * Lists the hero's equipment of one type at a time, chosen by a row of tabs. A tab press runs
 * through ZB_BtnEvent to showType, which refills both the grid and listed_. The two are kept in
 * the same order, so that a tile's tag leads to its piece and back.
 */
#include "Classes/foundation/ui/EquipmentShelf.h"

#include <algorithm>

#include "Classes/foundation/model/Hero.h"
#include "Classes/foundation/ui/GeneralMethod.h"
#include "Classes/foundation/ui/Grid.h"

namespace game {
namespace {

/// From left to right: helm, amulet, armour, weapon, ring, boots.
constexpr int kTabTypes[] = {1, 6, 2, 4, 5, 3};
// An index into kTabTypes, counted from 0. The row of tabs and the list are both placed from this
// tab.
constexpr int kThirdTab = 2;
// The tile at index i of listed_ carries the tag i + 2. pieceAt and tileOf both rely on this
// offset.
constexpr int kFirstTileTag = 2;

}  // namespace

// The order matters: the list is placed by the third tab's bounds, and showType needs both the
// tabs and the list.
EquipmentShelf::EquipmentShelf(const Measures& measures) : columnGap_(measures.columnGap) {
    init_ZB_Btn(measures);

    const Size view{2 * pictureSize("item-textBG.png").width + columnGap_, 4 * unit().height};
    const Rect third = tabs_->childByTag(kTabTypes[kThirdTab])->bounds();
    list_ = add(make<ScrollView>(view, Direction::Vertical), 3)
                .at(third.right() - view.width / 2, third.bottom() - 20 - view.height);
    showType(kFirstType);
}

void EquipmentShelf::init_ZB_Btn(const Measures& measures) {
    tabs_ = &addMenu(*this, 2);
    const float heightsDown = ConfigGeneralMethod::isFrameLong() ? 1.3f : 1.8f;
    int index = 0;
    // The index picks the picture and the place, whereas the type becomes the tag by which tabs
    // are found later. With tabs 80 wide and a gap of 10, the first stands 180 left of thirdTabX
    // and the sixth 270 right of it.
    for (const int type : kTabTypes) {
        const auto tab =
            twoPictureButton(format("equip-icon{:02}.png", index + 1), format("equip-icon{:02}-off.png", index + 1),
                             [this, type] { ZB_BtnEvent(type); });
        tabs_->add(tab, 0, type)
            .at(measures.thirdTabX + (index - kThirdTab) * (tab->width() + measures.tabGap),
                visible().top() - heightsDown * tab->height());
        ++index;
    }
}

void EquipmentShelf::ZB_BtnEvent(int type) {
    // Must come before showType, which empties listed_ and refills the grid.
    if (tabPressed_) tabPressed_();
    playButtonSound();
    showType(type);
}

void EquipmentShelf::showType(int type) {
    type_ = type;
    // The chosen tab is disabled, which also marks it as the current one, and the others are
    // enabled again.
    for (const int each : kTabTypes) tabs_->childByTag<MenuItem>(each)->setEnabled(each != type);

    listed_.clear();
    std::vector<Ptr<Node>> tiles;
    for (const Ptr<Equipment>& piece : hero().equipment) {
        if (piece->getequipmenttype() != type) continue;
        // Both lists grow together, so skipped pieces leave no gap between their indices.
        listed_.push_back(piece);
        tiles.emplace_back(GeneralMethod::getEquipeSprite(*piece));
    }
    fillGrid(*list_, {2, pictureSize("item-textBG.png"), {columnGap_, 0.8 * columnGap_}, kFirstTileTag}, tiles);
}

Equipment* EquipmentShelf::pieceAt(Point world) const {
    const Node* tile = itemAt(*list_, world);
    // Tag 5, for instance, gives listed_[3].
    return tile ? listed_[tile->tag() - kFirstTileTag].get() : nullptr;
}

Node* EquipmentShelf::tileOf(const Equipment& piece) const {
    // Compares addresses, so an equal but separate piece is not found.
    const auto found = std::ranges::find(listed_, &piece, &Ptr<Equipment>::get);
    if (found == listed_.end()) return nullptr;
    return list_->container()->childByTag(kFirstTileTag + static_cast<int>(found - listed_.begin()));
}

}  // namespace game
