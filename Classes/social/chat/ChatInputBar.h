// The bottom line of the chat window: where a message goes, to whom, its text, and the send button.
#pragma once

#include <string>
#include <vector>

#include "Classes/foundation/ui/Widgets.h"
#include "engine/widgets/TextInput.h"

namespace game {

enum class SendTarget { World, Team, Private };

/// A recent private partner.
struct PrivateChat {
    std::string name;
    int clientId = -1;
};

class ChatInputBar : public Node {
public:
    /// It covers the window, so that its parts stand at fractions of that.
    explicit ChatInputBar(Size window);

    /// Lists the partner among the recent ones, unless that name is there already.
    void rememberPartner(const PrivateChat& partner);
    /// The private target without a name means the newest partner. The text written so far stays.
    void defSendTo(SendTarget target, const std::string& name = {});

private:
    void showOtherSentTo();
    void addPriChatName();
    void showOtherPrivateList();
    void addEditBox();
    void sendButton();
    /// Null unless the target is private and there is somebody to write to.
    const PrivateChat* partner() const;

    SendTarget target_ = SendTarget::World;
    /// Oldest first.
    std::vector<PrivateChat> partners_;
    std::string partnerName_;
    Weak<Menu> targetMenu_;
    Weak<Node> dropDown_;
    Weak<Node> partnerList_;
    Weak<Node> fieldBackground_;
    Weak<EditBox> field_;
};

}  // namespace game
