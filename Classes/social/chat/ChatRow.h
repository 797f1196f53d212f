// One message of the chat window: a bubble with a header line and the wrapped text.
#pragma once

#include "Classes/foundation/net/ChatBody.h"
#include "Classes/foundation/ui/Widgets.h"

namespace game {

class ChatRow : public NineSlice {
public:
    /// `mixed` is for the tab that shows all channels.
    ChatRow(ChatBody entry, bool mixed);

    const ChatBody& entry() const { return entry_; }
    /// Whether the sender's name shows under a world point.
    bool hasNameAt(Point world) const;

private:
    void showChartTitle(Size picture);
    void showChartPanel(Size picture);

    ChatBody entry_;
    Weak<Label> name_;
};

}  // namespace game
