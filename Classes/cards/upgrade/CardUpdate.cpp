/*
 * Runs the screen on which a card is upgraded with other cards as materials. A card dragged from
 * the strip lands either on the target panel, which sets target_, or on the tray, which needs a
 * target first. A new target clears the chosen materials, and choiceChanged works out the preview
 * and the cost from the target and the choice. Deck cards need a confirmation before they become
 * materials, while the bag tab also lists experience cards and can enable the select-all button.
 */
#include "Classes/cards/upgrade/CardUpdate.h"

#include <algorithm>

#include "Classes/cards/strip/ListTab.h"
#include "Classes/cards/upgrade/TargetPanel.h"
#include "Classes/foundation/ui/CardSprites.h"
#include "Classes/foundation/ui/TopBar.h"
#include "Classes/hub/tutorial/TutorialDue.h"

namespace game {
namespace {

constexpr int kTutorialLevel = 6;
constexpr int kTutorialMaterials = 2;
constexpr std::size_t kMaterialsForBouncing = 6;

}  // namespace

// Building

void CardUpdate::initCardUpdateLayerWithDelegate() {
    // Builds from the tabs outwards: later parts are placed from the bounds of deckTab_ and
    // selectAll_, so those must exist first.
    addChoseMenu();
    gold_ = &addGoldBar(*this, 20, {0.3, 0.45});
    addSelectedBG();
    addScrollView(0.005f * visible().width())
        .anchor(0, 0.5f)
        .at(deckTab_->bounds().right(), (deckTab_->y() + bagTab_->y()) / 2);
    addConsumeBG({"smallcards-bg.png", 2, {0.08, 0.08, 0.88, 0.86}, 0.02f})
        .anchor(0, 0)
        .at(selectAll_->bounds().at(1, 0) + Point(0.01f * visible().width(), 0));
    showTab(Tab::Deck);
}

void CardUpdate::addChoseMenu() {
    Menu& menu = addMenu(*this);
    deckTab_ = addTab(menu, Tab::Deck, "L_zddl");
    bagTab_ = addTab(menu, Tab::Bag, "L_kxdl");
    const float gap = 0.02f * visible().height();
    deckTab_->setPosition(visible().centre() - Point(3 * deckTab_->width(), 1.6f * unit().height));
    bagTab_->setPosition(deckTab_->position() - Point(0, deckTab_->height() + gap));

    MenuItem& all = *addChoseAllBtn(menu, "cardslvup-allPBN-off.png");
    all.setPosition(deckTab_->bounds().at(0, 1) + Point(all.width(), all.height() / 2 + gap));
}

MenuItem* CardUpdate::addTab(Menu& menu, Tab tab, const char* captionKey) {
    const auto open = [this, tab] {
        // The filter goes first so that the opened tab shows its whole list; showSelectedCard
        // calls showTab directly and so keeps the filter.
        dropFilter();
        showTab(tab);
    };
    return menu.add(listTab(captionKey, colour::gray, open));
}

void CardUpdate::addSelectedBG() {
    cost_ = add(make<AmountPlate>(22, "gold_bg-small.png")).anchor(0.5f, 0).at(selectAll_->bounds().at(0.5f, 1));
    panel_ = add(make<TargetPanel>()).anchor(1, 0).at(cost_->bounds().at(1, 1));
}

// The tabs

CardList CardUpdate::getFreeCardsAndExpCards() const {
    // A copy, so appending the experience cards leaves the hero's bag alone.
    CardList cards = hero().bag;
    cards.insert(cards.end(), hero().experienceCards.begin(), hero().experienceCards.end());
    return cards;
}

CardList CardUpdate::unfilteredCards() const { return tab_ == Tab::Deck ? hero().deck : getFreeCardsAndExpCards(); }

void CardUpdate::showSelectedCard(const CardList& cards, const std::vector<int>&) {
    setFilterResult(cards);
    showTab(tab_);
}

void CardUpdate::showTab(Tab tab) {
    tab_ = tab;
    const bool bag = tab == Tab::Bag;
    deckTab_->setEnabled(bag);
    bagTab_->setEnabled(!bag);
    // For an empty list all_of is true, so anyLeft is false and the button is disabled.
    const bool anyLeft = !std::ranges::all_of(stripList(), [this](const Card* card) { return isChosen(*card); });
    selectAll_->setEnabled(bag && target_ && anyLeft && tutorial::done(tutorial::kCardUpgrade));
    setSelectAllOn(false);
    showCard();

    if (bag && isGuided() && tutorialStage_ == TutorialStage::TargetChosen) {
        tutorialStage_ = TutorialStage::ChoosingMaterials;
        reportStep(TutorialStep::PlaceMaterials);
    }
}

void CardUpdate::refreshSelectAll() {
    if (tab_ != Tab::Bag) return;
    setSelectAllOn(false);
    selectAll_->setEnabled(!strip_->cards().empty());
}

// Choosing

bool CardUpdate::touchBegan(const Touch& touch) {
    if (animating_ || !CardChoiceScreen::touchBegan(touch)) return false;
    // The target's face is picked up only while drag_ holds no card, so one touch cannot carry
    // two.
    if (Node* face = panel_->face(); face && !drag_.card() && face->contains(touch.location)) {
        drag_.pick(*face, getFrontSprite(*target_), target_);
    }
    return true;
}

bool CardUpdate::isOnOffer(const Card& card) const {
    // The target must not be offered as its own material.
    return CardChoiceScreen::isOnOffer(card) && !(target_ && target_->id == card.id);
}

const char* CardUpdate::warningFor(const Card& card) const {
    if (const char* warning = CardChoiceScreen::warningFor(card)) return warning;
    return card.born >= 1 ? "L_cpsjTips8" : nullptr;
}

void CardUpdate::dropFromStrip(Card& card, Point world) {
    if (tray_->contains(world)) {
        // A target has to be set before any material, because addConsumeCard reads it without a
        // check.
        if (!target_) return refuse("L_cpsjTips");
        if (tab_ == Tab::Deck) return confirmForTray(card, "L_cpsjTips7", "L_define");
        offerForTray(card);
    } else if (panel_->contains(world)) {
        dropOnTargetPanel(card);
    } else {
        drag_.CardMoveAct();
    }
}

void CardUpdate::dropOnTargetPanel(Card& card) {
    if (card.isExperienceCard()) {
        GeneralMethod::showNotice(text("L_cpsjTips9"));
        return drag_.CardMoveAct();
    }
    if (isAtMaxLevel(card)) return refuse("L_cpsjTips6");

    // addUpgradeCard reads target_, so it is set first; the checks above have turned away
    // experience cards and cards at their highest level.
    target_ = &card;
    addUpgradeCard();
    if (tab_ == Tab::Deck && isGuided() && tutorialStage_ == TutorialStage::Start) {
        tutorialStage_ = TutorialStage::TargetChosen;
        reportStep(TutorialStep::OpenBagTab);
    }
}

void CardUpdate::addUpgradeCard() {
    // The materials were chosen for the earlier target. refreshSelectAll reads the strip's cards
    // and so has to follow showCard.
    chosen_.clear();
    showCard();
    refreshSelectAll();
    panel_->showTarget(*target_);
    showConsumeCard();
    if (isAtMaxLevel(*target_)) addWeiBoView();
}

void CardUpdate::addConsumeCard(Card& card) {
    // The equality reports the step at the second material and not again at the third.
    if (++materialsAdded_ == kTutorialMaterials && isGuided()) {
        tutorialStage_ = TutorialStage::ChoosingMaterials;
        reportStep(TutorialStep::UpgradeCard);
    }
    if (isAtMaxLevel(*target_)) return refuse("L_cpsjTips6");
    CardChoiceScreen::addConsumeCard(card);
}

void CardUpdate::unchoose(Card& card) {
    CardChoiceScreen::unchoose(card);
    refreshSelectAll();
}

void CardUpdate::choiceChanged() {
    // Five materials do not bounce, six do.
    trayView_->setBounces(chosen_.size() >= kMaterialsForBouncing);
    // The preview below dereferences the target, so a missing one leaves here with a cost of 0.
    if (!target_ || isAtMaxLevel(*target_)) return cost_->show(0);
    const auto preview = UpgradePreview::of(*target_, chosen_);
    panel_->addCardUpAttribute(preview);
    cost_->show(preview.cost);
}

void CardUpdate::refuse(const char* messageKey) {
    tell(text(messageKey));
    // Ends the drag the same way as a drop outside both the tray and the panel.
    drag_.CardMoveAct();
}

// The tutorial

bool CardUpdate::isGuided() { return tutorial::isDue(tutorial::kCardUpgrade, kTutorialLevel); }

void CardUpdate::reportStep(TutorialStep step) {
    if (owner_) owner_->CardUp_Help_back(step);
}

}  // namespace game
