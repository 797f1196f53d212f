/*
 * Runs a card reveal as a chain in which each stage starts the next. An optional explosion deals
 * the backs, each back turns and is swapped for its face, and the last face brings up the card
 * worth sharing and the buttons. A button makes the cards vanish and then hands control to the
 * owner, which either removes the screen or answers with another draw. The ids and the sprites
 * share one index throughout, and clearing the table is what makes a restart possible at any
 * stage.
 */
#include "Classes/cards/reveal/ShowCard.h"

#include <algorithm>

#include "Classes/foundation/ui/CardSprites.h"
#include "Classes/foundation/ui/Flourishes.h"
#include "Classes/hub/tutorial/TutorialDue.h"
#include "engine/core/Files.h"

namespace game {
namespace {

constexpr int kVeilOpacity = 200;
constexpr int kButtonsZ = 3;
constexpr int kCardZ = 10;
constexpr int kPopupZ = 100;
constexpr int kSharePanelTag = 99;
/// Devices with a frame this wide are spared the explosion.
constexpr float kSmallFrameWidth = 960;

constexpr float kButtonScaleStep = 0.02f;
constexpr float kSmallestButtonScale = 0.5f;

constexpr const char* kBackPicture = "cards-pickBG.png";

// Works on a copy, so the sheet, name pattern and timing carry over and just the frame range
// changes: kExplosionEnd is frames 20 to 22 of the explosion's sheet.
constexpr SheetEffect part(SheetEffect effect, int first, int last) {
    effect.first = first;
    effect.last = last;
    return effect;
}
constexpr SheetEffect kExplosion{"card_explode-hd.plist", "card_explode_{}.png", 19, 0.08f};
constexpr SheetEffect kExplosionEnd = part(kExplosion, 20, 22);
constexpr SheetEffect kTurnAway{"DrawCard_Flop.plist", "{}.png", 10, 0.06f};
constexpr SheetEffect kTurnToFront = part(kTurnAway, 11, 22);
constexpr SheetEffect kVanish{"DrawCard_ation.plist", "Card_end_{}.png", 17, 0.08f};

/// Where the cards lie: one, three or five of them, as many as the draw fills.
std::vector<Point> placesFor(std::size_t drawn) {
    const Point centre = visible().centre();
    // There are never more places than ids: 1 or 2 cards give one place, 3 or 4 give three, 5 or
    // more give five. Indexing the ids by a place's index therefore stays in range.
    if (drawn < 3) return {centre};
    if (drawn == 3) return {centre, {235, 320}, {901, 320}};
    const Size back = pictureSize(kBackPicture);
    const float dx = back.width + 0.8f * unit().width;
    const float dy = 0.7f * back.height;
    std::vector<Point> places{centre, centre + Point(-dx, -dy), centre + Point(dx, -dy)};
    if (drawn >= 5) places.insert(places.end(), {centre + Point(-dx, dy), centre + Point(dx, dy)});
    return places;
}

/// The first five-star card, or else the last four-star card.
Card* cardWorthSharing(const std::vector<std::string>& ids) {
    Card* best = nullptr;
    for (const std::string& id : ids) {
        Card* card = hero().findCard(id);
        if (!card || card->isExperienceCard()) continue;
        if (card->star == 5) return card;
        // The search goes on, as a five-star card may follow. Stars 4, 3, 4 give the last card; 4,
        // 5, 5 give the second.
        if (card->star == 4) best = card;
    }
    return best;
}

}  // namespace

ShowCard::ShowCard() { add(veil(kVeilOpacity)); }

void ShowCard::initWithDelegate(ShowCardDelegate* owner, const std::vector<std::string>& ids) {
    owner_ = weakOwner(owner);
    shownewCard(ids, true);
}

void ShowCard::shownewCard(const std::vector<std::string>& ids, bool explode) {
    // An empty draw ends the reveal at once, through the same path as the back button.
    if (ids.empty()) return backFromShowCard();
    // A second draw can be answered while the first is still being revealed.
    clearTable();
    ids_ = ids;
    // Needed for each draw, because buyAnotherCard stops listening.
    listenForTouches(Menu::kPriority);
    if (explode && director().frameSize().width != kSmallFrameWidth) {
        DrawCardAnimation();
    } else {
        addCardSpr();
    }
}

void ShowCard::clearTable() {
    // Also cancels the delayed step that would bring up the popup and the buttons for the old
    // cards.
    stopAllActions();
    dismiss(buttons_);
    for (const Ptr<Sprite>& card : std::exchange(cards_, {})) card->removeFromParent();
}

// Turning the cards over

void ShowCard::DrawCardAnimation() {
    playSound("CardsExploding.wav");
    // The explosion is split so that the cards are dealt when its first part ends, while the last
    // frames play over them.
    const auto deal = [this] {
        addCardSpr();
        add(playOnce(kExplosionEnd)).at(windowSize().centre());
    };
    add(playOnce(kExplosion, deal)).at(windowSize().centre());
}

void ShowCard::addCardSpr() {
    // Two explosions can overlap when a second draw is answered early, and both then deal.
    // Clearing here keeps the later deal from adding to the earlier one.
    clearTable();
    for (const Point place : placesFor(ids_.size())) {
        // Taken before the sprite is appended, so it is the new card's own index. The callback
        // captures the index, not a reference to the slot, which could move as the vector grows.
        const std::size_t index = cards_.size();
        const auto startTurning = [](Node& back) {
            playSound("CardsRotate.wav");
            back.add(playOnce(kTurnAway)).centred();
        };
        add(cards_.emplace_back(sprite(kBackPicture)), kCardZ)
            .at(place)
            .opacity(0)
            .run(act::sequence(act::fadeIn(0.8f), act::call(startTurning), act::flip(0.66f, 0, 90),
                               act::call([this, index] { changeCardToFront(index); })));
    }
}

// Called when the back has turned by 90 degrees and stands edge-on, so the swap is not seen. If
// the profile no longer holds the card, the back stays and finishes the turn itself.
void ShowCard::changeCardToFront(std::size_t index) {
    Ptr<Sprite>& shown = cards_[index];
    if (const Card* card = hero().findCard(ids_[index])) {
        // The local pointer keeps the back alive after its removal, so its position can still be
        // read.
        const Ptr<Sprite> back = std::exchange(shown, newSprite(*card));
        back->removeFromParent();
        add(shown, kCardZ).at(back->position());
    }
    // Starting at 270 and turning 90 more ends at 360, facing the player.
    shown->setFlip(270);
    shown->run(act::flip(0.72f, 270, 90));

    Callback finish;
    // The cards turn in step, so the last one alone triggers what follows.
    if (index + 1 == cards_.size()) {
        finish = [this] {
            run(act::sequence(act::delay(0.5f), act::call([this] {
                                  showCardInfoAddWeiBo();
                                  addMenuItem();
                              })));
        };
    }
    shown->add(playOnce(kTurnToFront, std::move(finish)), 1).centred();
}

Ptr<Sprite> ShowCard::newSprite(const Card& card) {
    auto face = getFrontSprite(card, CostBadge::Hidden, Face::Medium, 1.2f);
    // In the tutorial's first draw a three-star card glows too; otherwise it takes four stars.
    const int glowsFrom = tutorial::isFirstDrawDue() ? 3 : 4;
    if (card.isExperienceCard() || card.star < glowsFrom) return face;

    const auto glow = sprite("Ccard-lightbg.png");
    if (glow->hasPicture()) glow->setScale(face->width() / glow->width(), face->height() / glow->height());
    glow_ = face->add(glow).centred().run(
        act::forever(act::sequence(act::fadeTo(0.5f, 120), act::delay(0.2f), act::fadeTo(0.5f, 0))));
    return face;
}

// Looking at a card, and sharing the best

bool ShowCard::touchBegan(const Touch& touch) {
    touched_.reset();
    for (std::size_t index = 0; index < cards_.size() && !touched_; ++index) {
        if (cards_[index]->contains(touch.location)) touched_ = index;
    }
    // Accepts the touch even when it hits no card.
    return true;
}

void ShowCard::touchEnded(const Touch&) {
    // Cards can be opened just while the buttons stand, that is, after the reveal and before the
    // vanishing. The range check covers a draw that changed during the touch.
    if (!buttons_ || !touched_ || *touched_ >= ids_.size()) return;
    if (Card* card = hero().findCard(ids_[*touched_])) addCardInfo(*card);
}

void ShowCard::showCardInfoAddWeiBo() {
    Card* best = cardWorthSharing(ids_);
    if (!best) return;
    // Set before the popup is made, because addCardInfo reads it to decide whether a snapshot is
    // wanted.
    pendingShare_ = best->star == 5 ? SHARETYPE::FiveStarCard : SHARETYPE::FourStarCard;
    addCardInfo(*best);
}

void ShowCard::addCardInfo(Card& card) {
    popup_ = add(CardInfo::create(), kPopupZ);
    popup_->wantSnapshot = pendingShare_.has_value();
    popup_->initWithCard(&card, this);
}

void ShowCard::removeCardInfoLayer() {
    director().resume();
    dismiss(popup_);
    // Emptied as it is read, so the offer comes once. A card opened by touch has none pending and
    // closes without a share panel.
    const auto type = std::exchange(pendingShare_, std::nullopt);
    if (!type) return;
    const auto panel = WeiBoShareView::WeiBoViewShare();
    if (panel->initWeiBoShareView(this, *type, {.picturePath = files::writablePath() + "cardPic.png"})) {
        sharePanel_ = add(panel, kCardZ, kSharePanelTag);
    }
}

void ShowCard::RemoveWeiBoViewLayer() { dismiss(sharePanel_); }

// Drawing again, or going back

/// Where a button's centre stands, and how far it reaches at a scale.
Rect ShowCard::buttonArea(float side, float scale) const {
    // The centres lie 0.6 of a width to either side. A button 200 wide is centred 120 from the
    // middle, which leaves 40 between the two; the gap shrinks with the scale.
    const Size size = pictureSize("levelup-BN.png") * scale;
    const Point centre{visible().centre().x + side * 0.6f * size.width, 0.3f * visible().centre().y};
    return {centre - Point(size.width / 2, size.height / 2), size};
}

/// Full size, unless that reaches under the two lower cards of a five-card draw: then just small enough to clear them.
float ShowCard::buttonScale() const {
    const auto clear = [this](float scale) {
        return std::ranges::none_of(cards_, [&](const Ptr<Sprite>& card) {
            return card->bounds().intersects(buttonArea(-1, scale)) || card->bounds().intersects(buttonArea(1, scale));
        });
    };
    // Goes 1, 0.98, 0.96 and so on, and stops near 0.5 even if a button still overlaps a card.
    float scale = 1;
    while (scale > kSmallestButtonScale && !clear(scale)) scale -= kButtonScaleStep;
    return scale;
}

void ShowCard::addMenuItem() {
    Menu& menu = addMenu(*this, kButtonsZ, Menu::kPriority - 1);
    buttons_ = &menu;
    const float scale = buttonScale();
    const auto addButton = [&](float side, const char* captionKey, FontSize size, void (ShowCard::*next)()) {
        const auto item = silentButton("levelup-BN.png", [this, next] { CardsDisappear(next); });
        addCaption(*item, boldLabel(text(captionKey), size, colour::black));
        menu.add(item).scale(scale).at(buttonArea(side, scale).centre());
    };
    addButton(-1, "Msg_jxgm", 20, &ShowCard::buyAnotherCard);
    addButton(1, "L_back", 24, &ShowCard::backFromShowCard);
}

void ShowCard::CardsDisappear(void (ShowCard::*next)()) {
    // Goes first, so that a second press cannot start another exit during the animation. It also
    // ends the opening of cards by touch.
    dismiss(buttons_);
    dismiss(glow_);
    for (const Ptr<Sprite>& card : cards_) {
        playSound("CardsDispear.wav");
        Callback then;
        // Just the last card carries `next`, so it runs once. This relies on the table holding at
        // least one card.
        if (&card == &cards_.back()) then = [this, next] { (this->*next)(); };
        card->add(playOnce(kVanish, std::move(then)), 1).centred();
        card->setCascadeOpacity(true);
        // Equals 17 times 0.08, the figures of kVanish, so the fade lasts as long as the effect.
        card->run(act::fadeOut(1.36f));
    }
}

void ShowCard::backFromShowCard() {
    // Three sheets cover all the effects, since the partial ones share them.
    for (const SheetEffect& effect : {kExplosion, kTurnAway, kVanish}) unloadSheet(effect.sheet);
    purgeTextures();
    stopListening();
    // Stays last, because the owner may remove this screen in the call.
    if (owner_) owner_->removeShowCard();
}

// Leaves the effect sheets loaded for the next draw, which the owner delivers through shownewCard.
void ShowCard::buyAnotherCard() {
    clearTable();
    stopListening();
    if (owner_) owner_->BuyAnotherOne();
}

}  // namespace game
