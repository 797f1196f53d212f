/*
 * Runs a rebirth through four states: Empty, CardPlaced, MaterialPlaced and Animating, then Empty
 * again. A first drop from the strip fills the left slot and switches the strip to materials; a
 * second fills the right slot, and the rebirth button then sends both ids.
 * updateCardsAfterRebornSuccess applies the result to the profile and plays the effect, at whose
 * end the slots are emptied. State changes go through enterState, which keeps the tips, figures
 * and price in step.
 */
#include "Classes/cards/rebirth/CardReborn.h"

#include "Classes/cards/rebirth/CardRebornManager.h"
#include "Classes/cards/rebirth/CardRebornRule.h"
#include "Classes/cards/rebirth/CardRebronReqMana.h"
#include "Classes/foundation/model/CardProfile.h"
#include "Classes/foundation/ui/CardSprites.h"
#include "Classes/foundation/ui/Flourishes.h"
#include "Classes/foundation/ui/TopBar.h"

namespace game {
namespace {

constexpr int kTipZ = 4;
constexpr int kFaceZ = 5;
constexpr int kOverlayZ = 9;

/// Where the panel divides between the two slots, as a fraction of its width.
constexpr float kDivide = 0.59f;
constexpr Colour kAttackColour{244, 126, 46};
constexpr Colour kLifeColour{214, 55, 16};
constexpr SheetEffect kRebirth{"RebornEffect.plist", "RebornEffect{}.png", 30, 1.f / 15};

/// A reborn card starts from its catalogue value and keeps a share of what it had. Equipment comes on top.
std::string rangeAfterRebirth(int catalogueValue, int value, int bonus, float leastShare, float mostShare) {
    // Equipment is taken off before the share is applied and put back whole. With a catalogue
    // value of 100, a value of 450, a bonus of 50 and shares of 0.25 and 0.5, the text is "250 ~
    // 350". Fractions are cut off.
    const auto after = [&](float share) { return static_cast<int>(catalogueValue + (value - bonus) * share + bonus); };
    return format("{} ~ {}", after(leastShare), after(mostShare));
}

}  // namespace

// Building

Ptr<CardReborn> CardReborn::create() {
    auto layer = make<CardReborn>();
    live_ = layer;
    return layer;
}

// candidates_ is filled before the body runs, because the strip is built on it and the Empty state
// checks whether it has any cards. enterState comes last, as it touches the tips, price and notice
// that initUI creates.
CardReborn::CardReborn() : CardStripScreen(kFaceZ), candidates_(CardRebornManager::getCouldRebornCards()) {
    listenForTouches(1);
    initUI();
    gold_ = &addGoldBar(*this, exactly(22));
    addScrollView();
    enterState(State::Empty);
}

void CardReborn::onCleanup() {
    CardStripScreen::onCleanup();
    // A newer screen may have taken live_ already, and its pointer must not be cleared by the old
    // one.
    if (live_ == this) live_ = nullptr;
    unloadSheet(kRebirth.sheet);
    purgeTextures();
}

void CardReborn::initUI() {
    add(sprite("PUB-Bg3.png")).at(visible().centre());
    panel_ = add(sprite("card-rebornBG.png"));
    panel_->setPosition(visible().centre() + Point(-0.5f * unit().width, 0.45f * panel_->height()));
    const Rect panel = panel_->bounds();
    const float gap = 0.24f * unit().height;

    const auto rules = button(packaged("Login-BN01.png"), boldLabel(text("R_zsgz"), 26, colour::black),
                              [this] { add(CardRebornRule::createRuleMenu(), kOverlayZ); });
    addMenu(*this).add(rules).at(panel.at(0, 1) + Point(-0.15f * unit().width, rules->height() / 2 + gap));

    priceLabel_ = &add(make<AmountPlate>(exactly(16), "gold_bg-small.png", kBoldFont))
                       .anchor(0.5f, 1)
                       .at(panel.at(0.5f, 0) - Point(0, gap))
                       ->figure();

    rebornTip_ = addTip("Zs_qfzsk", rebornCentre());
    materialTip_ = addTip("Zs_qfclk", materialCentre());
    notice_ = add(boldLabel("", exactly(14)), kTipZ).at(panel_->x(), visible().bottom() + 0.22f * unit().height);
}

Label* CardReborn::addTip(const char* key, Point centre) {
    return add(boxed(boldLabel(text(key), exactly(14)), {0.23f * panel_->width(), 0}), kTipZ).at(centre);
}

void CardReborn::addScrollView() {
    const auto background = sprite("emptScroll.png");
    background->add(makeStrip({0.65f * visible().width(), background->height()}, &candidates_));
    add(background).anchor(0.5f, 0).at(visible().at(0.45f, 0) + Point(0, 0.1f * unit().height));
}

// Measured from the middle of the panel, the slots lie at 0.362 and 0.79 of its width, on either
// side of kDivide.
Point CardReborn::rebornCentre() const { return panel_->position() - Point(0.138f * panel_->width(), 0); }

Point CardReborn::materialCentre() const { return panel_->position() + Point(0.29f * panel_->width(), 0); }

// This area and the material's together cover the whole panel, so a card need not be dropped
// exactly on its slot.
Rect CardReborn::getRebornBgRect() const {
    return {panel_->bounds().origin, Size(kDivide * panel_->width(), panel_->height())};
}

Rect CardReborn::getMaterialBgRect() const {
    return {panel_->bounds().at(kDivide, 0), Size((1 - kDivide) * panel_->width(), panel_->height())};
}

// The strip

FilterMode CardReborn::getShowCardType() const {
    return offersMaterials() ? FilterMode::RebirthMaterials : FilterMode::RebirthCandidates;
}

void CardReborn::showSelectedCard(const CardList& cards, const std::vector<int>&) {
    // A filter result that arrives during the effect is dropped, since the strip has already been
    // given a fresh list of candidates.
    if (state_ == State::Animating) return;
    // Picks the same list that getShowCardType names to the filter, so the result replaces the
    // cards that were filtered.
    CardList& shown = offersMaterials() ? materials_ : candidates_;
    shown = cards;
    strip_->updateScrollViewDisplay(&shown);
}

void CardReborn::showCandidates() {
    candidates_ = CardRebornManager::getCouldRebornCards();
    strip_->updateScrollViewDisplay(&candidates_);
}

bool CardReborn::cardTouchBegin(Card* card, Point world) {
    return state_ != State::Animating && CardStripScreen::cardTouchBegin(card, world);
}

void CardReborn::cardTouchEnd(Point world) {
    const Point drop = toLocal(world);
    // Only an empty screen accepts a card here. Once one is placed, a drop on this side goes back
    // to the strip.
    if (state_ == State::Empty && getRebornBgRect().contains(drop)) {
        placeDraggedCard(reborn_, rebornCentre());
        // Has to follow placeDraggedCard, because the fitting materials depend on the card now in
        // the slot.
        materials_ = CardRebornManager::getMaterialCards(reborn_.card->list_id, reborn_.card->id);
        strip_->updateScrollViewDisplay(&materials_);
        // Entering CardPlaced leaves the notice alone, so this one stays up until the screen is
        // Empty again.
        if (materials_.empty()) showNotice("Zs_mytmk");
        enterState(State::CardPlaced);
    } else if (offersMaterials() && getMaterialBgRect().contains(drop)) {
        // A material already in the slot is exchanged for the dragged card. This must happen
        // before placeDraggedCard, which overwrites material_.
        if (material_.card) {
            strip_->exchangeCardDispaly(material_.card);
        } else {
            strip_->refreshDisplayDeleteCard();
        }
        placeDraggedCard(material_, materialCentre());
        enterState(State::MaterialPlaced);
    } else {
        blinkPrompt();
        cardMoveBackScrollView();
    }
}

// The placed cards

bool CardReborn::touchBegan(const Touch& touch) {
    if (!offersMaterials()) return false;
    if (reborn_.isUnder(touch.location)) {
        grip_ = Grip::PressingCard;
    } else if (material_.isUnder(touch.location)) {
        grip_ = Grip::PressingMaterial;
    } else {
        // A touch beside both faces is not claimed, and grip_ keeps its value.
        return false;
    }
    lastPoint_ = touch.location;
    grippedCard().face->setColour(colour::pressed);
    return true;
}

void CardReborn::touchMoved(const Touch& touch) {
    if (grip_ == Grip::None) return;
    Node& face = *grippedCard().face;
    if (grip_ == Grip::DraggingCard) return face.setPosition(toLocal(touch.location));

    // The distance is taken from the previous move, not from the start of the touch. A slow slide
    // in short steps therefore remains a press while the finger is on the face.
    const bool pulled = (touch.location - std::exchange(lastPoint_, touch.location)).length() > kTapReach;
    if (!pulled && face.contains(touch.location)) return;
    face.setColour(colour::white);
    // Only the card to be reborn can be dragged. Pulling the material, or sliding off either face,
    // cancels the press, and the release then does nothing.
    grip_ = pulled && grip_ == Grip::PressingCard ? Grip::DraggingCard : Grip::None;
    // The cost is hidden during the drag; dropRebornCard shows it again once the face is back in
    // its slot.
    if (grip_ == Grip::DraggingCard) CardFrontSprite::removeCost(face);
}

void CardReborn::touchEnded(const Touch& touch) {
    if (grip_ == Grip::DraggingCard) {
        dropRebornCard(touch.location);
    } else if (grip_ != Grip::None) {
        // Still a press at release, so it counts as a tap on that card.
        grippedCard().face->setColour(colour::white);
        cardTouchClickCard(grippedCard().card);
    }
    grip_ = Grip::None;
}

void CardReborn::dropRebornCard(Point world) {
    // The strip's area is in the strip's own coordinates, so the point is converted by the strip
    // and not by this screen.
    if (strip_->getCardScrollViewRect().contains(strip_->toLocal(world))) {
        // Goes first for two reasons: the strip leaves materials_ before emptySlots clears it, and
        // the Empty state decides on its notice from the refreshed candidates_.
        showCandidates();
        return emptySlots();
    }
    reborn_.face->run(act::sequence(act::moveTo(0.1f, rebornCentre()),
                                    act::call([](Node& face) { CardFrontSprite::showCost(face); })));
}

void CardReborn::emptySlots() {
    reborn_.clear();
    material_.clear();
    materials_.clear();
    enterState(State::Empty);
}

// The rebirth

void CardReborn::rebornIsPressed() {
    // Without a material the press only blinks the tip for the missing step; during the effect
    // blinkPrompt does nothing.
    if (state_ != State::MaterialPlaced) return blinkPrompt();
    // Gold and cards stay unchanged here; they are updated in updateCardsAfterRebornSuccess.
    CardRebronReqMana::requestStartReborn(reborn_.card->id, material_.card->id);
}

void CardReborn::updateCardsAfterRebornSuccess(int rebornTimes, int life, int attack) {
    // The ids used below come from the two slots, so both must still be filled. This also keeps a
    // repeated call from charging twice, since the state has moved on to Animating.
    if (state_ != State::MaterialPlaced) return;
    enterState(State::Animating);
    strip_->setCardScrollViewTouchEnable(false);

    // The profile is changed before showCandidates, which builds its list from it.
    CardRebornManager::setCardHaveReborn(reborn_.card->id, rebornTimes, life, attack);
    CardRebornManager::removeBeSwallowedCard(material_.card->id);
    showCandidates();
    if (candidates_.empty()) showNotice("Zs_my10jk");
    // price_ was set when the card was placed, so the player pays the price that was on show.
    hero().winGold(-price_);
    gold_->show(hero().gold);

    add(playOnce(kRebirth, [this] { setCardsDataAfterRebornSuccess(); }), kOverlayZ)
        .at(panel_->bounds().at(0.565f, 0.51f));
    // Only the material leaves now. The reborn card stays until the effect ends, because
    // setCardsDataAfterRebornSuccess still needs it.
    material_.clear();
}

void CardReborn::setCardsDataAfterRebornSuccess() {
    playSound("Strengthen_cardUp.mp3");
    // Comes before emptySlots, which clears reborn_ and with it the card to show.
    cardTouchClickCard(reborn_.card);
    emptySlots();
    strip_->setCardScrollViewTouchEnable(true);
}

// Tips and the preview

void CardReborn::enterState(State state) {
    // Set first, since updateOperateTipsShow reads it.
    state_ = state;
    // A blink that ran on would put its tip back as it found it.
    rebornTip_->stopAllActions();
    materialTip_->stopAllActions();
    updateOperateTipsShow();
}

void CardReborn::updateOperateTipsShow() {
    rebornTip_->setVisible(state_ == State::Empty);
    materialTip_->setVisible(state_ == State::CardPlaced);
    if (state_ == State::CardPlaced) showRebornCardInfo();
    // MaterialPlaced and Animating stop here: both tips are hidden, but the figures and the price
    // stay.
    if (state_ != State::Empty) return;

    // Takes away the attack and life figures. The tips, price and notice are children of the
    // screen, not of the panel, and survive.
    panel_->removeAllChildren();
    priceLabel_->setText("0");
    // Hidden before the check below, so a notice from an earlier state goes away unless there are
    // no candidates.
    notice_->setVisible(false);
    if (candidates_.empty()) showNotice("Zs_my10jk");
}

void CardReborn::showRebornCardInfo() {
    const CardProfile& catalogue = CardProfile::share();
    const Card& card = *reborn_.card;
    // A new card with the same list_id supplies the catalogue values from which the reborn card
    // starts.
    const auto fresh = make<Card>(card.list_id);
    const auto addFigure = [this](const char* key, Colour tint, float captionY, float rangeY, std::string range) {
        panel_->add(label(text(key), 16, tint)).anchor(0, 0.5f).atFraction(0.14f, captionY);
        panel_->add(label(std::move(range), 13, tint)).atFraction(0.1f, rangeY);
    };

    panel_->removeAllChildren();
    addFigure(
        "L_atk", kAttackColour, 0.5f, 0.38f,
        rangeAfterRebirth(fresh->atk, card.atk, hero().getEquipeAddAtk(), catalogue.getBronMinATK(card.star, card.born),
                          catalogue.getBronMaxATK(card.star, card.born)));
    addFigure(
        "L_life", kLifeColour, 0.23f, 0.1f,
        rangeAfterRebirth(fresh->hp, card.hp, hero().getEquipeAddHp(), catalogue.getBronMinHP(card.star, card.born),
                          catalogue.getBronMaxHP(card.star, card.born)));
    // Kept as a number for the later charge; the label only holds it as text with commas.
    price_ = catalogue.getBronGold(card.star, card.born);
    priceLabel_->setText(CommaNumber::addCommaToNumber(price_));
}

void CardReborn::showNotice(const char* key) {
    notice_->setText(text(key));
    notice_->setVisible(true);
    // The fade never ends by itself, so without this each new notice would add another loop on top
    // of the old one.
    notice_->stopAllActions();
    notice_->run(act::forever(act::sequence(act::fadeIn(0.3f), act::fadeOut(0.3f))));
}

void CardReborn::blinkPrompt() {
    // With both cards placed or the effect running, there is no step left to point to.
    if (state_ != State::Empty && state_ != State::CardPlaced) return;
    Label& tip = state_ == State::Empty ? *rebornTip_ : *materialTip_;
    // A second blink begun while the tip is hidden could leave it hidden at the end, so a running
    // one is left to finish.
    if (tip.runningActions() == 0) tip.run(act::blink(0.4f, 2));
}

}  // namespace game
