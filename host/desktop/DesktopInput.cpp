/*
 * Sorts SDL events between the overlay and the game. Mouse positions become world points, and a
 * press goes to the overlay where that covers the point, otherwise to the finger. Keys act on the
 * top dialog while there is one. finishEvents() sends the pending move and opens or closes the
 * input method, so it has to follow the frame's last event.
 */
#include "host/desktop/DesktopInput.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/core/Text.h"
#include "engine/scene/Director.h"
#include "engine/widgets/TextInput.h"

namespace host {
namespace {

using engine::director;
using engine::Point;

constexpr std::size_t kLongestPaste = 2048;

/// As one line, since a line feed would send what was typed.
std::string clipboardLine() {
    const std::unique_ptr<char, void (*)(void*)> clipboard(SDL_GetClipboardText(), SDL_free);
    std::string line(engine::wholeCharacters(clipboard ? clipboard.get() : "", kLongestPaste));
    // Takes an unsigned char, since the bytes of a character beyond ASCII may be negative as plain
    // char and would then count as control characters.
    const auto isControl = [](unsigned char c) { return c < ' '; };
    while (!line.empty() && isControl(line.back())) line.pop_back();
    // Control characters at the end are gone by now and those within become spaces, so "a\tb\r\n"
    // gives "a b".
    std::ranges::replace_if(line, isControl, ' ');
    return engine::encodeUtf8(engine::decodeUtf8(line));
}

bool isPaste(const SDL_Keysym& key) {
    // A layout without Latin letters has another code on the V key, such as 1084 for the Cyrillic
    // м, so there the key's position counts. On Dvorak that key gives k, 107, which is not above
    // SDLK_DELETE, 127, and so is no paste.
    const bool isV = key.sym == SDLK_v || (key.sym > SDLK_DELETE && key.scancode == SDL_SCANCODE_V);
    return ((key.mod & KMOD_CTRL) && isV) || ((key.mod & KMOD_SHIFT) && key.sym == SDLK_INSERT);
}

}  // namespace

DesktopInput::DesktopInput(engine::SdlWindow& window, Overlay& overlay) : window_(window), overlay_(overlay) {
    // SDL can start with text input on, while an empty textArea_ stands for off.
    SDL_StopTextInput();
}

void DesktopInput::handle(const SDL_Event& event) {
    engine::Keyboard& keyboard = director().keyboard();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) press(pointAt(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) release(pointAt(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION: finger_.moveTo(pointAt(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEWHEEL:
            if (finger_.isDown() || overlay_.covers(pointer_)) break;
            director().touches().wheel(pointer_, event.wheel.preciseY - event.wheel.preciseX);
            break;
        case SDL_KEYDOWN: pressKey(event.key); break;
        case SDL_TEXTINPUT:
            if (std::exchange(composing_, false)) keyboard.setComposition("");
            if (!overlay_.hasDialog()) keyboard.insertText(event.text.text);
            break;
        case SDL_TEXTEDITING:
            composing_ = event.edit.text[0] != '\0';
            keyboard.setComposition(event.edit.text);
            break;
        default: break;
    }
}

void DesktopInput::finishEvents() {
    // A dialog may have opened during a drag, which must not go on beneath it. After the cancel,
    // flush() has nothing to send.
    if (overlay_.hasDialog()) finger_.cancel();
    finger_.flush();
    followTextFocus();
}

Point DesktopInput::pointAt(int x, int y) { return pointer_ = window_.toWorld(Point(x, y)); }

void DesktopInput::press(Point point) {
    if (overlay_.covers(point)) {
        overlay_.press(point);
    } else if (director().visibleArea().contains(point)) {
        finger_.press(point);
    }
}

void DesktopInput::release(Point point) {
    // Both are told, as each ignores a release whose press it did not get.
    overlay_.release(point);
    finger_.release(point);
    followTextFocus();
}

void DesktopInput::pressKey(const SDL_KeyboardEvent& key) {
    // While an input method composes, the keys are its own.
    if (composing_) return;
    engine::Keyboard& keyboard = director().keyboard();
    const SDL_Keycode code = key.keysym.sym;
    if (code == SDLK_ESCAPE) {
        // Repeats are skipped, so that a held key does not answer the next dialog too.
        if (!key.repeat) overlay_.hasDialog() ? overlay_.declineDialog() : keyboard.pressBackKey();
    } else if (code == SDLK_RETURN || code == SDLK_KP_ENTER) {
        if (!key.repeat) overlay_.hasDialog() ? overlay_.acceptDialog() : keyboard.insertText("\n");
    } else if (overlay_.hasDialog()) {
        return;
    } else if (code == SDLK_TAB) {
        if (engine::Scene* scene = director().runningScene()) {
            engine::moveFocusAmongBoxes(*scene, (key.keysym.mod & KMOD_SHIFT) != 0);
        }
    } else if (code == SDLK_BACKSPACE) {
        keyboard.deleteBackward();
    } else if (isPaste(key.keysym)) {
        if (const std::string line = clipboardLine(); !line.empty()) keyboard.insertText(line);
    }
}

void DesktopInput::followTextFocus() {
    const engine::Keyboard& keyboard = director().keyboard();
    const auto area = keyboard.focused() && !overlay_.hasDialog() ? std::optional(keyboard.area()) : std::nullopt;
    // Goes on only when the focus comes, goes or moves to another area, so calling this often is
    // cheap.
    if (std::exchange(textArea_, area) == area) return;
    composing_ = false;
    if (!area) return SDL_StopTextInput();

    // World y grows upwards and window y downwards, so (0, 1) is the top left corner and the span
    // to (1, 0) comes out positive.
    const Point corner = window_.toWindow(area->at(0, 1));
    const Point span = window_.toWindow(area->at(1, 0)) - corner;
    const SDL_Rect rect{static_cast<int>(corner.x), static_cast<int>(corner.y), static_cast<int>(span.x),
                        static_cast<int>(span.y)};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

}  // namespace host
