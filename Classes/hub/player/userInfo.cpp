/*
 * Lets the player drag equipment between a list and a figure, and saves the worn set on leaving.
 * interfaceTemp has to run first, since it creates the widgets that the other methods use. A touch
 * goes through press, lift and endDrag, which share the state of a single drag. A drop on the
 * opposite side changes the piece's worn flag together with the card stats, and then list, figure
 * and totals are redrawn. BackMainScene compares the worn flags with the saved ones and posts the
 * set if they differ; the reply commits the change or rolls it back.
 */
#include "Classes/hub/player/userInfo.h"

#include <algorithm>

#include "Classes/foundation/ui/EquipmentShelf.h"
#include "Classes/foundation/ui/Grid.h"
#include "Classes/foundation/ui/TopBar.h"
#include "Classes/hub/tutorial/EquipmentLessons.h"

namespace game {
namespace {

/// As fractions of the figure, for the types 1 to 6.
constexpr Point kSlots[] = {{0.51, 0.78}, {0.51, 0.41}, {0.51, 0.12}, {0.24, 0.41}, {0.79, 0.41}, {0.51, 0.59}};
constexpr float kLiftStep = 10;
constexpr int kTouchPriority = 1;

// Returns the first worn piece of the type, or null if there is none. One piece per type is worn
// at a time because wear takes the former one off first.
Equipment* wornPiece(int type) {
    for (Equipment* piece : hero().equipment) {
        if (piece->worn && piece->getequipmenttype() == type) return piece;
    }
    return nullptr;
}

Label* addTotal(Node& header, const char* captionKey, float x) {
    const Label& caption = *header.add(boldLabel(text(captionKey), 14, colour::gray)).atFraction(x, 0.45f);
    // The zeros hold the place until refreshInterface runs. Anchored at its left edge, the number
    // grows away from its caption, whatever the caption's length in the current language.
    return header.add(boldLabel("0000", 14, colour::brown))
        .anchor(0, 0.5f)
        .at(caption.bounds().right() + 0.02f * header.width(), caption.y());
}

}  // namespace

void userInfo::interfaceTemp(UserInfoDeletage* owner) {
    owner_ = weakOwner(owner);
    log("用户信息");
    listenForTouches(kTouchPriority);

    add(sprite("PUB-Bg3.png")).at(visible().centre()).scale(PointConversion::iPadScale());
    addHeader();
    shelf_ = add(make<EquipmentShelf>(EquipmentShelf::Measures{.thirdTabX = visible().centre().x + 0.5f * unit().width,
                                                               .tabGap = 0.05f * unit().width,
                                                               .columnGap = 0.1f * unit().width}),
                 2);
    // A scroll counts only while the list overflows, so a scroll event from a short list does not
    // stop a piece from being lifted.
    shelf_->list().onScroll([this] { scrolled_ = overflows(shelf_->list()); });
    // The piece goes back where it came from: what the finger then does is no drag.
    shelf_->onTabPressed([this] { endDrag(); });
    // The figure hangs by its top right corner from the shelf's corner, so the shelf has to exist
    // first.
    figure_ = add(sprite("equip-player.png"), 1).anchor(1, 1).at(shelf_->corner());
    dressFigure();
}

void userInfo::addHeader() {
    Sprite& header = addTopBar(*this, 0, "CMbn-L_BG.png");
    const bool russian = language() == Language::Russian;
    lifeTotal_ = addTotal(header, "L_zbxljc", russian ? 0.7f : 0.6f);
    attackTotal_ = addTotal(header, "L_zbgjjc", russian ? 0.25f : 0.3f);
    // Needs both labels, so it comes after the two assignments.
    refreshInterface();
}

void userInfo::refreshInterface() {
    lifeTotal_->setText(std::to_string(hero().getEquipeAddHp()));
    attackTotal_->setText(std::to_string(hero().getEquipeAddAtk()));
}

void userInfo::dressFigure() {
    figure_->removeAllChildren();
    int type = 1;
    for (const Point slot : kSlots) {
        if (const Equipment* piece = wornPiece(type)) {
            // The type is also the child's tag, from which touchBegan finds the piece again. It
            // dereferences that result, so the figure must be redrawn after every change to a worn
            // flag.
            figure_->add(sprite(atPath(piece->picturePath())), 1, type).atFraction(slot.x, slot.y);
        }
        ++type;
    }
}

// Dragging

bool userInfo::touchBegan(const Touch& touch) {
    // A drag left over from an earlier touch is closed first, which shows its hidden source again.
    endDrag();
    scrolled_ = false;
    rest_ = touch.location;
    if (Equipment* piece = shelf_->pieceAt(touch.location)) {
        press(Drag::PressedInList, *piece, *shelf_->tileOf(*piece));
    } else {
        for (Node* shown : figure_->children()) {
            if (shown->contains(touch.location)) press(Drag::PressedOnFigure, *wornPiece(shown->tag()), *shown);
        }
    }
    return drag_ != Drag::None;
}

void userInfo::press(Drag state, Equipment& piece, Node& source) {
    drag_ = state;
    dragged_ = &piece;
    source_ = &source;
}

void userInfo::touchMoved(const Touch& touch) {
    if (drag_ == Drag::PressedOnFigure) {
        lift(Drag::OffFigure);
    } else if (drag_ == Drag::PressedInList) {
        // Once the list has scrolled, the gesture belongs to the list. The state falls back to
        // None, so the rest of the touch does nothing.
        if (scrolled_) return endDrag();
        // Measures one move event, not the way from where the touch began, because rest_ is
        // replaced each time. A step of (8, 6) has length 10 and does not lift the piece; (8, 7)
        // does.
        if ((touch.location - std::exchange(rest_, touch.location)).length() > kLiftStep) lift(Drag::FromList);
    }
    if (dragSprite_) dragSprite_->setPosition(toLocal(touch.location));
}

void userInfo::lift(Drag state) {
    drag_ = state;
    if (source_) source_->setVisible(false);
    dragSprite_ = add(sprite(atPath(dragged_->picturePath())), 10);
    // Keeps the list from scrolling under the piece in hand; endDrag switches it on again.
    shelf_->list().setTouchEnabled(false);
}

void userInfo::touchEnded(const Touch& touch) {
    const Drag state = drag_;
    // endDrag clears both the state and dragged_, so they are copied first, and the Ptr keeps hold
    // of the piece until the drop is handled.
    const Ptr<Equipment> piece = dragged_;
    endDrag();
    // The whole figure is the target: the piece goes to the slot of its type wherever it lands. A
    // drop anywhere else changes nothing.
    if (state == Drag::FromList && figure_->contains(touch.location)) {
        wear(*piece);
    } else if (state == Drag::OffFigure && shelf_->list().contains(touch.location)) {
        addCardProperty(*piece, false);
        showWornSet(piece->getequipmenttype());
    }
}

void userInfo::endDrag() {
    // Only lift disables the list, and it also creates the sprite, so the sprite tells whether
    // there is anything to undo. This test must come before the sprite is dismissed.
    if (dragSprite_) shelf_->list().setTouchEnabled(true);
    if (source_) source_->setVisible(true);
    dismiss(dragSprite_);
    source_ = nullptr;
    dragged_ = nullptr;
    drag_ = Drag::None;
}

// Wearing

void userInfo::wear(Equipment& piece) {
    if (hero().level < piece.need_level) {
        shelf_->updateScrolView();
        return tell(text("L_zbcdTips"));
    }
    // The former piece goes first, so that two bonuses of one type are never counted together.
    // Swapping 30 hp for 50 adds -30 and then 50.
    if (Equipment* former = wornPiece(piece.getequipmenttype())) {
        log("{} ---装备名字", former->getequipmentname());
        addCardProperty(*former, false);
    }
    addCardProperty(piece, true);
    showWornSet(piece.getequipmenttype());
    if (owner_ && tutorial::teachesEquipmentUpgrade()) owner_->c_Help_Back();
}

void userInfo::addCardProperty(Equipment& piece, bool wear) {
    // The flag and the stats change together or not at all. Repeating a call adds nothing, which
    // lets the rollback run over all pieces and affect only the changed ones.
    if (std::exchange(piece.worn, wear) == wear) return;
    const int sign = wear ? 1 : -1;
    hero().addToCardStats(sign * piece.hp, sign * piece.atk);
}

void userInfo::showWornSet(int listedType) {
    shelf_->showType(listedType);
    dressFigure();
    refreshInterface();
}

// Leaving

void userInfo::BackMainScene() {
    playButtonSound();
    const auto isSaved = [](const Equipment* piece) { return piece->worn == piece->savedWorn; };
    // Compares the final state, not the steps: a piece taken off and put on again needs no
    // request.
    if (std::ranges::all_of(hero().equipment, isSaved)) return leave();

    std::vector<std::string> ids;
    for (const Equipment* piece : hero().equipment) {
        // The request carries the full worn set, not the differences, and the list is empty when
        // everything was taken off.
        if (piece->worn) ids.push_back(piece->id);
    }
    post(endpoint::kUpdateEqOrder, GenenalUpdate::getRequestData_UpdateEqOrder(ids),
         &userInfo::UpdateHandleOredeComplete, {.retryOnServerFailure = false});
}

void userInfo::UpdateHandleOredeComplete(const Reply& reply) {
    if (reply.succeeded()) {
        for (Equipment* piece : hero().equipment) piece->savedWorn = piece->worn;
        return leave();
    }
    // The screen stays, and the navigator may have suspended it.
    listenForTouches(kTouchPriority);
    // After any other failure the worn flags stay as the player left them, so leaving again posts
    // them again.
    if (reply.code() != result::kServerFailed) return;
    tell(text("L_zbcdsbTips"));
    for (Equipment* piece : hero().equipment) addCardProperty(*piece, piece->savedWorn);
    showWornSet(shelf_->type());
}

void userInfo::leave() {
    stopListening();
    if (owner_) owner_->RemoveUserinfoLayer();
}

}  // namespace game
