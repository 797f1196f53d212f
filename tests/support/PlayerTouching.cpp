// The player's finger and keys.
#include "engine/core/Text.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ScrollView.h"
#include "tests/support/PlayerState.h"

namespace support {

using namespace engine;

namespace {

/// Long enough to lift a card, which takes a move of up to 17 points.
constexpr float kDragStep = 25;
constexpr int kFramesForAList = 60;

bool showsCentre(const Node* node) {
    const std::optional<Rect> shown = node ? shownPart(*node) : std::nullopt;
    return shown && shown->contains(node->worldBounds().centre());
}

}  // namespace

void Player::tap(const Spot& spot) {
    // The point is stored, so the finger lifts exactly where it went down even if the target
    // moves. No frame runs in between.
    director().touches().began(state_->fingers[0] = spot.point());
    release();
}

void Player::press(const Spot& spot, int finger) {
    director().touches().began(state_->fingers[finger] = spot.point(), finger);
    frame();
}

void Player::moveTo(const Spot& spot, int finger) {
    // The finger must have been pressed before; an unknown one would start from a default point.
    const Point from = state_->fingers[finger];
    const Point way = spot.point() - from;
    // Rounds down, so 60 points take two steps of 30. A move of no length still sends one event.
    const int steps = std::max(1, static_cast<int>(way.length() / kDragStep));
    for (int step = 1; step <= steps; ++step) {
        // The last step asks for the spot again, so the finger lands on a target that has moved
        // meanwhile.
        state_->fingers[finger] = step == steps ? spot.point() : from + way * (static_cast<float>(step) / steps);
        director().touches().moved(state_->fingers[finger], finger);
        frame();
    }
}

void Player::release(int finger) {
    director().touches().ended(state_->fingers[finger], finger);
    settle();
}

void Player::drag(const Spot& from, const Spot& to) {
    press(from);
    moveTo(to);
    // The second move is the rest before lifting: normally one event on the spot and one frame,
    // and it follows a target that has shifted.
    moveTo(to);
    release();
}

Query Player::scrollTo(const Query& thing) { return scrollTo(thing, the<ScrollView>()); }

Query Player::scrollTo(const Query& thing, const Query& list) {
    if (showsCentre(thing.find())) return thing;

    const std::vector<Node*> found = list.all();
    // The frames run while scrolling may remove a list from the scene, so each is held by a Ptr.
    for (const Ptr<Node>& view : std::vector<Ptr<Node>>(found.begin(), found.end())) {
        if (scroll(*view, thing)) return thing;
    }
    throw Stuck("cannot scroll to " + thing.description());
}

bool Player::scroll(Node& list, const Query& thing) {
    const auto* view = dynamic_cast<const ScrollView*>(&list);
    if (!view) throw Stuck(className(typeid(list)) + " is no list");
    // A list that still slides into its place, as the frame bar's column does, could carry the thing past the edge.
    for (int wait = 0; wait < kFramesForAList && list.isRunning(); ++wait) {
        const Point place = list.toWorld({});
        frame();
        if (list.toWorld({}) == place) break;
    }

    // Turns one way until the list's end, then back the whole other way. An offset that changes by
    // no more than one point means the end, and a list that has left the scene also stops the
    // loop.
    for (const float notch : {-1.0f, 1.0f}) {
        Point before;
        do {
            before = view->offset();
            director().touches().wheel(Spot(list).point(), notch);
            frame();
            if (showsCentre(thing.find())) return true;
        } while (list.isRunning() && (view->offset() - before).length() > 1);
    }
    return false;
}

void Player::type(std::string_view text) {
    Keyboard& keyboard = director().keyboard();
    if (!keyboard.focused()) throw Stuck("no input has the keyboard");
    for (const char32_t character : decodeUtf8(text)) {
        if (character == U'\b') {
            keyboard.deleteBackward();
        } else {
            keyboard.insertText(encodeUtf8({&character, 1}));
        }
    }
    settle();
}

void Player::fill(const Query& input, std::string_view text) {
    // Counts characters, not bytes, since each "\b" deletes a whole character: "é" takes one
    // deletion though it has two bytes.
    const std::string deletions(characterCount(input.text()), '\b');
    tap(input);
    type(deletions + std::string(text) + "\n");
}

void Player::back() {
    director().keyboard().pressBackKey();
    settle();
}

}  // namespace support
