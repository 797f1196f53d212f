/*
 * Lets the player put a card in one slot and liquids of one kind in another, then sends both off
 * for training and applies the reply. A drop from the strip ends in cardTouchEnd, while liquids
 * are picked up, carried and dropped through the screen's own touch methods. A dropped liquid
 * leaves the held count at once, so whatever empties the slot must either give it back, as
 * removeAllCailiaoSpr does, or treat it as spent, as clearLiquidSlot does.
 */
#include "Classes/cards/training/CardsCultureNewLayer.h"

#include <algorithm>
#include <utility>

#include "Classes/cards/rebirth/CardRebornManager.h"
#include "Classes/cards/strip/ListTab.h"
#include "Classes/cards/training/LiquidPanel.h"
#include "Classes/foundation/model/CardGeneralMethod.h"
#include "Classes/foundation/model/ItemTables.h"
#include "Classes/foundation/ui/CardRow.h"
#include "Classes/foundation/ui/CardSprites.h"

namespace game {
namespace {

constexpr int kPanelZ = 1;
constexpr int kCaptionZ = 2;
constexpr int kFaceZ = 9;

constexpr int kAtLimit = 5;
constexpr int kTooFewLiquids = 6;
constexpr int kTrainingFailed = 7;

}  // namespace

// Building

Ptr<CardsCultureNewLayer> CardsCultureNewLayer::create() {
    auto layer = make<CardsCultureNewLayer>();
    live_ = layer;
    return layer;
}

CardsCultureNewLayer::CardsCultureNewLayer() : CardStripScreen(kFaceZ) {
    setTouchPriority(1);
    setSwallow(Swallow::No);
    setTouchEnabled(true);

    add(sprite("PUB-Bg3.png"), kPanelZ).at(visible().centre()).scale(PointConversion::iPadScale());
    Menu& menu = addMenu(*this, kCaptionZ);
    addTabsAndStrip(menu);
    addPanels();
    addCaptions(menu);
    // Both calls need the nodes built above: showList uses the tabs and the strip, clearLiquidSlot
    // the captions and the liquid panel.
    showList(FilterMode::Deck);
    clearLiquidSlot();
}

void CardsCultureNewLayer::onCleanup() {
    CardStripScreen::onCleanup();
    // Liquids still in the slot go back to the held count when the screen goes; the exchange to 0
    // keeps a second cleanup from giving them back twice.
    if (placed_.count > 0) placed_.liquid.updatePlayerGroomNumber(std::exchange(placed_.count, 0));
}

void CardsCultureNewLayer::addTabsAndStrip(Menu& menu) {
    deckTab_ = addTab(menu, FilterMode::Deck, "L_zddl");
    bagTab_ = addTab(menu, FilterMode::Bag, "L_kxdl");
    deckTab_->setPosition(visible().centre() - Point(3 * deckTab_->width(), 1.5f * unit().height));
    bagTab_->setPosition(deckTab_->position() - Point(0, deckTab_->height() + 0.02f * visible().height()));

    const Size strip{4 * CardRow::slotSize().width, windowSize().height / 3.184f};
    // With tabs at 300 and 200 and a strip height of 100, y is 200, half a strip height below the
    // tabs' midpoint of 250.
    add(makeStrip(strip, &cards_), kFaceZ)
        .at(deckTab_->bounds().right(), (deckTab_->y() + bagTab_->y() - strip.height) / 2);
}

MenuItem* CardsCultureNewLayer::addTab(Menu& menu, FilterMode list, const char* captionKey) {
    return menu.add(listTab(captionKey, colour::white, [this, list] {
        playButtonSound();
        showList(list);
    }));
}

void CardsCultureNewLayer::addPanels() {
    const Point above{0, 0.05f * visible().height()};
    const Point beside{0.03f * visible().width(), 0};
    // Each panel is placed from the bounds of an earlier one, so the order counts: preview from
    // the deck tab, card slot from the preview, liquid slot from the card slot.
    preview_ = add(sprite("cards-atkhpBG.png"), kPanelZ).anchor(0.5f, 0).at(deckTab_->bounds().at(0.5f, 1) + above);
    cardSlot_ = add(sprite("cards-pickBG.png"), kPanelZ).anchor(0.5f, 0).at(preview_->bounds().at(0.5f, 1) + above);
    liquidSlot_ = add(sprite("upGD-pickBG.png"), kPanelZ).anchor(0, 0.5f).at(cardSlot_->bounds().at(1, 0.5f) + beside);
    liquids_ =
        add(make<LiquidPanel>(), kPanelZ).anchor(0, 0).at(liquidSlot_->bounds().right() + beside.x, preview_->y());
}

void CardsCultureNewLayer::addCaptions(Menu& menu) {
    constexpr Colour kGainColour{9, 99, 255};
    constexpr Colour kChanceColour{249, 196, 51};
    const Rect slot = liquidSlot_->bounds();
    const Point gap{0, 0.02f * visible().height()};

    const Label& title =
        *add(fitted(boldLabel(text("L_trgd"), {28, 18}, colour::lightBlue), 1.2f * slot.width()), kCaptionZ)
             .anchor(0.5f, 1)
             .at(slot.at(0.6f, 0) - gap);
    menu.add(button("main-HUO-BN-B1b.png", boldLabel(text("L_qc"), {21, 18}), [this] { removeAllCailiaoSpr(); }))
        .anchor(0.5f, 1)
        .at(title.bounds().at(0.5f, 0) - Point(0, 0.04f * visible().height()));

    waiting_ = preview_->add(sprite("cards-gainWait.png")).atFraction(0.5f, 0.5f);
    attackGain_ = preview_->add(label("", 18, kGainColour)).atFraction(0.6f, 0.76f);
    lifeGain_ = preview_->add(label("", 18, kGainColour)).atFraction(0.6f, 0.26f);
    // Each gain's icon goes with its line, so that the row of the gain not shown stays empty.
    for (const auto& [gain, icon] :
         {std::pair(attackGain_, "cards-gainATK.png"), std::pair(lifeGain_, "cards-gainHP.png")}) {
        gain->add(sprite(icon)).anchor(1, 0.5f).at(-0.25f * gain->height(), gain->height() / 2);
    }
    chance_ = add(label("", 14, kChanceColour), kCaptionZ).anchor(0.5f, 0).at(slot.at(0.6f, 1) + gap);
}

// The cards

void CardsCultureNewLayer::showList(FilterMode list) {
    shownList_ = list;
    deckTab_->setEnabled(list != FilterMode::Deck);
    bagTab_->setEnabled(list != FilterMode::Bag);
    setCardSelectType(list == FilterMode::Deck ? hero().deck : hero().bag);
}

void CardsCultureNewLayer::setCardSelectType(const CardList& cards) {
    // This is a copy, so the strip can take cards out of it while the hero's deck and bag stay as
    // they are.
    cards_ = cards;
    CardGeneralMethod::removeBorrowCard(cards_);
    // The trainee lies in the slot and must not show up in the strip as well.
    if (trainee_.card) CardGeneralMethod::deleteCardFromCards(cards_, *trainee_.card);
    CardRebornManager::orderByDefault(cards_);
    strip_->updateScrollViewDisplay(&cards_);
}

// A trainee from the list on show changes places with the dropped card. If it came from the other
// list, the dropped card is just taken out of the strip: with a deck card in the slot and the bag
// on show, the old trainee turns up again when the deck tab next builds its list.
void CardsCultureNewLayer::cardTouchEnd(Point world) {
    if (!cardSlot_->contains(world)) return cardMoveBackScrollView();

    const bool first = !trainee_.card;
    if (!first && sourceList_ == shownList_) {
        strip_->exchangeCardDispaly(trainee_.card);
    } else {
        strip_->refreshDisplayDeleteCard();
    }
    // The exchange above hands the old trainee to the strip, so the slot may change only now.
    placeDraggedCard(trainee_, cardSlot_->bounds().centre());
    sourceList_ = shownList_;
    // Comes after the new trainee is set, because the panel is redrawn with what that card can
    // still take.
    removeAllCailiaoSpr();
    if (first && isGuided()) reportStep(TutorialStep::PlaceLiquid);
}

// Touches

bool CardsCultureNewLayer::touchBegan(const Touch& touch) {
    if (liquids_->contains(touch.location)) return pickLiquid(touch.location);
    pressingTrainee_ = trainee_.card && cardSlot_->contains(touch.location);
    if (pressingTrainee_) trainee_.face->setColour(colour::pressed);
    lastPoint_ = touch.location;
    return pressingTrainee_;
}

void CardsCultureNewLayer::touchMoved(const Touch& touch) {
    if (carried_.picture) carried_.picture->setPosition(toLocal(touch.location));
    if (!pressingTrainee_) return;
    const float step = (touch.location - std::exchange(lastPoint_, touch.location)).length();
    // Once lost, the press stays lost: later moves leave at the check above, and touchEnded opens
    // nothing.
    pressingTrainee_ = step <= kTapReach && cardSlot_->contains(touch.location);
    if (!pressingTrainee_) trainee_.face->setColour(colour::white);
}

void CardsCultureNewLayer::touchEnded(const Touch& touch) {
    if (carried_.picture) dropLiquid(touch.location);
    if (!std::exchange(pressingTrainee_, false)) return;
    trainee_.face->setColour(colour::white);
    cardTouchClickCard(trainee_.card);
}

// The liquids

void CardsCultureNewLayer::Dose::clear() {
    dismiss(picture);
    count = 0;
}

bool CardsCultureNewLayer::pickLiquid(Point world) {
    if (!trainee_.card) {
        add(GeneralMethod::createAlterBox(text("L_pykpTips")), GeneralMethod::kNoticeZ);
        return false;
    }
    const std::optional<Liquid> liquid = liquids_->liquidAt(world);
    // Held counts already exclude the liquids in the slot, so the player cannot stack more than
    // are held.
    if (!liquid || !liquid->isUsableOn(trainee_.card)) return false;
    carried_.liquid = *liquid;
    carried_.picture = add(sprite(liquid->picture()), kFaceZ).at(toLocal(world));
    return true;
}

void CardsCultureNewLayer::dropLiquid(Point world) {
    if (!liquidSlot_->contains(world)) return carried_.clear();

    // The same kind stacks: with 2 in the slot, a third makes the count 3 and only its carried
    // picture goes. Another kind first sends the old ones back, then takes over the slot with a
    // count of 0, which the increment below makes 1.
    if (placed_.count > 0 && placed_.liquid.kind == carried_.liquid.kind) {
        carried_.clear();
    } else {
        removeAllCailiaoSpr();
        placed_ = std::exchange(carried_, {});
        placed_.picture->setPosition(liquidSlot_->bounds().centre() + Point(10, 0));
    }
    ++placed_.count;
    placed_.liquid.updatePlayerGroomNumber(-1);
    updateDisplayBySpendGroom();
    // Runs after the held count has dropped, so the tile shows the new number and greys out at 0.
    liquids_->showCardGroomsData(trainee_.card);
    if (isGuided()) reportStep(TutorialStep::TrainCard);
}

void CardsCultureNewLayer::updateDisplayBySpendGroom() {
    const Liquid liquid = placed_.liquid;
    // Kind 3 shows life + 6, from 2 * 3; kind 6 shows attack + 2, from 6 - 4.
    lifeGain_->setText(format("{}: + {}", text("L_life"), liquid.gain()));
    lifeGain_->setVisible(liquid.raisesLife());
    attackGain_->setText(format("{}: + {}", text("L_atk"), liquid.gain()));
    attackGain_->setVisible(!liquid.raisesLife());
    waiting_->setVisible(false);

    const int level = trainee_.card->trainingLevel(liquid.kind);
    // Past 100 the figure tells the player that some of the stacked liquids are spent for nothing.
    const int rate = GroomsPro::share().getProByTypeAndLevel(liquid.kind, level, placed_.count);
    chance_->setText(format("{} {}%", text("L_cgl"), rate));
    chance_->setVisible(true);
}

void CardsCultureNewLayer::removeAllCailiaoSpr() {
    // The count must be given back before clearLiquidSlot sets it to 0; with an empty slot the
    // change is 0.
    placed_.liquid.updatePlayerGroomNumber(placed_.count);
    clearLiquidSlot();
}

void CardsCultureNewLayer::clearLiquidSlot() {
    placed_.clear();
    for (Label* figure : {attackGain_, lifeGain_, chance_}) figure->setVisible(false);
    waiting_->setVisible(true);
    // The card is null until the first drop, and the panel then greys by held count alone.
    liquids_->showCardGroomsData(trainee_.card);
}

// The training

void CardsCultureNewLayer::updateBtnSelected() {
    // A filled slot means there is a trainee, since pickLiquid refuses without one, so
    // trainee_.card can be read below.
    const TowerDatea* item = placed_.count > 0 ? hero().findTrainingItem(placed_.liquid.kind) : nullptr;
    if (!item) {
        add(GeneralMethod::createAlterBox(text("L_pykpTips2")), GeneralMethod::kNoticeZ);
        return;
    }
    post(endpoint::kGroomCard,
         GenenalUpdate::getRequestData_UpdateGroomCard(trainee_.card->id, item->groomid, item->listid, placed_.count),
         &CardsCultureNewLayer::UpdateCardGroomComplete, {.refreshAwards = true});
}

void CardsCultureNewLayer::UpdateCardGroomComplete(const Reply& reply) {
    // Success and failed training both use up the liquids, so the slot is cleared without giving
    // them back. At the limit, or with too few liquids, they return to the held count. Another
    // code leaves the slot as it is.
    switch (reply.code()) {
        case result::kSuccess:
            handleResultData(reply);
            announceGain(Liquid{reply["listid"].toInt()});
            playSound("Strengthen.wav");
            clearLiquidSlot();
            break;
        case kTrainingFailed:
            GeneralMethod::showNotice(text("Msg_pysb"));
            playSound("Strengthen.wav");
            clearLiquidSlot();
            break;
        case kAtLimit:
        case kTooFewLiquids:
            GeneralMethod::showNotice(text(reply.code() == kAtLimit ? "Msg_pyysy" : "Msg_pyybz"));
            removeAllCailiaoSpr();
            break;
        default: break;
    }
    dismiss(trainee_.face);
    trainee_.face = add(getFrontSprite(*trainee_.card), kFaceZ).at(cardSlot_->bounds().centre());
}

void CardsCultureNewLayer::handleResultData(const Reply& reply) {
    Card& card = *trainee_.card;
    if (reply["cardid"].toString() != card.id) return;
    // listid is the liquid's kind and groomtime the card's new level in that kind.
    card.setTrainingLevel(reply["listid"].toInt(), reply["groomtime"].toInt());
    hero().setBaseStats(card, reply["hp"].toInt(), reply["atk"].toInt());
}

void CardsCultureNewLayer::announceGain(Liquid liquid) {
    if (isGuided()) {
        // Setting guide to 1 makes isGuided false from here on, so the gain is announced normally
        // next time.
        hero().guide = 1;
        return reportStep(TutorialStep::LeaveTraining);
    }
    const std::string gain = format("{}+{}", text(liquid.raisesLife() ? "L_pykpTips3" : "L_pykpTips4"), liquid.gain());
    add(GeneralMethod::createAlterBox(gain), GeneralMethod::kNoticeZ);
}

// The tutorial

bool CardsCultureNewLayer::isGuided() { return hero().guide == 0 && !tutorial::done(tutorial::kTraining); }

void CardsCultureNewLayer::reportStep(TutorialStep step) {
    if (owner_) owner_->PeiYang_Bakc_Help(step);
}

}  // namespace game
