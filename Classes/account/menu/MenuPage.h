// A page of the system menu's panel, with the parts that the pages are made of. Places are fractions of the panel.
#pragma once

#include "Classes/account/menu/MainSceneMenuLayer.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextInput.h"

namespace game {

class MenuPage : public Node {
public:
    static constexpr const char* kPanel = "menu-bg.png";

    /// A touch on a text field gives it the keyboard.
    bool touchBegan(const Touch& touch) override;

protected:
    static constexpr Colour kCaptionColour{54, 6, 6};

    explicit MenuPage(MainSceneMenuLayer& menu);

    MainSceneMenuLayer& menu() const { return menu_; }
    Menu& buttons() const { return *buttons_; }
    void tell(const char* key) const { menu_.tell(text(key)); }

    /// One of the wide buttons that a tab offers.
    Placed<MenuItem> addChoice(const char* captionKey, FontSize size, Callback tapped);
    /// The tab's emblem, in the room that its choices leave under them, when there is room enough.
    void addEmblemUnderChoices(const char* picture);
    /// The button that sends a form.
    Placed<MenuItem> addSendButton(const char* captionKey, FontSize size, Callback tapped);
    /// A one-line input on its frame, in the middle of the page's width.
    EditBox& addEditBox(float y, std::string placeholder);
    /// A wrapping input, placed in the same way; `height` grows with the layout factor.
    TextField& addTextField(const char* placeholderKey, float height, float y);
    /// A view that shows the top of `content`.
    ScrollView& addScrollView(const Ptr<Node>& content, float y, float height);

private:
    MainSceneMenuLayer& menu_;
    Weak<Menu> buttons_;
};

/// The width of complaints and replies, as they are typed and as they are read.
inline float messageWidth() { return 311 * factor(); }

}  // namespace game
