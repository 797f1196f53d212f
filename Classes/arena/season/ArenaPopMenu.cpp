/*
 * Offers the ways to pay for a run, then turns into a short countdown with two horns to use. The
 * pay buttons and horns send their requests through the player with requestInPopMenu(), so the
 * reply can find its way back to this pop-up. Once a run is paid for and no horn is active, the
 * player calls initCountdownMenu(); at zero the arena screen starts the search and closes the
 * pop-up. Using a horn pauses the countdown, and the player resumes it.
 */
#include "Classes/arena/season/ArenaPopMenu.h"

#include "Classes/arena/season/ArenaLayer.h"

namespace game {
namespace {

// The kinds of price in the profile's arena tickets
constexpr int kGoldPrice = 1;
constexpr int kGemPrice = 2;
/// What a run costs in a tier that the tickets do not price.
constexpr int kDefaultGold = 5000;
constexpr int kDefaultGems = 10;

Weak<ArenaPopMenu> published;

void setCostLabel(MenuItem& button, int price, Colour tint) {
    button.add(label(std::to_string(price), 16, tint), 1).anchor(1, 0.5f).atFraction(0.6f, 0.5f);
    button.add(fitted(boldLabel(text("P_jc"), {16, 12}, colour::black), 0.22f * button.width()), 1)
        .atFraction(0.8f, 0.5f);
}

}  // namespace

Ptr<ArenaPopMenu> ArenaPopMenu::create(MatchArenaPlayer& player, PayState payState, DifficultyType tier) {
    auto popup = make<ArenaPopMenu>(player);
    published = popup;
    popup->theWayOfPay(payState, tier);
    return popup;
}

// Null once the pop-up has left its parent, so a late reply does not act on a closed one.
ArenaPopMenu* ArenaPopMenu::shareArenaPopMenu() { return published && published->parent() ? published.get() : nullptr; }

ArenaPopMenu::ArenaPopMenu(MatchArenaPlayer& player) : Popup(170, Menu::kPriority, 2), player_(&player) {
    upper_ = add(sprite("Spvp-Fbg-U.png"), 1).at(visible().at(0.5f, 0.6f));
    upper_->add(boldLabel(text("P_ksxdjd"), 23, colour::lightBlue)).atFraction(0.5f, 0.6f);
    menu_ = &addMenu(*upper_);
    menu_->add(button("main-HUO-closeBN.png", [this] { resumeArenaPopMenu(); })).atFraction(0.852f, 0.82f);
}

// Paying

void ArenaPopMenu::theWayOfPay(PayState payState, DifficultyType tier) {
    using enum PayState;
    // A free entry has one centred button and no price, so the tickets are not read.
    if (payState == Free) {
        MenuItem& free = addPayButton(ArenaRequest::EnterFree, 0.5f);
        free.add(fitted(boldLabel(text("P_mrmf"), 16, colour::darkYellow), 0.52f * free.width()), 1)
            .atFraction(0.37f, 0.5f);
        return;
    }
    const bool priced = tier >= DifficultyType::Commoner && tier <= DifficultyType::King;
    const auto price = [tier, priced](int kind) {
        if (!priced) return kind == kGoldPrice ? kDefaultGold : kDefaultGems;
        // Tickets number the tiers from 1, the enum from 0: Commoner reads entry 1 and King entry
        // 5.
        return hero().getArenaTickets(static_cast<int>(tier) + 1, kind);
    };

    MenuItem& gold = addPayButton(ArenaRequest::EnterForGold, 0.32f);
    gold.add(sprite("store-coins.png"), 1).atFraction(0.1f, 0.5f);
    setCostLabel(gold, price(kGoldPrice), colour::darkYellow);
    // When only gems are accepted the gold button stays in view with its price but cannot be
    // pressed.
    gold.setEnabled(payState != HalfGems && payState != Gems);

    MenuItem& gems = addPayButton(ArenaRequest::EnterForGems, 0.67f);
    gems.add(sprite("store-gem.png"), 1).at(25, gems.height() / 2);
    // The half price is a whole-number division: the default 10 becomes 5, and 15 would become 7.
    // It is for display; the request carries no price.
    const bool halved = payState == GoldOrHalfGems || payState == HalfGems;
    setCostLabel(gems, halved ? price(kGemPrice) / 2 : price(kGemPrice), colour::purple);
}

// Each button is remembered in payButtons_, so that the countdown can switch off whichever were
// made, the single free one or the gold and gem pair.
MenuItem& ArenaPopMenu::addPayButton(ArenaRequest entry, float x) {
    const auto item = button(
        "Spvp-bn02.png", [this, entry] { player_->requestInPopMenu(entry); }, "Spvp-bn02-off.png");
    item->setPressed(tinted("Spvp-bn02-off.png"));
    payButtons_.emplace_back(item);
    return *menu_->add(item).atFraction(x, 0.2f);
}

// The countdown

void ArenaPopMenu::initCountdownMenu() {
    // The run is already paid for, so the buttons must not send a second entry request while the
    // countdown is shown.
    for (const Weak<MenuItem>& item : payButtons_) item->setEnabled(false);

    Sprite& lower = *add(sprite("Spvp-Fbg-D.png")).at(upper_->x(), upper_->y() - 0.1f * visible().height());
    lower.add(boxed(boldLabel(text("P_rcdjs"), 16, colour::brown), {0.33f * lower.width(), 0}))
        .atFraction(0.22f, 0.86f);
    countdownLabel_ = lower.add(boldLabel(std::to_string(countdown_), 86, colour::lightBlue)).atFraction(0.23f, 0.52f);
    Menu& menu = addMenu(lower);
    addHorn(kHeroicHorn, menu, 0.54f);
    addHorn(kKingHorn, menu, 0.82f);
    shelf_.show(player_->state());

    // The lower panel slides out from behind the upper one until its top meets the upper's bottom
    // edge. The count starts after the slide, so the 0.1 seconds are not taken from it.
    const Point beneath{upper_->x(), upper_->bounds().bottom() - lower.height() / 2};
    lower.run(
        act::sequence(act::moveTo(0.1f, beneath), act::call([this] { schedule(&ArenaPopMenu::beginCountDown, 1); })));
}

void ArenaPopMenu::addHorn(const Supply& horn, Menu& menu, float x) {
    Node& panel = *menu.parent();
    const auto slot = shelf_.add(horn, panel, menu, [this, type = horn.use] {
        // The countdown must stand still while the server answers, or it could close the pop-up
        // and start the search without the horn. It goes on when the horn sounds or the player
        // declines to buy one.
        pauseCountDown();
        player_->requestInPopMenu(type);
    });
    slot.icon->setPosition(panel.size().at(x, 0.76f));
    Placed(slot.count.get()).anchor(0.5f, 1).at(slot.icon->x(), slot.icon->bounds().bottom() - 0.1f * panel.height());
    Placed(slot.button.get()).anchor(0.5f, 1).at(slot.count->bounds().at(0.5f, 0));
}

// Starting at 3, the ticks show 2, 1 and 0, and the third one starts the search. That call removes
// this pop-up, so nothing of it is used afterwards.
void ArenaPopMenu::beginCountDown() {
    countdownLabel_->setText(std::to_string(--countdown_));
    if (countdown_ > 0) return;
    unschedule(&ArenaPopMenu::beginCountDown);
    if (ArenaLayer* arena = ArenaLayer::shareArenaLayer()) arena->startFindingEnemyPlayer();
}

}  // namespace game
