/*
 * Runs the player-versus-player scene by swapping one content layer, found by kContentTag, beneath
 * a frame bar and a navigator. Taps on the bar arrive in SceneFrameBrHandle and returns in
 * Back_Scene, which chooses by the screen on top of the hero's stack. The ladder and the arena are
 * fetched from the server first and shown when the reply arrives. Other players' cards go over the
 * content as a single overlay, and ladderKept_ remembers that the ladder may be uncovered again
 * instead of being fetched. Screens push themselves on the stack and give the bar their rows.
 */
#include "Classes/arena/hall/PvPScene.h"

#include "Classes/arena/ladder/PvP_RankLayer.h"
#include "Classes/arena/season/ArenaLayer.h"
#include "Classes/arena/season/ArenaRankLayer.h"
#include "Classes/cards/others/UserCardsInfo.h"
#include "Classes/cards/others/UserEqInfo.h"
#include "Classes/cards/rebirth/CardReborn.h"
#include "Classes/foundation/ui/CutomWaitingView.h"
#include "Classes/hub/home/MainScene.h"
#include "Classes/shop/store/ShopLayer.h"

namespace game {
namespace {

constexpr int kContentTag = 21;
constexpr int kOverlayTag = 165;
constexpr int kContentZ = 2;
constexpr int kNavigatorZ = 10;
constexpr int kBarZ = 11;

/// The ladder's lists explain a server failure in words of their own.
constexpr ReplyRules kListRules{.retryOnServerFailure = false};

// Weak, so sharePvPScene gives null once the scene has been destroyed.
Weak<PvPScene> published;

void removeArenaRank() {
    if (ArenaRankLayer* ranking = ArenaRankLayer::shareArenaRankLayer()) ranking->removeFromParent();
}

}  // namespace

PvPScene::PvPScene() : Screen(kNoticeZ) {}

PvPScene::~PvPScene() = default;

Ptr<PvPScene> PvPScene::create() {
    auto layer = make<PvPScene>();
    layer->init();
    return layer;
}

PvPScene* PvPScene::sharePvPScene() { return published; }

void PvPScene::init() {
    add(sprite("PUB-Bg3.png")).at(visible().centre());
    published = this;
    // The bar has to exist before any content, because showRows and the ladder both use bar_. With
    // any other backScene setting, the scene starts with the background and the frame alone.
    initBtn(SceneType::PvpHall);
    if (backScene::is(backScene::kLadderBattle)) {
        hero().setpush(SceneType::MapSetMenu);
        hero().getpop(true);
        goRankLayer();
    } else if (backScene::is(backScene::kHomeToPvp)) {
        initUI();
    }
}

void PvPScene::initUI() { add(PvpLayer::create(this), 1, kContentTag); }

void PvPScene::initBtn(SceneType screen) {
    bar_ = add(SceneFrameViewLayer::create(), kBarZ);
    bar_->initView(this, screen);
    // The navigator is handed the bar, so the bar is made first. gotoArenaLayer comes here again
    // after it has removed both.
    navigator_ = add(Jumplogic::create(), kNavigatorZ);
    navigator_->initSceneBtn(bar_, this);
}

void PvPScene::removeLayer() {
    if (!childByTag(kContentTag)) return;
    // The content goes before the purge, so that it no longer holds its textures when they are
    // purged.
    removeChildByTag(kContentTag);
    purgeTextures();
}

void PvPScene::backMainScene() {
    director().runningScene()->removeAllChildren();
    purgeTextures();
    director().replaceScene(MainScene::scene());
}

// The frame bar

void PvPScene::SceneFrameBrHandle(FrameTag tag) {
    // Read before the navigator handles the tag, because the DrawCards case needs the screen that
    // was on top when the button was tapped.
    const SceneType top = hero().getpop(false);
    ladderKept_ = false;
    navigator_->SceneFrameBrHandle(tag);
    switch (tag) {
        case FrameTag::Cards: removeLayer(); break;
        case FrameTag::DrawCards:
            // From the card upgrade, the navigator has opened a shop of its own.
            if (top == SceneType::CardUpgrade) return removeLayer();
            navigator_->removeLayer();
            addShop(Shop_Action::CardDraw);
            break;
        case FrameTag::Pvp:
        case FrameTag::Reset: initUI(); break;
        case FrameTag::Shop: addShop(Shop_Action::Mall); break;
        case FrameTag::LadderRanking:
        // Both tags share one method, which looks at the ladder itself to decide whether to open
        // or leave the top lists.
        case FrameTag::LeaveLadderRanking: PVPTOP(); break;
        case FrameTag::ArenaStart:
            if (ArenaLayer* arena = ArenaLayer::shareArenaLayer()) arena->player().startMatch();
            break;
        case FrameTag::ArenaRanking:
            postArenaRequest(this, ArenaRequest::Ranking,
                             [this](const Reply& reply) { UpdateArenaInfoGetComplete(reply); });
            break;
        case FrameTag::LeaveArenaInfo: leaveArenaRank(); break;
        default: break;
    }
}

void PvPScene::isFunctionUnlock(int level) {
    if (const char* key = unlockLevel::noticeKey(level)) tell(text(key));
}

void PvPScene::BackLayer(SceneType top) {
    if (CardReborn* rebirth = CardReborn::shareCardReborn()) rebirth->stopListening();
    navigator_->BackLayer(top);
}

void PvPScene::Back_Scene() {
    switch (hero().getpop(false)) {
        case SceneType::Home: backMainScene(); break;
        case SceneType::CardUpgrade: removeLayer(); break;
        // The shop has replaced the card screen, so there is nothing to come back to.
        case SceneType::CardMenu: BackLayer(hero().getpop(true)); break;
        case SceneType::Shop: addShop(Shop_Action::Recharge); break;
        case SceneType::PvpHall:
            purgeTextures();
            director().replaceScene(scene());
            break;
        case SceneType::Ladder:
        case SceneType::LadderRanking: NetworkRequests(); break;
        // The overlay for cards or equipment has replaced the player's card, so it is built again
        // from the record kept by AddUserInfoLayer.
        case SceneType::PlayerInfo: AddUserInfoLayer(userRecord_, userId_); break;
        case SceneType::Arena:
            postArenaRequest(this, ArenaRequest::State,
                             [this](const Reply& reply) { UpdateArenaInfoGetComplete(reply); });
            break;
        case SceneType::ArenaInfo:
            // The arena's ranking still lies beneath the overlay, so taking the overlay away is
            // enough and nothing is requested.
            showRows(SceneType::ArenaInfo);
            removeChildByTag(kOverlayTag);
            break;
        default: break;
    }
}

// The shop

void PvPScene::GoShopLayer() {
    navigator_->removeLayer();
    hero().setPushCeal();
    addShop(Shop_Action::Recharge);
}

void PvPScene::addShop(Shop_Action tab) {
    // The gem button is also within reach while these lie over the content.
    removeChildByTag(kOverlayTag);
    removeArenaRank();
    removeLayer();
    // The ladder has gone with the content, so the way back from the shop must fetch it again.
    ladderKept_ = false;
    hero().setpush(SceneType::Shop);
    showRows(SceneType::Shop);
    add(ShopLayer::create(), kContentZ, kContentTag)->initWithFirstAction(tab, bar_);
}

// The ladder

void PvPScene::goRankLayer() {
    const auto arrived = [this](const Reply& reply) {
        // The old content is removed only in addPVPLayer, so a failed request leaves it on show.
        if (reply.succeeded()) addPVPLayer(reply.value());
        if (reply.code() == result::kServerFailed) GeneralMethod::showNotice(text("P_hqgrpmsb"));
    };
    add(CutomWaitingView::create(), kNavigatorZ);  // This scene may still be waiting for its turn.
    post(endpoint::kPvpInfo, GenenalUpdate::getRequestData_PvPInfo(), arrived, kListRules);
}

void PvPScene::addPVPLayer(const Json& standing) {
    removeLayer();
    hero().setpush(SceneType::Ladder);
    showRows(SceneType::Ladder);
    const auto ladder = PvP_RankLayer::create();
    ladder->initface(standing, this, bar_);
    // ladder_ is weak and turns null when removeLayer takes the ladder away. PVPTOP and
    // NetworkRequests rely on that.
    ladder_ = add(ladder, kContentZ, kContentTag);
}

void PvPScene::PVPTOP() {
    // Acts as a switch: without a ladder, or with the top lists already open, it loads the ladder
    // afresh; otherwise it asks for the lists.
    if (!ladder_ || ladder_->showsTopLists()) return goRankLayer();
    const auto arrived = [this](const Reply& reply) {
        if (reply.code() == result::kServerFailed) GeneralMethod::showNotice(text("P_hqyxsb"));
        // The ladder may have been removed while the request was under way, so it is tested again
        // here.
        if (!reply.succeeded() || !ladder_) return;
        showRows(SceneType::LadderRanking);
        ladder_->ChallengeBtn(reply.value());
    };
    post(endpoint::kTotalRank, GenenalUpdate::getRequestData_TotalRank(), arrived, kListRules);
}

void PvPScene::NetworkRequests() {
    // Both tests are needed: showOverlay sets ladderKept_ over other content too, and the ladder
    // can be gone although the flag is set.
    if (!ladderKept_ || !ladder_) return goRankLayer();
    removeChildByTag(kOverlayTag);
    purgeTextures();
    hero().setpush(SceneType::Ladder);
    showRows(ladder_->showsTopLists() ? SceneType::LadderRanking : SceneType::Ladder);
}

// Another player

void PvPScene::AddUserInfoLayer(const Json& record, const std::string& userId) {
    // Back_Scene passes these very members, so record and userRecord_ can be the same object.
    // Clearing the member before the assignment would lose the data.
    userRecord_ = record;
    userId_ = userId;
    const auto card = UserInfo_Layer::create();
    card->initUI(record, InfoTyep::Other);
    card->setOwner(this);
    card->setUserId(userId);
    showOverlay(card, SceneType::PlayerInfo);
}

void PvPScene::addUserCardLayer(const Json& cards) {
    const auto view = UserCardsInfo::create();
    view->init(cards);
    showOverlay(view, SceneType::PlayerCards);
}

void PvPScene::addUserEqLayer(const Json& equipment) {
    const auto view = UserEqInfo::create();
    view->init(equipment);
    showOverlay(view, SceneType::PlayerEquipment);
}

void PvPScene::showOverlay(Node* overlay, SceneType screen) {
    ladderKept_ = true;
    // One overlay at a time: opening a player's cards takes away the information card beneath.
    removeChildByTag(kOverlayTag);
    hero().setpush(screen);
    showRows(screen);
    add(overlay, kContentZ, kOverlayTag);
}

// The arena

void PvPScene::gotoArenaLayer(const tagPlayerInfoStruct& state, bool push) {
    // This also removes the background, the bar and the navigator, which is why initBtn runs at
    // the end. The state is read after this, so it must not belong to a child of the scene.
    removeAllChildren();
    purgeTextures();
    const auto arena = ArenaLayer::create();
    arena->player().setPlayerInfo(state);
    add(arena, 0, kContentTag);
    if (push) hero().setpush(SceneType::Arena);
    // Set ahead of initBtn, so that the value is in place when the new bar is built.
    SceneFrameViewLayer::needTranslate = state.fightState == FightState::InRun;
    initBtn(SceneType::Arena);
}

void PvPScene::UpdateArenaInfoGetComplete(const Reply& reply) {
    // Serves both the state and the ranking requests. Any other result changes nothing here.
    if (arenaResult(reply) == ArenaResult::State) gotoArenaLayer(takeArenaState(reply), true);
    if (arenaResult(reply) == ArenaResult::Ranking) showArenaRank(reply["playerInfoArray"]);
}

void PvPScene::showArenaRank(const Json& players) {
    ArenaLayer* arena = ArenaLayer::shareArenaLayer();
    // The player's own rank comes from the arena layer, so a ranking that arrives after the arena
    // has been left is dropped.
    if (!arena) return;
    add(ArenaRankLayer::create(RankInfo::listFrom(players), arena->player().state().rankNum));
    hero().setpush(SceneType::ArenaInfo);
    arena->prepaerForRank();
    showRows(SceneType::ArenaInfo);
}

void PvPScene::leaveArenaRank() {
    hero().getCealpop();
    removeArenaRank();
    // The arena was prepared for the ranking in showArenaRank, and this undoes it once the ranking
    // has been removed.
    if (ArenaLayer* arena = ArenaLayer::shareArenaLayer()) arena->backFromRank();
    showRows(SceneType::Arena);
}

void PvPScene::showArenaCloseTips() { tell(text("P_jdcgb"), &PvPScene::backMainScene); }

}  // namespace game
