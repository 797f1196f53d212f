// The chat window.
#pragma once

#include "Classes/foundation/ui/Screen.h"

namespace game {

class ChatLayerDelegate {
public:
    virtual ~ChatLayerDelegate() = default;
    virtual void revmoveChatLayer() {}
};

class ChatLayer : public Screen {
public:
    static Ptr<ChatLayer> create() { return make<ChatLayer>(); }

    void initChatWithDelegate(ChatLayerDelegate* owner) { owner_ = weakOwner(owner); }  // TODO

private:
    Weak<ChatLayerDelegate> owner_;
};

}  // namespace game
