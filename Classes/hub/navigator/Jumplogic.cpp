/*
 * Switches between the card, equipment and shop screens, keeping one at a time under a single tag.
 * The opening methods share a course: check the level where there is one, close the old screen and
 * set the bar, create and show the new one, then ask the owner for a tutorial step if one is due.
 * Taps on the frame bar either open a screen or are forwarded to the open one. On the way back the
 * deck editor and the worn equipment save first and report when done; then the screen closes, and
 * either the card upgrade reopens or the owner takes over.
 */
#include "Classes/hub/navigator/Jumplogic.h"

#include "Classes/cards/equipment/EquipmentSellLayer.h"
#include "Classes/cards/rebirth/CardReborn.h"
#include "Classes/cards/sale/SellCard.h"
#include "Classes/foundation/model/Hero.h"
#include "Classes/hub/bar/SceneFrameViewLayer.h"
#include "Classes/hub/tutorial/TutorialDue.h"
#include "Classes/shop/store/ShopLayer.h"

namespace game {

// The number in a key is not always the level: 20 leads to levelLimit11. Card sale, at level 9,
// has no case and gives null, so a caller has to test the result.
const char* unlockLevel::noticeKey(int level) {
    switch (level) {
        case kEquipment: return "levelLimit4";
        case kCardUpgrade: return "levelLimit6";
        case kEquipmentWorkshop: return "levelLimit7";
        case kPvp: return "levelLimit8";
        case kTraining: return "levelLimit10";
        case kTrainingWithoutTower: return "levelLimit11";
        default: return nullptr;
    }
}

void Jumplogic::initSceneBtn(SceneFrameViewLayer* bar, JumplogicDeletage* owner) {
    bar_ = bar;
    owner_ = weakOwner(owner);
}

void Jumplogic::SceneFrameBrHandle(FrameTag tag) {
    switch (tag) {
        case FrameTag::Equipment: addEqMenuLayer(); break;
        case FrameTag::Cards: addCardMenuLayer(); break;
        case FrameTag::FilterCards: addCardSelectLayer(); break;
        // A forwarded press reaches the screen only if it is of the type named here; with another
        // screen open, the row has no effect in this class.
        case FrameTag::SellCards: forward(&SellCard::sell_card_btn); break;
        case FrameTag::RebirthCard: forward(&CardReborn::rebornIsPressed); break;
        case FrameTag::UpgradeCard: forward(&CardUpdate::upGrade_Event); break;
        case FrameTag::TrainCard: forward(&CardsCultureNewLayer::updateBtnSelected); break;
        case FrameTag::MakeEquipment: forward(&EquipmentLayer::Production_btn); break;
        case FrameTag::SellItems:
        case FrameTag::SellEquipment: forward(&EquipmentSellLayer::Sell_btn); break;
        case FrameTag::CancelSale: forward(&EquipmentSellLayer::Cancel_btn); break;
        case FrameTag::DrawCards:
            // Outside the card upgrade nothing happens here, and the row is left to the owner,
            // which handles it after this call.
            if (hero().getpop(false) == SceneType::CardUpgrade) addShopLayer(Shop_Action::CardDraw);
            break;
        case FrameTag::UpgradeEquipment:
            if (open<EquipmentUpLayer>() && !tutorial::done(tutorial::kEquipmentUpgrade)) {
                askForStep(TutorialStep::LeaveEquipmentUpgrade);
            }
            forward(&EquipmentUpLayer::Updata_btn);
            break;
        case FrameTag::UpgradeWornEquipment:
            // Set before the press is forwarded, because the screen answers through
            // RemoveUserinfoLayer, which reads the flag and may be called before forward returns.
            // If another screen is open the flag becomes false.
            upgradeAfterSaving_ = open<userInfo>() != nullptr;
            forward(&userInfo::BackMainScene);
            break;
        default: break;
    }
}

// Opening

bool Jumplogic::FunctionUnlock(int level) {
    // The exact level is enough: a card upgrade at 6 opens for level 6. A refusal is reported to
    // the owner, and callers leave before makeRoomFor, so the screen already open stays as it was.
    if (hero().level >= level) return true;
    if (owner_) owner_->isFunctionUnlock(level);
    return false;
}

void Jumplogic::makeRoomFor(SceneType screen, Chat chat) {
    // Closes the old screen without saving it, and also drops the filter and the pending equipment
    // upgrade.
    removeLayer();
    if (bar_) bar_->freshenBtStaue(screen, chat == Chat::Shown, chat == Chat::Shown, true);
}

void Jumplogic::show(Node* screen) { add(screen, kScreenZ, kScreenTag); }

void Jumplogic::askForStep(TutorialStep step) {
    if (owner_) owner_->Back_main_help(step);
}

void Jumplogic::CardEide_addHelp(int level) {
    if (owner_) owner_->card_back_Help(level);
}

void Jumplogic::addCardMenuLayer() {
    makeRoomFor(SceneType::CardMenu, Chat::Hidden);
    hero().setpush(SceneType::CardMenu);
    const auto screen = CardMenuLayer::create();
    screen->init(this);
    show(screen);
}

void Jumplogic::addCardUp() {
    if (!FunctionUnlock(unlockLevel::kCardUpgrade)) return;
    makeRoomFor(SceneType::CardUpgrade, Chat::Hidden);
    hero().getCealpop();
    hero().setpush(SceneType::CardUpgrade);
    const auto screen = CardUpdate::create();
    screen->setOwner(this);
    screen->initCardUpdateLayerWithDelegate();
    show(screen);
    // Asked after the screen is shown, so that the owner's guide can point at something that is
    // already there.
    if (tutorial::isDue(tutorial::kCardUpgrade, unlockLevel::kCardUpgrade))
        askForStep(TutorialStep::PlaceUpgradeTarget);
}

void Jumplogic::addCardEdit() {
    makeRoomFor(SceneType::DeckEditor, Chat::Hidden);
    // At these levels a hand has pointed at the card menu's row. At 5 the editor brings no guide of its own to replace
    // it, and the hand would go on tapping at an empty spot of the editor.
    if (const int level = hero().level; level == 1 || level == 3 || level == 5) askForStep(TutorialStep::Dismiss);
    const auto screen = EditMyCard::create();
    screen->initEditMyCardWithDelegate(this);
    show(screen);
}

void Jumplogic::addCardSell() {
    if (!FunctionUnlock(unlockLevel::kCardSale)) return;
    makeRoomFor(SceneType::CardSale, Chat::Shown);
    show(SellCard::create());
}

void Jumplogic::addCardRoome() {
    if (!tutorial::done(tutorial::kTower)) {
        // Called for its report, since the method leaves either way. A player at level 12 is below
        // 20, so the owner is told 20, for which noticeKey has a text of its own, instead of the
        // plain level 10 refusal.
        FunctionUnlock(unlockLevel::kTrainingWithoutTower);
        return;
    }
    if (!FunctionUnlock(unlockLevel::kTraining)) return;
    makeRoomFor(SceneType::CardTraining, Chat::Hidden);
    const auto screen = CardsCultureNewLayer::create();
    screen->setOwner(this);
    show(screen);
    if (hero().guide == 0 && !tutorial::done(tutorial::kTraining)) askForStep(TutorialStep::PlaceTrainee);
}

void Jumplogic::addCardReborn() {
    makeRoomFor(SceneType::CardRebirth, Chat::Hidden);
    show(CardReborn::create());
}

void Jumplogic::addEqMenuLayer() {
    if (!FunctionUnlock(unlockLevel::kEquipment)) return;
    makeRoomFor(SceneType::EquipmentMenu, Chat::Hidden);
    hero().setpush(SceneType::EquipmentMenu);
    const auto screen = EquipmentMenuLayer::create();
    screen->init(this);
    show(screen);
}

void Jumplogic::addWearEquipment() {
    makeRoomFor(SceneType::EquipmentWearing, Chat::Hidden);
    const auto screen = userInfo::create();
    screen->interfaceTemp(this);
    show(screen);
    if (tutorial::isDue(tutorial::kEquipmentUpgrade, unlockLevel::kEquipment)) askForStep(TutorialStep::WearEquipment);
}

void Jumplogic::addSynthesisequipment() {
    if (!FunctionUnlock(unlockLevel::kEquipmentWorkshop)) return;
    makeRoomFor(SceneType::EquipmentMaking, Chat::Shown);
    const auto screen = EquipmentLayer::create();
    screen->initface();
    show(screen);
    if (tutorial::isDue(tutorial::kEquipmentMaking, unlockLevel::kEquipmentWorkshop)) {
        // The workshop gets an owner to report to only while its tutorial is due; at other times
        // it works without one.
        screen->setOwner(this);
        askForStep(TutorialStep::PlaceDrawing);
    }
}

void Jumplogic::addEquipmentUp() {
    if (!FunctionUnlock(unlockLevel::kEquipment)) return;
    makeRoomFor(SceneType::EquipmentUpgrade, Chat::Shown);
    const auto screen = EquipmentUpLayer::create();
    screen->setOwner(this);
    screen->interfaceTemp();
    show(screen);
    if (!tutorial::done(tutorial::kEquipmentUpgrade)) askForStep(TutorialStep::PlaceEquipment);
}

void Jumplogic::addEquipmentSell() {
    if (!FunctionUnlock(unlockLevel::kEquipmentWorkshop)) return;
    makeRoomFor(SceneType::EquipmentSale, Chat::Shown);
    const auto screen = EquipmentSellLayer::create();
    screen->interfaceTemp();
    show(screen);
}

void Jumplogic::addShopLayer(Shop_Action tab) {
    makeRoomFor(SceneType::Shop, Chat::Hidden);
    // Here the shop is one of the navigator's own screens: it goes on the back stack and the
    // screen before it is closed. MainScene::addShop, by contrast, lays the shop over a suspended
    // screen.
    hero().setpush(SceneType::Shop);
    const auto shop = ShopLayer::create();
    show(shop);
    shop->initWithFirstAction(tab, bar_);
}

// The filter

void Jumplogic::addCardSelectLayer() {
    // The open screen decides what the filter offers. The deck editor and the card sale keep the
    // bag mode and an empty list, training supplies a mode, and upgrade and rebirth supply a mode
    // and the cards to choose from. With any other screen open, no filter appears.
    FilterMode mode = FilterMode::Bag;
    CardList given;
    const bool editing = open<EditMyCard>() != nullptr;
    const bool selling = open<SellCard>() != nullptr;
    if (auto* training = open<CardsCultureNewLayer>()) {
        mode = training->getCardsType();
    } else if (auto* upgrade = editing ? nullptr : open<CardUpdate>()) {
        mode = upgrade->getShowCardType();
        given = upgrade->getFreeCardsAndExpCards();
    } else if (auto* rebirth = editing || selling ? nullptr : open<CardReborn>()) {
        mode = rebirth->getShowCardType();
        given = rebirth->cardsToFilter();
    } else if (!editing && !selling) {
        return;
    }

    // A second tap on the filter row replaces the open filter, so there is one at most.
    dismiss(filter_);
    const auto filter = CardSelect::create();
    filter_ = add(filter, kScreenZ + 1);
    filter->setGivenCards(given);
    filter->init(this, mode);
}

void Jumplogic::removeCardSelect(const CardList& cards, const std::vector<int>& stars) {
    dismiss(filter_);
    // The screen that asked is not remembered; the result goes to whichever of the five is open.
    // Training takes the cards without the stars.
    if (auto* training = open<CardsCultureNewLayer>()) training->setCardSelectType(cards);
    if (auto* editor = open<EditMyCard>()) editor->showSelectedFreeCard(cards, stars);
    if (auto* upgrade = open<CardUpdate>()) upgrade->showSelectedCard(cards, stars);
    if (auto* sale = open<SellCard>()) sale->showSelectedCard(cards, stars);
    if (auto* rebirth = open<CardReborn>()) rebirth->showSelectedCard(cards, stars);
}

// Closing

void Jumplogic::removeLayer() {
    dismiss(filter_);
    removeChildByTag(kScreenTag);
    // Cleared with each closing, so that the wish to go on to the upgrade cannot pass to a later
    // screen.
    upgradeAfterSaving_ = false;
}

void Jumplogic::suspendScreen() {
    // These two hold changes that are saved on the way back. Other screens have nothing to wait
    // for and are closed.
    if (!open<EditMyCard>() && !open<userInfo>()) return removeLayer();
    dismiss(filter_);
    // The screen keeps its tag, so open() still finds it and LayerBackSaveData can show and save
    // it later. It stops listening so that touches meant for the screen above do not reach it.
    open<Node>()->setVisible(false);
    open<Node>()->stopListening();
}

void Jumplogic::BackLayer(SceneType top) {
    // An upgrade press whose save was refused leaves the flag set. Without this reset, a later
    // save on the way back would open the equipment upgrade instead of going back.
    upgradeAfterSaving_ = false;
    switch (top) {
        case SceneType::CardUpgrade: addCardUp(); break;
        case SceneType::Home:
        case SceneType::ChapterMap:
        case SceneType::Tower:
        case SceneType::Ladder:
            // When a save begins, nothing is closed here: the screen's own report closes it
            // through jumpBackLayer.
            if (!LayerBackSaveData()) jumpBackLayer();
            break;
        default: jumpBackLayer(); break;
    }
}

/// True when the open screen has something to save. It reports back when that is done.
bool Jumplogic::LayerBackSaveData() {
    auto* editor = open<EditMyCard>();
    if (!editor && !open<userInfo>()) return false;
    // After a refusal the player stays on the screen, so a suspended one comes back with its rows.
    if (Node* screen = open<Node>(); !screen->isShown()) {
        screen->setVisible(true);
        if (bar_)
            bar_->freshenBtStaue(editor ? SceneType::DeckEditor : SceneType::EquipmentWearing, false, false, false);
    }
    if (editor) {
        editor->saveCardOrder();
    } else {
        // The same press as for the equipment upgrade row, but with the flag now false it ends in
        // jumpBackLayer.
        forward(&userInfo::BackMainScene);
    }
    // Means that a save was started, not that it succeeded.
    return true;
}

void Jumplogic::jumpBackLayer() {
    removeLayer();
    // The card upgrade is reopened by the navigator itself; what lies under other screens is the
    // owner's to restore.
    if (hero().getpop(false) == SceneType::CardUpgrade) {
        addCardUp();
    } else if (owner_) {
        owner_->Back_Scene();
    }
}

void Jumplogic::RemoveUserinfoLayer() {
    if (upgradeAfterSaving_) {
        // The flag is read before this call, which clears it through makeRoomFor.
        addEquipmentUp();
    } else {
        jumpBackLayer();
    }
}

}  // namespace game
