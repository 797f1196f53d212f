// Buttons, and the menu that takes the touches for those among its children.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Layer.h"

namespace engine {

/// Shows one of three nodes, in its own tint and opacity, and has the size of the normal one. It anchors at its centre.
class MenuItem : public Node {
public:
    using Callback = std::function<void()>;

    /// Without a pressed or disabled node, the normal one shows.
    MenuItem(Ptr<Node> normal, Ptr<Node> pressed, Ptr<Node> disabled, Callback callback);

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    void setNormal(Ptr<Node> node);
    void setPressed(Ptr<Node> node);
    void setDisabled(Ptr<Node> node);
    Node* normal() const { return normal_; }

    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled);
    /// Shows the pressed node, as a finger does; tabs keep it on.
    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected);
    /// What a tap does. Nothing while disabled.
    virtual void activate();

private:
    void replace(Weak<Node>& slot, Ptr<Node> node);
    void showState();

    Weak<Node> normal_;
    Weak<Node> pressed_;
    Weak<Node> disabled_;
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

/// Shows one of its items. A tap switches to the next and then calls back.
class Toggle : public MenuItem {
public:
    Toggle(std::vector<Ptr<MenuItem>> items, Callback callback);

    int index() const { return index_; }
    void setIndex(int index);
    void setEnabled(bool enabled) override;
    void setSelected(bool selected) override;
    void activate() override;

private:
    std::vector<Ptr<MenuItem>> items_;
    int index_ = 0;
};

/// A layer at (0, 0) whose direct children are its items; the first in drawing order under the finger is pressed.
class Menu : public Layer {
public:
    static constexpr int kPriority = -128;

    explicit Menu(int priority = kPriority);

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;
    bool blocksWheel() const override { return false; }

private:
    MenuItem* itemAt(Point world) const;
    bool offers(const MenuItem& item) const;
    void press(MenuItem* item);

    Weak<MenuItem> pressed_;
    bool wasSelected_ = false;  // Before the finger came: a chosen tab stays chosen.
    bool enabled_ = true;
};

}  // namespace engine
