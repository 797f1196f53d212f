// The popup where gems are exchanged for gold.
#pragma once

#include "Classes/foundation/ui/Screen.h"

namespace game {

class GemExchangeGoldLayerDeletage {
public:
    virtual ~GemExchangeGoldLayerDeletage() = default;
    virtual void RefreshGemAndGold() {}
    /// The popup has closed.
    virtual void refresh_award() {}
    virtual void GoVIPLayer() {}
    virtual void GoShop() {}
};

/// It asks for the day's offer when it is created, shows nothing until that has come, and removes itself.
class GemExchangeGoldLayer : public Screen {
public:
    static Ptr<GemExchangeGoldLayer> create();
    void setOwner(GemExchangeGoldLayerDeletage* owner) { owner_ = weakOwner(owner); }

    bool touchBegan(const Touch&) override { return true; }

protected:
    void onCleanup() override;

private:
    enum class RequestType { State = 1, Exchange = 2 };

    void SendData(RequestType type);
    void UpdateGoldExchangeComplete(RequestType type, const Reply& reply);
    void initTouch();
    /// Builds the panel anew for the offer in a reply.
    void initUI(const Reply& offer);
    void addExchangesLeft(int count);
    void addAnimation(const std::string& goldGained);
    void showCritAnimation(int multiplier);

    void sendBtn(int price);
    void addVIpLayer();
    void backBtn();

    Weak<GemExchangeGoldLayerDeletage> owner_;
    Weak<Node> panel_;
    Weak<Node> resultBox_;
};

}  // namespace game
