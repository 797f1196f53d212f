/*
 * Builds the panel with the player's head, gold and stamina, and keeps its numbers current. Gold
 * is redrawn when refreshGold is called, while stamina is read from the hero ten times a second by
 * a job on the shared scheduler. The same job drives the countdown, and ends itself and removes
 * the countdown box once stamina is full. The job holds a plain pointer to this layer, so cleanup
 * has to cancel it.
 */
#include "Classes/hub/home/TopInfoBar.h"

#include "Classes/foundation/model/Hero.h"
#include "Classes/foundation/net/GlobalSchedule.h"
#include "Classes/foundation/ui/CommaNumber.h"
#include "engine/actions/Actions.h"

namespace game {
namespace {

constexpr int kFullStamina = 150;
// Levels 1 and 2 are locked. The level is tested when the bar is built, and nothing here enables
// the buttons again, so the unlocking shows in the next bar.
constexpr int kUnlockLevel = 3;
constexpr float kTickSeconds = 0.1f;
constexpr float kBoxMargin = 8;
constexpr float kRowHeight = 0.42f;  // Of the panel.

}  // namespace

TopInfoBar::TopInfoBar(Presses presses) {
    addHead(std::move(presses.head));

    const Point top = visible().at(0.5f, 1);
    const auto panel = sprite("CMbn_BG.png");
    // The panel hangs by its top edge and starts one panel height above the screen, from where it
    // slides into view in 0.3 seconds.
    add(panel).anchor(0.5f, 1).at(top.x, top.y + panel->height()).run(act::moveTo(0.3f, top));
    addGold(*panel);
    addStamina(*panel);

    Menu& menu = addMenu(*panel, 10);
    staminaButton_ = menu.add(silentButton("CMbn_buy.png", std::move(presses.buyStamina))).atFraction(0.9f, kRowHeight);
    menu.add(silentButton("CMbn_buy.png", std::move(presses.buyGold))).atFraction(0.43f, kRowHeight);
    // Has to follow addHead and the creation of the stamina button, since it uses both weak
    // references without a test.
    if (hero().level < kUnlockLevel) lockForTutorial();

    // Comes after addStamina because the first refreshTime writes to the stamina label at once.
    addCountdown(*panel);
}

void TopInfoBar::addHead(Callback tapped) {
    const Hero& player = hero();
    headButton_ = addMenu(*this).add(button("headbg.png", std::move(tapped))).anchor(0, 1).at(visible().at(0, 1));
    MenuItem& head = *headButton_;
    head.add(sprite(player.headPicName)).atFraction(0.23f, 0.65f).scale(0.67f);
    head.add(fitted(boldLabel(player.nickname, 14, colour::brown), head.width() * 0.51f))
        .anchor(0, 0.5f)
        .atFraction(0.45f, 0.82f);
    head.add(boldLabel(std::to_string(player.level), 16)).atFraction(0.42f, 0.34f);
    head.add(boldLabel(format("VIP {}", player.vipLevel), 13, colour::darkYellow)).atFraction(0.22f, 0.2f);
}

void TopInfoBar::addGold(Node& panel) {
    Node& box = *panel.add(sprite("gold_bg.png")).atFraction(0.19f, kRowHeight);
    goldLabel_ =
        box.add(boldLabel("", 21, colour::darkYellow)).anchor(1, 0.5f).at(box.width() - kBoxMargin, box.height() / 2);
    refreshGold();
}

void TopInfoBar::addStamina(Node& panel) {
    Node& box = *panel.add(sprite("vigor_bg.png")).atFraction(0.7f, kRowHeight);
    // The limit is written out as text, so it has to change together with kFullStamina.
    const Node& limit =
        *box.add(boldLabel("/150", 14, colour::brown)).anchor(1, 0.5f).at(box.width() - kBoxMargin, box.height() / 2);
    // The amount ends where the limit begins and grows to the left, so the two read as one figure
    // at any number of digits.
    staminaLabel_ = box.add(boldLabel("", 21, colour::lightBlue)).anchor(1, 0.5f).at(limit.bounds().left(), limit.y());
}

void TopInfoBar::addCountdown(Node& panel) {
    countdownBox_ = panel.add(sprite("vigor_TIME.png")).anchor(0.5f, 1).atFraction(0.64f, 0);
    countdownLabel_ = countdownBox_->add(label("", 18)).centred();
    // Scheduled before the direct call below, because with full stamina that call cancels the job
    // again. The direct call fills the labels without waiting for the first tick.
    GlobalSchedule::share().scheduler().schedule(this, &TopInfoBar::refreshTime, kTickSeconds,
                                                 [this](float) { refreshTime(); });
    refreshTime();
}

void TopInfoBar::refreshGold() { goldLabel_->setText(CommaNumber::addCommaToNumber(hero().gold)); }

void TopInfoBar::lockForTutorial() {
    headButton_->setEnabled(false);
    staminaButton_->setEnabled(false);
}

void TopInfoBar::refreshTime() {
    const Hero& player = hero();
    // Extra stamina counts in the figure but not towards the full mark: 140 plus 20 reads 160/150
    // and the countdown goes on.
    staminaLabel_->setText(std::to_string(player.stamina + player.extraStamina));
    if (player.stamina >= kFullStamina) {
        // The job has to end with the box: the countdown label goes with it, and a later tick in
        // the other branch would write to a label that is gone.
        stopCountdown();
        dismiss(countdownBox_);
    } else {
        countdownLabel_->setText(minutesSeconds(GlobalSchedule::share().staminaCountdown));
    }
}

void TopInfoBar::stopCountdown() { GlobalSchedule::share().scheduler().unschedule(this, &TopInfoBar::refreshTime); }

// The job may already have been cancelled by full stamina, so cancelling can happen twice.
void TopInfoBar::onCleanup() { stopCountdown(); }

}  // namespace game
