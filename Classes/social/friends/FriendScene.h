// The scene of friends, mail and card loans. It shows one of their screens at a time, beside its own frame bar.
#pragma once

#include "Classes/hub/bar/SceneFrameViewLayer.h"
#include "Classes/social/friends/GiftBoxLayer.h"
#include "Classes/social/friends/showFriendsLayer.h"
#include "Classes/social/loans/FriendsHelpCardLayer.h"
#include "Classes/social/loans/LoanCardLayer.h"
#include "Classes/social/mail/EMailList.h"
#include "Classes/social/mail/ReadMessage.h"
#include "Classes/social/mail/WriteMessage.h"

namespace game {

class FriendScene : public Screen,
                    public SceneFrameViewLayerDeletage,
                    public GiftBoxLayerDeletage,
                    public showFriendsLayerDeletage,
                    public EMailListLayerDeletage,
                    public WriteMessageDeletage,
                    public ReadMessageDelegate,
                    public LoanCardLayerDeletage,
                    public FriendsHelpCardLayerDeletage {
public:
    static Ptr<Scene> scene() { return sceneOf(create()); }
    static Ptr<FriendScene> create();
    /// The live one, or null.
    static FriendScene* shareFriendScene();
    ~FriendScene() override;

    /// The shop takes the place of everything, the frame bar included.
    void goShopLayer(Shop_Action tab);

    // The frame bar
    void SceneFrameBrHandle(FrameTag tag) override;
    void BackLayer(SceneType top) override;
    void GoShopLayer() override;

    // The friend list and the gift box
    void goReadEMailLayer(FriendsData* receiver) override;
    void RefreshGold() override;
    void RefreshGiftNum() override;
    void RefreshNewEail(bool mail, bool requests, bool gifts) override;
    void GoHelpCardLayer(Card* card, const std::string& friendName, int points) override;
    void BuyGoodsOrBuyGmesFromShowFriends(Shop_Action tab) override;
    void removeGiftLayer(bool giftsLeft) override;
    void refreshFriendShipNum(const std::string& userId) override;
    void buyGemsFromGiftBox() override { goShopLayer(Shop_Action::Recharge); }

    // Mail
    void GoReadMail(MessageData* mail) override;
    void rmoveReadMessage() override { BackLayer(hero().getpop(true)); }
    /// A refused mail stays on its screen with its text, so that nothing typed is lost: the player shortens it or
    /// leaves through the back button.
    void removeMessage(bool refused) override {
        if (!refused) BackLayer(hero().getpop(true));
    }

    // Loans
    void RemoveLoanCardLayer() override { backFriendScene(); }
    void RmoveHelpCardLayer() override { backFriendScene(); }

private:
    static constexpr int kContentZ = 3;

    /// Starts again from the friend list.
    void backFriendScene();
    /// Replaces everything with the background, the frame bar and the top bar.
    void initUI();
    void addFrameBar(SceneType screen, int z);
    void addInfo();
    void goHome();

    void removeLayer();
    /// Makes a new `Content` the screen that is shown, under this code.
    template <class Content>
    Content& show(SceneType code, int z = kContentZ);
    /// The screen that is shown, if it is a `Content`.
    template <class Content>
    Content* shown() const {
        return dynamic_cast<Content*>(content_.get());
    }
    void showAddFriends();
    void showGiftBox();
    void addLoanCardLayer();
    void compose(const std::string& userId, const std::string& name, int z);
    void replyToMail();

    Weak<SceneFrameViewLayer> bar_;
    Weak<Screen> content_;
    Weak<GiftBoxLayer> giftBox_;
    Weak<Node> shop_;
    Weak<Node> topBar_;
    Weak<Label> goldLabel_;
    Weak<Label> giftLabel_;
    /// The mail that was read last, for a reply.
    Ptr<MessageData> mail_;
    bool newMail_ = false;
    bool newRequests_ = false;
    bool newGifts_ = false;
};

}  // namespace game
