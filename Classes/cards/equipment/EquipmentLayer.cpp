/*
 * Lets the player drag a drawing into the making panel, asks the server to make the piece and
 * applies the result to the hero's data. A drag passes through takeUp and place, which set
 * selected_; Production_btn checks it and posts, and made books the costs once the reply reports
 * success. Tiles carry the index of their entry in the hero's lists as a tag, so a grid has to be
 * filled again whenever its list changes. A tap that neither drags nor scrolls opens the popup of
 * a material.
 */
#include "Classes/cards/equipment/EquipmentLayer.h"

#include <algorithm>

#include "Classes/cards/equipment/MakingPanel.h"
#include "Classes/foundation/ui/EdgeFade.h"
#include "Classes/hub/tutorial/EquipmentLessons.h"

namespace game {
namespace {

constexpr float kDragDistance = 14;
constexpr int kSharedLevels[] = {20, 30, 40, 50};

enum Refusal { kTooFewMaterials = 5, kTooLittleGold = 6, kTooLittleStone = 7 };

}  // namespace

void EquipmentLayer::initface() {
    Node& bar = buildFrame(16);
    stone_ = bar.add(make<AmountPlate>(16, "equip-Mst-bg.png", kBoldFont)).atFraction(0.8f, 0.41f);
    stone_->show(hero().stones);

    const auto frame = sprite("equip-bg2.png");
    Point corner = visible().centre() - visible().size.at(0.12f, ConfigGeneralMethod::isFrameLong() ? 0.15f : 0.08f);
    // On a narrow frame the second column would reach under the frame bar.
    corner.x = std::min(corner.x, visible().right() - pictureSize("R-BNBG.png").width - frame->width());
    add(frame, 1).anchor(0, 0).at(corner);
    panel_ = add(make<MakingPanel>(), 2).anchor(1, 1).at(corner + Point(-0.05 * unit().width, frame->height()));

    initScroll(*frame);
    initTuziScroll();
    showMaterials();
}

void EquipmentLayer::initScroll(Node& frame) {
    drawings_ =
        frame.add(make<ScrollView>(Size(frame.width() - 3, frame.height() - 3), Direction::Vertical), 3).at(3, 3);

    // The materials hang just below the frame. Their list is at most 2.4 units high and gets
    // shorter when the visible area ends sooner.
    const float top = frame.y() - 0.008f * unit().height;
    const float height = std::min(2.4f * unit().height, top - visible().bottom());
    materials_ =
        add(make<ScrollView>(Size(frame.width() + 8, height), Direction::Vertical), 3).at(frame.x() - 4, top - height);

    EdgeFade::on(*drawings_, EdgeFade::kOnPanel);
    EdgeFade::on(*materials_, EdgeFade::kOnHall);
    // A list of drawings that fits its view has nowhere to scroll, so its scroll events must not
    // stop a drag from starting. In the other two lists every scroll event counts.
    drawings_->onScroll([this] { scrolled_ = overflows(*drawings_); });
    for (ScrollView* list : {materials_.get(), &panel_->needs()}) list->onScroll([this] { scrolled_ = true; });
}

void EquipmentLayer::initTuziScroll() {
    const float gap = 0.1f * unit().width;
    fillGrid(*drawings_, {2, pictureSize("item-textBG.png"), {gap, 0.8 * gap}}, drawingTiles());
}

void EquipmentLayer::showMaterials() { fillGrid(*materials_, materialGrid(5), materialTiles()); }

// Touches

bool EquipmentLayer::touchBegan(const Touch& touch) {
    scrolled_ = false;
    return isLeftOfBar(touch.location);
}

void EquipmentLayer::touchMoved(const Touch& touch) {
    if (!isLeftOfBar(touch.location)) return;
    // The distance is measured in a straight line: 10 across and 10 down is about 14.1 and takes
    // the drawing up, 9 and 9 is about 12.7 and does not. The tile is looked up where the finger
    // came down, not where it is now.
    if (!dragPicture_ && !scrolled_ && (touch.location - touch.start).length() >= kDragDistance) takeUp(touch.start);
    if (dragPicture_) dragPicture_->setPosition(toLocal(touch.location));
}

void EquipmentLayer::takeUp(Point start) {
    Node* tile = itemAt(*drawings_, start);
    // The drawing that already lies in the slot cannot be taken up again.
    if (!tile || tile == pickedTile_) return;
    draggedTile_ = tile;
    dragPicture_ = add(sprite(atPath(hero().drawings[tile->tag()]->getreelpicName())), 5);
    // Keeps the list from scrolling under the dragged picture. endDrag turns it on again, so each
    // way out of a drag has to go through there.
    drawings_->setTouchEnabled(false);
}

void EquipmentLayer::touchEnded(const Touch& touch) {
    // Kept in a local because endDrag clears draggedTile_.
    Node* dragged = draggedTile_;
    endDrag();
    if (dragged) {
        // A drop outside the panel changes nothing, and an earlier choice stays in the slot.
        if (panel_->contains(touch.location)) place(*dragged);
    } else if (!scrolled_ && isLeftOfBar(touch.location)) {
        tapped(touch.start);
    }
}

// Also runs when nothing was dragged, after a tap or a cancelled touch. The picture is tested
// before it is dismissed, since it tells whether takeUp had switched the list off.
void EquipmentLayer::endDrag() {
    if (dragPicture_) drawings_->setTouchEnabled(true);
    dismiss(dragPicture_);
    draggedTile_ = nullptr;
}

void EquipmentLayer::place(Node& tile) {
    selected_ = hero().drawings[tile.tag()];
    // The old tile loses its mark before the new one gets it, so at most one is marked.
    // pickedTile_ may be empty, as before the first choice.
    if (pickedTile_) setPicked(*pickedTile_, false);
    pickedTile_ = &tile;
    setPicked(tile, true);
    panel_->showDrawing(*selected_);
    report(TutorialStep::InspectMaterial);
}

void EquipmentLayer::tapped(Point start) {
    if (const Node* tile = itemAt(*materials_, start)) {
        return goEqinfoLayer(hero().materials[tile->tag()], EqInfoLayer::Mode::Sell);
    }
    const std::string key = panel_->materialAt(start);
    if (key.empty()) return;
    // The player may hold none of a material that the drawing needs. A fresh Material made from
    // the key then stands in, so that the popup can still describe it, and View mode offers no
    // sale.
    const Ptr<MaterialData> held = hero().findMaterial(key);
    goEqinfoLayer(held ? held : make<Material>(key), EqInfoLayer::Mode::View);
    if (held) report(TutorialStep::None);
}

void EquipmentLayer::RemoveEqinfoLayer(bool sellPressed, int count) {
    WorkshopScreen::RemoveEqinfoLayer(sellPressed, count);
    report(TutorialStep::MakeEquipment);
}

// Making

const char* EquipmentLayer::obstacle() const {
    if (!selected_) return "Msg_xztz";
    if (hero().gold < selected_->gold) return "Msg_jbbz1";
    if (hero().stones < selected_->stone) return "Msg_dzsbz1";
    return panel_->hasEnoughMaterials() ? nullptr : "Msg_hcclbz";
}

void EquipmentLayer::Production_btn() {
    playButtonSound();
    if (const char* key = obstacle()) return GeneralMethod::showNotice(text(key));
    // Nothing is deducted here. Gold, stones, materials and the drawing stay untouched until the
    // reply reports success.
    post(endpoint::kCompoundEquipment, GenenalUpdate::getRequestData_CompoundEQ(selected_->id),
         &EquipmentLayer::UpdateHandleCompoundComplete, {.refreshAwards = true});
}

void EquipmentLayer::UpdateHandleCompoundComplete(const Reply& reply) {
    switch (reply.code()) {
        case result::kSuccess: return made(reply["eqid"].toString());
        case kTooFewMaterials: return GeneralMethod::showNotice(text("Msg_clbz"));
        case kTooLittleGold: return GeneralMethod::showNotice(text("Msg_sxjbbz"));
        case kTooLittleStone: return GeneralMethod::showNotice(text("Msg_dzsbz"));
        default: return;
    }
}

void EquipmentLayer::made(const std::string& pieceId) {
    // Emptying selected_ makes a further press stop at the first check of obstacle. The local
    // pointer keeps the drawing alive, as its costs and materials are read below and it is taken
    // off the hero's list.
    const Ptr<DrawingData> drawing = std::exchange(selected_, nullptr);
    const auto piece = make<Equipment>(drawing->eqid);
    piece->id = pieceId;
    // The hand would go on asking for a press that can only be refused now.
    report(TutorialStep::None);
    panel_->showMade(*piece, [this] { report(TutorialStep::LeaveMaking); });
    playSound("Strengthen.wav");

    hero().gold -= drawing->gold;
    hero().stones -= drawing->stone;
    showGold();
    stone_->figure().setText(std::to_string(hero().stones));

    // The make button works while a popup is open, and that may offer a material which is now used up.
    closePopup();
    for (const DrawingData::Ingredient& need : drawing->materials) {
        // A drawing's ingredient list can contain empty places, which use up nothing.
        if (!need.isEmpty()) updateMaterialData(need.pic_id, need.num);
    }
    showMaterials();
    std::erase(hero().drawings, drawing);
    // Removing a drawing shifts the ones behind it: of three, erasing index 1 turns index 2 into
    // 1. New tiles bring the tags back in line.
    initTuziScroll();

    // Must come before the new piece joins the hero's equipment. Otherwise offerShare would find
    // that very piece and never see a level as new.
    offerShare(drawing->level);
    hero().equipment.push_back(piece);
}

/// Sharing the first piece of a level earns an award.
void EquipmentLayer::offerShare(int level) {
    const auto& held = hero().equipment;
    const auto isOfLevel = [level](const Equipment* piece) { return piece->need_level == level; };
    if (!held.empty()) hero().shareAward = std::ranges::none_of(held, isOfLevel);
    // The panel comes up for the listed levels only: a piece of level 30 offers it, one of level
    // 35 does not.
    if (std::ranges::count(kSharedLevels, level) == 0) return;

    RemoveWeiBoViewLayer();
    const auto panel = WeiBoShareView::WeiBoViewShare();
    panel->setAwardHint(hero().shareAward);
    // The panel joins the screen only if it could be set up. Otherwise the local pointer is
    // dropped and sharePanel_ stays empty.
    if (panel->initWeiBoShareView(this, SHARETYPE::EquipmentLevel, {.equipmentLevel = level})) {
        sharePanel_ = add(panel, 10);
    }
}

void EquipmentLayer::RemoveWeiBoViewLayer() { dismiss(sharePanel_); }

void EquipmentLayer::report(TutorialStep step) {
    if (owner_ && tutorial::teachesEquipmentMaking()) owner_->EquipLayer_HlepBack(step);
}

}  // namespace game
