// Routes typed text to the input that has the focus, and the back key to the game.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

class TextReceiver {
public:
    virtual ~TextReceiver() = default;
    virtual void insertText(std::string_view text) = 0;
    virtual void deleteBackward() = 0;
    /// What an input method has composed so far; shown but not yet part of the text.
    virtual void setComposition(std::string_view) {}
    virtual void focusChanged(bool focused) = 0;
};

class Keyboard {
public:
    /// `area` is where the text shows, in world points, so that an input method can open beside it.
    void focus(Weak<TextReceiver> receiver, Rect area);
    /// Does nothing unless `receiver` has the focus.
    void release(const TextReceiver* receiver);
    TextReceiver* focused() const { return receiver_; }
    const Rect& area() const { return area_; }

    /// The return key arrives as "\n".
    void insertText(std::string_view text);
    void deleteBackward();
    void setComposition(std::string_view text);

    void onBackKey(std::function<void()> handler) { backKey_ = std::move(handler); }
    void pressBackKey();

private:
    Weak<TextReceiver> receiver_;
    Rect area_;
    std::function<void()> backKey_;
};

}  // namespace engine
