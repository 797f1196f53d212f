/*
 * Builds a menu button with a black caption, and underlines a label at the width it has when
 * called.
 */
#include "Classes/social/chat/ChatWidgets.h"

namespace game::chat {

Ptr<MenuItem> channelButton(const char* captionKey, Callback tapped) {
    return button("levelup-BN.png", boldLabel(text(captionKey), {24, 20}, colour::black), std::move(tapped));
}

void underline(Label& name) { name.add(make<Line>(Point(0, 0), Point(name.width(), 0), 0.8f)).colour(name.colour()); }

}  // namespace game::chat
