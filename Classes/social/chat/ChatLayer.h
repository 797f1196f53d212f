// The chat window: its tabs, and what a tap on a sender's name offers.
#pragma once

#include <optional>

#include "Classes/foundation/net/ChatBody.h"
#include "Classes/foundation/ui/Screen.h"

namespace game {

class ChatInputBar;
class ChatLog;
enum class ChatTab;

class ChatLayerDelegate {
public:
    virtual ~ChatLayerDelegate() = default;
    virtual void revmoveChatLayer() {}
};

class ChatLayer : public Popup {
public:
    static Ptr<ChatLayer> create() { return make<ChatLayer>(); }

    ChatLayer() : Popup(120) {}

    void initChatWithDelegate(ChatLayerDelegate* owner);

    bool touchBegan(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

private:
    void addTabs();
    void chooseTab(ChatTab tab);
    void setChannelItemDisable(ChatTab tab);
    void addChatOrFirendBG(const std::string& name);
    void showPriChat(const std::string& name);
    void addFriednRequest(const std::string& name);
    void removeTips();
    void backButton();

    Weak<ChatLayerDelegate> owner_;
    // These four live as long as the window.
    Node* background_ = nullptr;
    Menu* tabs_ = nullptr;
    ChatLog* log_ = nullptr;
    ChatInputBar* input_ = nullptr;
    Weak<Node> namePopup_;
    /// The message whose name the finger went down on. A copy: the rows may be drawn anew before it lifts.
    std::optional<ChatBody> touched_;
};

}  // namespace game
