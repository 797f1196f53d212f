// The scrolling messages of the chat window, the newest at the bottom.
#pragma once

#include <array>
#include <vector>

#include "Classes/foundation/Engine.h"
#include "Classes/foundation/net/ChatBody.h"
#include "engine/widgets/ScrollView.h"

namespace game {

enum class ChatTab { All = 1, World, Team, Private, System };

class ChatLog : public ScrollView {
public:
    /// Places itself in a parent of the size `window`.
    explicit ChatLog(Size window);

    /// Always draws anew, and scrolls to the newest message.
    void showTab(ChatTab tab);
    /// Draws anew if the socket has received something for the tab.
    void refreshPublickWindow();
    /// The message whose sender's name lies under a world point, or null.
    const ChatBody* senderAt(Point world) const;

private:
    std::vector<ChatBody> received() const;
    std::vector<ChatBody>& cache() { return caches_[static_cast<std::size_t>(tab_) - 1]; }
    void rebuild();

    Size window_;
    ChatTab tab_ = ChatTab::All;
    /// What each tab showed last. It stays readable when a closed socket has emptied its queues.
    std::array<std::vector<ChatBody>, 5> caches_;
};

}  // namespace game
