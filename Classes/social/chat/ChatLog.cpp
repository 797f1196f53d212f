/*
 * Draws the messages of one tab as rows and keeps a copy of them per tab. showTab() and the
 * regular refreshPublickWindow() fetch the socket's queue, store it in the tab's cache and let
 * rebuild() draw from there. Both the queue and the cache are picked by tab_.
 */
#include "Classes/social/chat/ChatLog.h"

#include "Classes/foundation/net/SocktChat.h"
#include "Classes/foundation/ui/EdgeFade.h"
#include "Classes/social/chat/ChatRow.h"
#include "Classes/social/chat/ChatWidgets.h"

namespace game {
namespace {

/// The dark slot of the chat window in which the log stands.
constexpr Colour kOnSlot{24, 21, 30};

}  // namespace

ChatLog::ChatLog(Size window)
    : ScrollView({0.88f * window.width, 0.61f * window.height}, Direction::Vertical), window_(window) {
    setTouchPriority(chat::kViewPriority);
    EdgeFade::on(*this, kOnSlot);
}

void ChatLog::showTab(ChatTab tab) {
    // Set first, because received() and cache() both go by it.
    tab_ = tab;
    if (std::vector<ChatBody> queue = received(); !queue.empty()) cache() = std::move(queue);
    rebuild();
    setOffset({0, 0});
}

void ChatLog::refreshPublickWindow() {
    std::vector<ChatBody> queue = received();
    const std::vector<ChatBody>& drawn = cache();
    if (queue.empty() || queue.size() < drawn.size()) return;
    // Equal sizes with a queue that is not empty mean that drawn is not empty either, so both
    // back() calls are valid.
    if (queue.size() == drawn.size() && queue.back().content == drawn.back().content) return;
    cache() = std::move(queue);
    rebuild();
}

const ChatBody* ChatLog::senderAt(Point world) const {
    for (const Ptr<Node>& child : container()->children()) {
        // The cast relies on rebuild() putting nothing but ChatRow into the container. The entry
        // returned belongs to its row and is gone after the next rebuild().
        const auto& row = static_cast<const ChatRow&>(*child);
        if (row.hasNameAt(world)) return &row.entry();
    }
    return nullptr;
}

std::vector<ChatBody> ChatLog::received() const {
    const SocktChat& socket = SocktChat::share();
    // The other tabs are in the order of the channels.
    return tab_ == ChatTab::All ? socket.allMessages()
                                : socket.messages(static_cast<ChatChannel>(static_cast<int>(tab_) - 1));
}

void ChatLog::rebuild() {
    container()->removeAllChildren();
    float filled = 4;
    // Runs from the newest message backwards, as y grows upwards and the newest belongs at the
    // bottom.
    for (auto entry = cache().rbegin(); entry != cache().rend(); ++entry) {
        const Node& row = *container()->add(make<ChatRow>(*entry, tab_ == ChatTab::All)).anchor(0, 0).at(0, filled);
        filled += row.height() + 0.08f * unit().height;
    }
    setContentSize({0.87f * window_.width, filled});

    // A short list does not scroll: the view moves up instead, so that the list starts at the top.
    const bool scrolls = filled >= height();
    const Point corner = tab_ <= ChatTab::World ? window_.at(0.045f, 0.15f) : window_.at(0.04f, 0.14f);
    // With a height of 400 and rows filling 250, the view moves up by 150.
    setPosition(corner + Point(0, scrolls ? 0 : height() - filled));
    if (scrolls != isTouchEnabled()) setTouchEnabled(scrolls);
    if (!scrolls) setOffset({0, 0});
}

}  // namespace game
