/*
 * Runs the friends scene as a set of screens that take each other's place under one frame bar, and
 * is the owner they report back to. The show template drops the old screen, records the new one's
 * code with hero() and leaves its caller to initialise the result. The frame bar's tags arrive in
 * SceneFrameBrHandle, while BackLayer turns a recorded code into a screen again. The shop stands
 * apart: it clears all children, so initUI must rebuild the background and both bars before
 * another screen can appear.
 */
#include "Classes/social/friends/FriendScene.h"

#include "Classes/foundation/ui/TopBar.h"
#include "Classes/hub/home/MainScene.h"
#include "Classes/shop/store/ShopLayer.h"
#include "Classes/social/friends/RequestFriend.h"
#include "Classes/social/friends/addFriendsLayer.h"

namespace game {
namespace {

constexpr int kListZ = 2;
constexpr int kReplyZ = 1;
constexpr int kGiftBoxZ = 5;
constexpr int kBarZ = 10;
constexpr int kShopZ = 10;

// Weak, so that it does not keep a scene alive that the director has let go.
Weak<FriendScene> liveScene;

}  // namespace

Ptr<FriendScene> FriendScene::create() {
    auto scene = make<FriendScene>();
    // Registered before the scene is built, so that shareFriendScene already finds it while the
    // first list is set up.
    liveScene = scene;
    scene->backFriendScene();
    return scene;
}

FriendScene* FriendScene::shareFriendScene() { return liveScene; }

FriendScene::~FriendScene() { log("~FriendScene()"); }

// Building

void FriendScene::backFriendScene() {
    // Must come first: it makes the frame bar that the list is given below.
    initUI();
    hero().setpush(SceneType::Friends);
    const auto list = showFriendsLayer::create();
    content_ = add(list, kListZ);
    list->setFrameBar(bar_);
    list->init(this);
}

void FriendScene::initUI() {
    removeLayer();
    dismiss(shop_);
    removeAllChildren();
    add(sprite("PUB-Bg3.png"), 1).at(visible().centre());
    addFrameBar(SceneType::Friends, kBarZ);
    addInfo();
}

void FriendScene::addFrameBar(SceneType screen, int z) {
    bar_ = add(SceneFrameViewLayer::create(), z);
    bar_->initView(this, screen);
}

void FriendScene::addInfo() {
    constexpr float kLine = 0.41f;
    Sprite& bar = addTopBar(*this, 3);
    topBar_ = &bar;
    // Adds a picture to the bar and an empty label on that picture. The label's parent is
    // therefore the picture, which RefreshGold relies on for its width.
    const auto addFigure = [&bar](const char* picture, float x, Colour tint) -> Label* {
        return bar.add(sprite(picture)).atFraction(x, kLine)->add(boldLabel("", 21, tint), 1).atFraction(0.56f, 0.5f);
    };
    goldLabel_ = addFigure("gold_bg.png", 0.24f, colour::darkYellow);
    giftLabel_ = addFigure("friends-powerheart.png", 0.64f, {255, 53, 33});
    addMenu(bar, 10)
        .add(silentButton("CMbn_buy.png", [this] { goShopLayer(Shop_Action::Mall); }))
        .atFraction(0.89f, kLine);
    RefreshGold();
    RefreshGiftNum();
}

void FriendScene::RefreshGold() {
    // The figures live in the top bar, which the search and the loan screens dismiss. Gold can
    // still change meanwhile, so a missing label is no error.
    if (!goldLabel_) return;
    goldLabel_->setText(CommaNumber::addCommaToNumber(hero().gold));
    // Fitted again after each change, since a longer number needs more room: the limit is 62% of
    // the width of the picture behind it.
    fitted(goldLabel_.get(), 0.62f * goldLabel_->parent()->width());
}

void FriendScene::RefreshGiftNum() {
    if (giftLabel_) giftLabel_->setText(CommaNumber::addCommaToNumber(hero().friendGifts));
}

// The three flags are kept, not just passed on: removeGiftLayer sends them again with the gifts
// cleared, and goHome derives the home scene's event flag from them.
void FriendScene::RefreshNewEail(bool mail, bool requests, bool gifts) {
    newMail_ = mail;
    newRequests_ = requests;
    newGifts_ = gifts;
    bar_->refreshNewEmail(mail, requests, gifts);
    bar_->freshenBtStaue(SceneType::Friends, true, true, false);
}

// The screens

void FriendScene::removeLayer() {
    // With no screen there is nothing to free, so the textures are purged only after a screen has
    // really been dismissed.
    if (!content_) return;
    dismiss(content_);
    purgeTextures();
}

// The frame bar must exist, as it is told the new code here. The screen comes back merely created:
// each caller still has to hand over its data and start it. The reference stays good because the
// scene holds the screen as its child.
template <class Content>
Content& FriendScene::show(SceneType code, int z) {
    removeLayer();
    hero().setpush(code);
    bar_->freshenBtStaue(code, false, false, true);
    const auto screen = Content::create();
    content_ = add(screen, z);
    return *screen;
}

void FriendScene::showAddFriends() {
    dismiss(topBar_);
    auto& search = show<addFriendsLayer>(SceneType::AddFriend);
    search.setFrameBar(bar_);
    search.init();
}

void FriendScene::showGiftBox() {
    // The box does not go through show: it lies at depth 5 above the current screen, and content_
    // and the recorded code stay as they are. That is why the friend list beneath can still be
    // updated while gifts are accepted.
    giftBox_ = add(GiftBoxLayer::create(), kGiftBoxZ);
    giftBox_->init(this, bar_);
}

void FriendScene::removeGiftLayer(bool giftsLeft) {
    // Only the gift flag is cleared, once the box is empty; mail and requests keep their last
    // known state.
    if (!giftsLeft) RefreshNewEail(newMail_, newRequests_, false);
    dismiss(giftBox_);
}

void FriendScene::refreshFriendShipNum(const std::string& userId) {
    // Does nothing when another screen than the friend list is shown.
    if (auto* list = shown<showFriendsLayer>()) list->changeFriendShipNum(userId);
}

// The loan screens' totals take the top bar's place; its button must not stay within reach beneath them.

void FriendScene::addLoanCardLayer() {
    dismiss(topBar_);
    show<LoanCardLayer>(SceneType::LoanCard).init(this);
}

void FriendScene::GoHelpCardLayer(Card* card, const std::string& friendName, int points) {
    dismiss(topBar_);
    show<FriendsHelpCardLayer>(SceneType::HelpCard).init(this, card, friendName, points);
}

// Mail

void FriendScene::GoReadMail(MessageData* mail) {
    // Kept beyond the life of the reader: replyToMail takes the sender from it, and BackLayer
    // opens the same mail again.
    mail_ = mail;
    auto& reader = show<ReadMessage>(SceneType::ReadMail);
    reader.setMail(mail);
    reader.setOwner(this);
    reader.updateSetIsRead();
    reader.showUI();
}

void FriendScene::goReadEMailLayer(FriendsData* receiver) { compose(receiver->userId, receiver->name, kContentZ); }

void FriendScene::replyToMail() {
    hero().getpop(true);  // The way back skips the mail that is answered.
    bar_->setVisible(true);
    compose(mail_->sendUserId, mail_->sendUser, kReplyZ);
}

void FriendScene::compose(const std::string& userId, const std::string& name, int z) {
    auto& writer = show<WriteMessage>(SceneType::WriteMail, z);
    writer.setReceiver(userId, name);
    writer.setOwner(this);
    writer.showUI();
}

// The frame bar

void FriendScene::SceneFrameBrHandle(FrameTag tag) {
    // Some tags open a screen, others are orders to the one that is shown. For an order, shown
    // gives null unless that screen has the right type, so a tag that does not fit the screen is
    // ignored.
    switch (tag) {
        case FrameTag::Mail: show<EMailList>(SceneType::MailList).init(this); break;
        case FrameTag::Gifts: showGiftBox(); break;
        case FrameTag::FriendRequests: show<RequestFriend>(SceneType::FriendRequests).init(); break;
        case FrameTag::AddFriend: showAddFriends(); break;
        case FrameTag::LoanCard: addLoanCardLayer(); break;
        case FrameTag::FindPlayer:
            if (auto* search = shown<addFriendsLayer>()) search->findEvent();
            break;
        case FrameTag::DeleteMail:
            if (auto* reader = shown<ReadMessage>()) reader->deleteEvent();
            break;
        case FrameTag::ReplyMail:
            if (shown<ReadMessage>()) replyToMail();
            break;
        case FrameTag::SendMail:
            if (auto* writer = shown<WriteMessage>()) writer->sendEvent();
            break;
        default: break;
    }
}

// Home and Friends are settled first, since they replace the scene or rebuild all of it. For the
// other codes the frame is restored if needed, and the screen is opened afresh through the same
// paths as from the frame bar.
void FriendScene::BackLayer(SceneType top) {
    if (top == SceneType::Home) return goHome();
    if (top == SceneType::Friends) {
        auto* loan = shown<DeckSlotScreen>();
        log("_friendHelpCard:{}", loan ? 1 : 0);
        // A loan screen that is up is asked to leave by itself; otherwise the scene starts again
        // from the friend list.
        return loan ? loan->leave() : backFriendScene();
    }
    // The shop has removed the background, the top bar and the usual frame bar, and the screens
    // below need them back.
    if (shop_) initUI();
    switch (top) {
        case SceneType::AddFriend: return SceneFrameBrHandle(FrameTag::AddFriend);
        case SceneType::MailList: return SceneFrameBrHandle(FrameTag::Mail);
        case SceneType::FriendRequests: return SceneFrameBrHandle(FrameTag::FriendRequests);
        case SceneType::ReadMail: return GoReadMail(mail_);
        // The other screens cannot be taken up again where they were left.
        default: return BackLayer(hero().getpop(true));
    }
}

void FriendScene::goHome() {
    // Unread mail alone does not set the event flag; open requests or gifts do.
    hero().event = newRequests_ || newGifts_;
    purgeTextures();
    director().replaceScene(MainScene::scene());
}

// The shop

void FriendScene::goShopLayer(Shop_Action tab) {
    hero().setpush(SceneType::Shop);
    // Cleared so that shown finds no screen while the shop is up.
    content_ = nullptr;
    removeAllChildren();
    // The shop gets a frame bar of its own, one step above it at 11, because the old one has just
    // gone with the other children.
    addFrameBar(SceneType::Shop, kShopZ + 1);
    const auto shop = ShopLayer::create();
    shop_ = add(shop, kShopZ);
    shop->initWithFirstAction(tab, bar_);
}

void FriendScene::BuyGoodsOrBuyGmesFromShowFriends(Shop_Action tab) {
    // Any other action is ignored.
    if (tab == Shop_Action::Recharge || tab == Shop_Action::Mall) goShopLayer(tab);
}

/// The shop takes over the code of the screen that it replaces, so its way back leads past that screen.
void FriendScene::GoShopLayer() {
    // Has to come before goShopLayer, which resets content_: afterwards removeLayer would find no
    // screen and skip the purge of its textures.
    removeLayer();
    goShopLayer(Shop_Action::Recharge);
    hero().getCealpop();
}

}  // namespace game
