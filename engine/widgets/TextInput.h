// The two text inputs: a wrapping field that its screen attaches to the keyboard, and a one-line box that a tap does.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/input/Keyboard.h"
#include "engine/scene/Label.h"

namespace engine {

/// What both inputs share. They anchor at their centre and show a caret while they have the keyboard.
class TextInput : public Node, public TextReceiver {
public:
    const std::string& text() const { return text_; }
    void setText(std::string text);
    const std::string& placeholder() const { return placeholder_; }
    void setPlaceholder(std::string placeholder);
    /// White by default; the placeholder is grey.
    void setTextColour(Colour colour);
    void setPlaceholderColour(Colour colour);

    void attachKeyboard();
    void detachKeyboard();
    bool hasKeyboard() const;
    void onFocusChange(std::function<void(bool focused)> callback) { focusChanged_ = std::move(callback); }
    /// Called for what the player types or deletes, not for `setText`.
    void onTextChange(std::function<void()> callback) { textChanged_ = std::move(callback); }

    void deleteBackward() override;
    void setComposition(std::string_view text) override;
    void focusChanged(bool focused) override;

protected:
    TextInput(std::string placeholder, TextStyle style);

    void onExit() override { detachKeyboard(); }
    /// Lays out the label after any change.
    virtual void refresh() = 0;
    /// Shows `shown`, or the placeholder when there is nothing to show.
    void display(std::string shown);
    /// False, and the keyboard is given up, when the input has been hidden since it was attached.
    bool acceptsKeys();
    void append(std::string_view typed);
    Label& label() const { return *label_; }
    const std::string& composition() const { return composition_; }

private:
    void edited();

    Ptr<Label> label_;
    std::string text_;
    std::string composition_;
    std::string placeholder_;
    Colour textColour_;
    Colour placeholderColour_{166, 166, 166};
    std::function<void(bool)> focusChanged_;
    std::function<void()> textChanged_;
};

/// Has the size of its text, or of the style's box. The return key detaches it.
class TextField : public TextInput {
public:
    TextField(std::string placeholder, TextStyle style);

    /// Asked before each insertion, the return key's "\n" included; true refuses it.
    void setVeto(std::function<bool(std::string_view inserted)> veto) { veto_ = std::move(veto); }
    void insertText(std::string_view text) override;

protected:
    void refresh() override;

private:
    std::function<bool(std::string_view)> veto_;
};

/// Takes a tap at priority 0 by default; a touch elsewhere or the return key ends the editing. Long text shows its end.
class EditBox : public TextInput {
public:
    /// `background` is stretched as a nine-slice. The font starts at two thirds of the height.
    EditBox(Size size, std::string_view background);

    void setFont(std::string font, float size);
    /// In characters.
    void setMaxLength(int characters) { maxLength_ = characters; }
    void setPassword(bool password);
    void onReturn(std::function<void()> callback) { returned_ = std::move(callback); }

    void insertText(std::string_view text) override;
    bool touchBegan(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    bool blocksWheel() const override { return false; }
    void focusChanged(bool focused) override;

protected:
    void refresh() override;

private:
    Ptr<Node> window_;
    Ptr<Node> caret_;
    Ptr<TouchHandler> outsideWatcher_;
    std::function<void()> returned_;
    int maxLength_ = 0;
    bool password_ = false;
};

/// Gives the keyboard to the next one-line box of the form whose input has it, as a tap on that box would: forms are
/// read in rows from the top, and the last box leads back to the first. With no input focused, the first box of the
/// topmost form takes it.
void moveFocusAmongBoxes(Node& scene, bool backward);

}  // namespace engine
