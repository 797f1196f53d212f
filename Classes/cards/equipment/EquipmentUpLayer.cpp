/*
 * Lets the player drag a piece of equipment from the shelf onto the panel and pay to raise its
 * level. touchBegan notes the piece, touchMoved turns a leftward pull into a drag, and a drop on
 * the panel sets selected_ and draws the preview. Updata_btn posts the request, and takeOutcome
 * writes the reply's values into the piece, the hero, the shelf tile and a new preview. The
 * preview and the upgrade effect are separate children of the panel, so that one can be replaced
 * without the other.
 */
#include "Classes/cards/equipment/EquipmentUpLayer.h"

#include "Classes/foundation/ui/EquipmentShelf.h"
#include "Classes/foundation/ui/Flourishes.h"
#include "Classes/foundation/ui/TopBar.h"
#include "Classes/hub/tutorial/EquipmentLessons.h"

namespace game {
namespace {

constexpr int kMaxLevel = 10;
/// How far a piece's level may run ahead of the levels that the player has gained since he could first wear it.
constexpr int kLevelLead = 2;
constexpr float kLeftwardTravel = 30;
constexpr Point kSlot{0.53, 0.13};
constexpr Colour kLevelGreen{3, 195, 51};
constexpr Colour kValueBlue{41, 195, 227};

enum Outcome { kAtMaxLevel = 5, kTooLittleGold = 6, kNotRaised = 7 };

// A value below 1 shows no gain, so 0 stays "0" while 12 with a gain of 3 reads "12+3".
std::string withGain(int value, int gain) { return value < 1 ? std::to_string(value) : format("{}+{}", value, gain); }

/// Adds a line of the preview below another.
Label& addBelow(const Label& above, float xFraction, const Ptr<Label>& line) {
    Node& preview = *above.parent();
    const float spacing = 0.01f * visible().height();
    return *preview.add(line).at(xFraction * preview.width(), above.bounds().bottom() - spacing - line->height() / 2);
}

// Caption and value form two columns at 0.4 and 0.6 of the width and share one height. The caption
// is returned so that the next line can hang below it.
Label& addStat(const Label& above, const char* captionKey, int value, int gain) {
    Node& preview = *above.parent();
    const float room = 0.2f * preview.width();
    Label& caption = addBelow(above, 0.4f, fitted(boldLabel(text(captionKey), 17), room - 8));
    preview.add(fitted(boldLabel(withGain(value, gain), 17, kValueBlue), room)).at(0.6f * preview.width(), caption.y());
    return caption;
}

}  // namespace

void EquipmentUpLayer::interfaceTemp() {
    log("用户信息");
    listenForTouches(1);
    add(sprite("PUB-Bg3.png")).at(visible().centre());
    Sprite& bar = addTopBar(*this);
    bar.setY(visible().top() + 200);
    gold_ = bar.add(make<AmountPlate>(16, "gold_bg.png", kBoldFont)).atFraction(0.3f, 0.44f);
    gold_->show(hero().gold);

    shelf_ = add(
        make<EquipmentShelf>(EquipmentShelf::Measures{
            .thirdTabX = visible().at(0.55f, 1).x, .tabGap = 0.04f * unit().width, .columnGap = 0.08f * unit().width}),
        2);
    // The panel is placed against the shelf's corner, so the shelf has to exist first.
    panel_ = add(sprite("equip-PUBG.png"), 1).anchor(1, 1).at(shelf_->corner());
    panel_->add(sprite("equip-PUtextBG.png"), 1).atFraction(0.5f, 0.75f);
    // An empty box says what it will hold once a piece lies on the anvil.
    noneMark_ = panel_->add(sprite("equip-PUtext-none.png"), 2).atFraction(0.5f, 0.75f);
}

// Dragging

bool EquipmentUpLayer::touchBegan(const Touch& touch) {
    // Chosen now, since the list may scroll another piece under this spot before the drag begins.
    pressed_ = shelf_->pieceAt(touch.location);
    return isLeftOfBar(touch.location);
}

void EquipmentUpLayer::touchMoved(const Touch& touch) {
    // Only travel to the left starts a drag, which leaves vertical movement to the list. A touch
    // that began at x = 300 takes the piece up once it reaches 270.
    if (pressed_ && !dragPicture_ && touch.start.x - touch.location.x >= kLeftwardTravel) {
        dragPicture_ = add(sprite(atPath(pressed_->picturePath())), 10);
        shelf_->list().setTouchEnabled(false);
    }
    if (dragPicture_) dragPicture_->setPosition(toLocal(touch.location));
}

void EquipmentUpLayer::touchEnded(const Touch& touch) {
    const Ptr<Equipment> piece = endDrag();
    if (!piece) return;
    // A drop beside the panel also takes away the piece that lay there before, and so does a drop
    // of a piece at the highest level.
    if (!panel_->contains(touch.location)) return clearEquipeLevelUpInfo();
    if (piece->level >= kMaxLevel) {
        clearEquipeLevelUpInfo();
        return GeneralMethod::showNotice(text("Msg_zbzd"));
    }
    selected_ = piece;
    ShowUpInfo();
    if (owner_ && tutorial::teachesEquipmentUpgrade()) owner_->help_back();
}

Ptr<Equipment> EquipmentUpLayer::endDrag() {
    // Without a picture there was no drag, so a plain tap returns null and leaves the panel as it
    // is. Otherwise pressed_ is handed back and stays set until the next touch replaces it.
    if (!dragPicture_) return nullptr;
    shelf_->list().setTouchEnabled(true);
    dismiss(dragPicture_);
    return pressed_;
}

// The panel

void EquipmentUpLayer::clearEquipeLevelUpInfo() {
    selected_ = nullptr;
    dismiss(preview_);
    dismiss(effect_);
    if (noneMark_) noneMark_->setVisible(true);
    shelf_->updateScrolView();
}

// Needs a selected piece. The preview is thrown away and built anew each time, so it can be called
// after every change of the piece's values.
void EquipmentUpLayer::ShowUpInfo() {
    const Equipment& piece = *selected_;
    dismiss(preview_);
    if (noneMark_) noneMark_->setVisible(false);
    Node& preview = *panel_->add(make<Node>(), 5);
    preview_ = &preview;
    // As large as the panel, so that fractions of the preview mean the same places as fractions of
    // the panel.
    preview.setSize(panel_->size());
    preview.add(sprite(atPath(piece.picturePath()))).atFraction(kSlot.x, kSlot.y);

    const Label& name = *preview.add(boldLabel(piece.getequipmentname(), 17, colour::brown)).atFraction(0.5f, 0.85f);
    // Level 4 reads "LV4-LV5". "Max" can appear although such a piece is refused on dropping,
    // because the preview is drawn again after the upgrade that reaches level 10.
    const std::string step = piece.level == kMaxLevel ? "Max" : format("LV{}-LV{}", piece.level, piece.level + 1);
    const Label& levels = addBelow(name, 0.5f, boldLabel(step, 17, kLevelGreen));
    const Label& attack = addStat(levels, "L_atk", piece.atk, piece.add);
    addStat(attack, "L_life", piece.hp, piece.add);
    preview.add(make<AmountPlate>(17, "gold_bg.png", kBoldFont)).atFraction(0.5f, 0.4f)->show(piece.upGold);
}

// Upgrading

const char* EquipmentUpLayer::obstacle() const {
    if (!selected_) return "Msg_mysjzb";
    if (hero().gold < selected_->upGold) return "Msg_jbbz1";
    // A player of level 25 with a piece that needs level 20 has a limit of 25 - 20 + 2 = 7. The
    // piece may be upgraded while it is at level 7 or lower, and from 8 on it is refused.
    return selected_->level > hero().level - selected_->need_level + kLevelLead ? "Msg_djbg" : nullptr;
}

void EquipmentUpLayer::Updata_btn() {
    // The effect of the last upgrade keeps its final frame on the panel, so it has to go before
    // another attempt.
    dismiss(effect_);
    if (const char* key = obstacle()) return GeneralMethod::showNotice(text(key));
    post(endpoint::kUpgradeEquipment, GenenalUpdate::getRequestData_UpdateEquip(selected_->id),
         &EquipmentUpLayer::UpdateHandleUpgradeEqComplete, {.refreshAwards = true});
}

void EquipmentUpLayer::UpdateHandleUpgradeEqComplete(const Reply& reply) {
    switch (reply.code()) {
        case result::kSuccess:
            playSound("Strengthen.wav");
            // The effect survives the new preview that takeOutcome builds, as it hangs on the
            // panel itself and lies above the preview.
            eq_upAtion();
            return takeOutcome(reply);
        case kNotRaised: addtipsSpr(text("Msg_zbsjsb")); return takeOutcome(reply);
        case kAtMaxLevel: return GeneralMethod::showNotice(text("Msg_zbzdj"));
        case kTooLittleGold: return GeneralMethod::showNotice(text("Msg_sxjbbz"));
        default: return;
    }
}

/// An attempt that fails is paid for too.
void EquipmentUpLayer::takeOutcome(const Reply& reply) {
    Equipment& piece = *selected_;
    const int life = reply["hp"].toInt();
    const int attack = reply["atk"].toInt();
    // The card stats get only the difference, so this must run before the piece takes its new
    // values. A worn piece going from 40 to 46 life adds 6.
    if (piece.worn) hero().addToCardStats(life - piece.hp, attack - piece.atk);
    // The price paid is the old upGold, which the reply's price for the next attempt replaces a
    // few lines below.
    hero().gold -= piece.upGold;
    hero().shareAward = reply["shareaward"].toInt() != 0;
    piece.hp = life;
    piece.atk = attack;
    piece.upGold = reply["upgold"].toInt();
    piece.saleGold = reply["sale"].toInt();
    piece.level = reply["level"].toInt();

    gold_->show(hero().gold);
    // The shelf may have no tile for this piece, and then only the data and the preview change.
    if (const Node* tile = shelf_->tileOf(piece)) {
        using namespace GeneralMethod;
        tile->childByTag<Label>(kTileNameTag)->setText(format("{}({})", piece.getequipmentname(), piece.level));
        tile->childByTag<Label>(kTileLifeTag)->setText(format("+{}", life));
        tile->childByTag<Label>(kTileAttackTag)->setText(format("+{}", attack));
    }
    ShowUpInfo();
}

void EquipmentUpLayer::eq_upAtion() {
    constexpr SheetEffect kEffect{
        .sheet = "Eq_UpAtion.plist", .pattern = "Eq_{}.png", .last = 16, .after = act::AfterAnimation::KeepLastFrame};
    effect_ = panel_->add(playOnce(kEffect), 15).atFraction(kSlot.x, kSlot.y);
}

void EquipmentUpLayer::addtipsSpr(const std::string& message) {
    Sprite& tip = *add(sprite("text-bg1.png"), 10).at(visible().centre());
    const Size box{0.75 * tip.width(), 0.44 * tip.height()};
    tip.add(boxed(boldLabel(message, 26, colour::black), box, Align::Centre, VerticalAlign::Centre)).centred();
    // Lets the message fade together with its background; the fade runs on the sprite alone.
    tip.setCascadeOpacity(true);
    // The tip is gone after half a second, 0.2 of waiting and 0.3 of fading, and no member refers
    // to it.
    tip.run(act::sequence(act::delay(0.2f), act::fadeOut(0.3f), act::removeSelf()));
}

}  // namespace game
