/*
 * Turns touches into taps on buttons. A menu looks for an item of its own under the finger and
 * keeps it as the pressed one; the selected flag makes that item show its pressed picture, and
 * lifting the finger activates it. Items choose their visible picture afresh whenever a picture or
 * a flag changes. A toggle is an item whose normal picture is another item, so it hands its flags
 * on to its items.
 */
#include "engine/widgets/Menu.h"

namespace engine {

MenuItem::MenuItem(Ptr<Node> normal, Ptr<Node> pressed, Ptr<Node> disabled, Callback callback)
    : callback_(std::move(callback)) {
    setAnchor({0.5, 0.5});
    setNormal(std::move(normal));
    setPressed(std::move(pressed));
    setDisabled(std::move(disabled));
}

void MenuItem::setNormal(Ptr<Node> node) {
    // Without a node the item keeps its former size.
    if (node) Node::setSize(node->size());
    replace(normal_, std::move(node));
}

void MenuItem::setPressed(Ptr<Node> node) { replace(pressed_, std::move(node)); }
void MenuItem::setDisabled(Ptr<Node> node) { replace(disabled_, std::move(node)); }

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    showState();
}

void MenuItem::setSelected(bool selected) {
    selected_ = selected;
    showState();
}

void MenuItem::activate() {
    // Both are held, since the callback may replace itself or drop the item.
    const Ptr<MenuItem> self = this;
    if (const Callback callback = callback_; enabled_ && callback) callback();
}

void MenuItem::replace(Weak<Node>& slot, Ptr<Node> node) {
    Node* const old = slot;
    // The slot changes first, so that the test below finds the old node only in slots that still
    // use it. Setting the same node again therefore leaves it attached.
    slot = node;
    // One node may stand for several states.
    if (old && old != normal_ && old != pressed_ && old != disabled_ && old->parent() == this) old->removeFromParent();
    if (node && node->parent() != this) {
        add(node).anchor(0, 0);
        node->setTintedByParent(true);
        node->sendToBack();  // Captions stay on top of a picture that comes later.
    }
    showState();
}

void MenuItem::showState() {
    Node* shown = normal_;
    if (enabled_ && selected_ && pressed_) shown = pressed_;
    // Comes last, so that the disabled picture wins over the pressed one.
    if (!enabled_ && disabled_) shown = disabled_;
    for (Node* node : {normal_.get(), pressed_.get(), disabled_.get()}) {
        if (node) node->setVisible(node == shown);
    }
}

Toggle::Toggle(std::vector<Ptr<MenuItem>> items, Callback callback)
    : MenuItem(nullptr, nullptr, nullptr, std::move(callback)), items_(std::move(items)) {
    setIndex(0);
}

void Toggle::setIndex(int index) {
    // With no items even 0 is out of range, and the toggle stays without a picture.
    if (index < 0 || index >= std::ssize(items_)) return;
    index_ = index;
    setNormal(items_[static_cast<std::size_t>(index)]);
}

void Toggle::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    for (const Ptr<MenuItem>& item : items_) item->setEnabled(enabled);
}

void Toggle::setSelected(bool selected) {
    MenuItem::setSelected(selected);
    for (const Ptr<MenuItem>& item : items_) item->setSelected(selected);
}

void Toggle::activate() {
    // The index moves before the callback runs, so the callback reads the new one. Of three items,
    // index 2 is followed by 0.
    if (isEnabled()) setIndex(index_ + 1 < std::ssize(items_) ? index_ + 1 : 0);
    MenuItem::activate();
}

Menu::Menu(int priority) {
    setTouchPriority(priority);
    Node::setTouchEnabled(true);
}

bool Menu::touchBegan(const Touch& touch) {
    press(itemAt(touch.location));
    return pressed_;
}

void Menu::touchMoved(const Touch& touch) { press(itemAt(touch.location)); }

void Menu::touchEnded(const Touch&) {
    // Held here because press(nullptr) clears the pressed item. It is checked again below, as it
    // may have been disabled or removed while the finger was down.
    const Ptr<MenuItem> item = pressed_;
    press(nullptr);
    if (item && offers(*item)) item->activate();
}

void Menu::touchCancelled(const Touch&) { press(nullptr); }

MenuItem* Menu::itemAt(Point world) const {
    for (const Ptr<Node>& child : children()) {
        auto* item = dynamic_cast<MenuItem*>(child.get());
        if (item && offers(*item) && item->contains(world) && !item->isClippedAt(world)) return item;
    }
    return nullptr;
}

bool Menu::offers(const MenuItem& item) const {
    return enabled_ && item.parent() == this && item.isEnabled() && item.isShown();
}

void Menu::press(MenuItem* item) {
    // Without this, a move within the item would record the menu's own highlight in wasSelected_,
    // and the item would stay selected.
    if (item == pressed_) return;
    if (pressed_ && !wasSelected_) pressed_->setSelected(false);
    pressed_ = item;
    if (!item) return;
    wasSelected_ = item->isSelected();
    item->setSelected(true);
}

}  // namespace engine
