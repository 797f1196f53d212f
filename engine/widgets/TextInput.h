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
    void onTextChange(std::function<void()> callback) { textChanged_ = std::move(callback); }

    void deleteBackward() override;
    void setComposition(std::string_view text) override;
    void focusChanged(bool focused) override;

protected:
    void onExit() override { detachKeyboard(); }

private:
    std::string text_;
    std::string placeholder_;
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

private:
    std::function<void()> returned_;
    int maxLength_ = 0;
    bool password_ = false;
};

}  // namespace engine
