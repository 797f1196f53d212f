/*
 * Forwards typed text, deletions and compositions to one weakly held receiver, dropping them while
 * there is none; the back key goes to its own handler, whatever has the focus.
 */
#include "engine/input/Keyboard.h"

namespace engine {

void Keyboard::focus(Weak<TextReceiver> receiver, Rect area) {
    // Stored before the early return, so the current receiver can move its area without being told
    // of a focus change.
    area_ = area;
    if (receiver.get() == focused()) return;
    const EventScope event;
    const Weak<TextReceiver> previous = std::exchange(receiver_, receiver);
    if (previous) previous->focusChanged(false);
    // The one that lost the focus may have moved it on.
    if (receiver && receiver.get() == focused()) receiver->focusChanged(true);
}

void Keyboard::release(const TextReceiver* receiver) {
    if (receiver == focused()) focus(nullptr, {});
}

void Keyboard::insertText(std::string_view text) {
    const EventScope event;
    if (receiver_) receiver_->insertText(text);
}

void Keyboard::deleteBackward() {
    const EventScope event;
    if (receiver_) receiver_->deleteBackward();
}

void Keyboard::setComposition(std::string_view text) {
    const EventScope event;
    if (receiver_) receiver_->setComposition(text);
}

void Keyboard::pressBackKey() {
    const EventScope event;
    // Calls a copy, so a handler that replaces itself through onBackKey does not destroy the
    // function that is running.
    if (const auto handler = backKey_) handler();
}

}  // namespace engine
