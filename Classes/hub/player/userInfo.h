// The player's own equipment screen, where pieces are put on and taken off.
#pragma once

#include "Classes/foundation/ui/Screen.h"

namespace game {

class EquipmentShelf;

class UserInfoDeletage {
public:
    virtual ~UserInfoDeletage() = default;
    /// The worn set is saved, or was unchanged.
    virtual void RemoveUserinfoLayer() {}
    /// The tutorial's piece has been put on.
    virtual void c_Help_Back() {}
};

/// Every change counts on the cards at once; the server hears of the whole set when the player leaves.
class userInfo : public Screen {
public:
    static Ptr<userInfo> create() { return make<userInfo>(); }

    void interfaceTemp(UserInfoDeletage* owner);
    /// Saves the worn set if it changed, and then tells the owner.
    void BackMainScene();

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch&) override { endDrag(); }

private:
    enum class Drag { None, PressedInList, PressedOnFigure, FromList, OffFigure };

    void addHeader();
    void refreshInterface();
    void dressFigure();

    void press(Drag state, Equipment& piece, Node& source);
    void lift(Drag state);
    void endDrag();

    void wear(Equipment& piece);
    /// Puts the piece on or takes it off, with its bonus on every card.
    static void addCardProperty(Equipment& piece, bool wear);
    void showWornSet(int listedType);

    void UpdateHandleOredeComplete(const Reply& reply);
    void leave();

    Weak<UserInfoDeletage> owner_;
    Weak<EquipmentShelf> shelf_;
    Weak<Sprite> figure_;
    Weak<Label> lifeTotal_;
    Weak<Label> attackTotal_;

    Drag drag_ = Drag::None;
    Ptr<Equipment> dragged_;
    Weak<Node> source_;
    Weak<Node> dragSprite_;
    Point rest_;  // Where the finger was after its last short move.
    bool scrolled_ = false;
};

}  // namespace game
