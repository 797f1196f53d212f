/*
 * Builds the battle's controls on the controller's board, keeps their numbers in step with the
 * battle, and hands button taps on to the controller. initUI has to run first, since the other
 * methods use the labels, buttons and guide it creates. The battle itself is only read: a caller
 * changes it and then asks for the matching label to be refreshed. Whether a button works depends
 * on three things together: takesInput_, which setCardStartTouch and setTouch switch, the guide,
 * and the flags of a quick battle.
 */
#include "Classes/battle/hud/ShowFightingUI.h"

#include "Classes/battle/effects/Particle.h"
#include "Classes/battle/hud/CardVisibleConfing.h"
#include "Classes/battle/rules/Battle.h"
#include "Classes/battle/scene/GameLayer.h"
#include "Classes/foundation/app/RecordVideo.h"
#include "Classes/foundation/model/Enemy.h"
#include "Classes/foundation/net/ServerList.h"
#include "Classes/hub/HubCodes.h"

namespace game {
namespace {

constexpr int kSnow = 1;
constexpr int kRain = 2;
constexpr int kLastStageWithoutSpeed = 2;
constexpr int kTouchPriority = -1;
constexpr float kSecondsPerBudgetStep = 0.02f;
constexpr Colour kGraveyardGrey{189, 189, 189};

/// Heights on the board, as fractions of it.
struct PanelLayout {
    float portrait;
    float name;
    float life;
    float budget;
    float barFoot;
    float graveyard;
    float glow;
    int glowTag;
};
// On a board 768 high, the player's life label stands at 0.213 * 768, about 164, and the
// opponent's at 0.78 * 768, about 599.
constexpr PanelLayout kPlayerPanel{0.12f, 0.022f, 0.213f, 0.287f, 0.251f, 0.341f, 0.301f, 4331};
constexpr PanelLayout kOpponentPanel{0.89f, 0.98f, 0.78f, 0.711f, 0.54f, 0.89f, 0.845f, 4330};

/// The caption stands to the right of the button's icon.
Placed<MenuItem> addButton(Menu& menu, std::string_view art, Ptr<Label> caption, Point captionAt, Callback tapped) {
    const auto pressed = [tapped = std::move(tapped)] {
        playButtonSound();
        tapped();
    };
    // The art name gives both pictures: "auto" stands for battle-auto.png and battle-auto-off.png,
    // so a new button needs the pair.
    const auto item = twoPictureButton(format("battle-{}.png", art), format("battle-{}-off.png", art), pressed);
    item->add(fitted(std::move(caption), 0.66f * item->width()), 1).atFraction(captionAt.x, captionAt.y);
    return menu.add(item);
}

// An opponent whose picture cannot be shown gets boss1.png instead. The player's own portrait has
// no such fallback.
Ptr<Sprite> portraitOf(SideId side) {
    if (side == SideId::Player) return sprite(hero().headPicName);
    const auto picture = sprite(enemy().picture);
    return picture->hasPicture() ? picture : sprite("boss1.png");
}

}  // namespace

// cards_ is built from battle_, and members are initialised in the order of their declaration, so
// the header must keep battle_ above cards_.
ShowFightingUI::ShowFightingUI(GameLayer& controller, Node& board)
    : controller_(controller), battle_(controller.battle()), board_(board), cards_(battle_, board) {}

// Building

void ShowFightingUI::initUI(int sceneProfile) {
    if (sceneProfile == kSnow) Particle::share().SnowParticle();
    if (sceneProfile == kRain) Particle::share().RainParticle();

    // The buttons come before the panels, because addPanel puts the portraits into the menu made
    // here. UpdateBlood comes after both panels, because it writes to their bars and labels.
    addButtons();
    if (ServerList::share().code && !controller_.isScripted()) recorder_ = add(RecordVideo::shareRecordVideo(), 100);
    roundLabel_ = board_.add(boldLabel("", exactly(24)), 1).atFraction(0.1f, 0.495f);
    RefreshRoundNum();
    addPanel(SideId::Opponent);
    addPanel(SideId::Player);
    UpdateBlood();
    showBudgetSparkle(true);

    // The guide points at fractions of the board. Moved a little, its drag starts on the first card, not between two.
    guide_ = add(make<BattleGuide>([this] { controller_.initBtnOPen(); }), 10).at(board_.bounds().at(-0.025f, 0.02f));
    // setBtnOpen asks the guide whether it holds the buttons, so nothing may switch them before
    // the guide exists.
    guide_->start(controller_.isScripted());
}

void ShowFightingUI::addButtons() {
    Menu& menu = addMenu(board_, 2);
    menu_ = &menu;
    autoButton_ = addButton(menu, "auto", boldLabel(text("L_zdzd"), 18), {0.64, 0.43}, [this] {
                      controller_.GoAutoBtn();
                  }).atFraction(0.93f, 0.77f);
    endButton_ = addButton(menu, "endT", boldLabel(text("L_kszd"), 20), {0.63, 0.54}, [this] {
                     controller_.Gobattle_endBtn();
                 }).atFraction(0.915f, 0.62f);
    // Skip and Speed are long words in some languages, so their buttons are wider and grow to the left, ending where
    // Auto does.
    const float rightEdge = autoButton_->bounds().right();
    skipButton_ =
        addButton(menu, "skip", boldLabel(text("L_szsj"), 18), {0.63, 0.45}, [this] { controller_.GoskipBtn(); })
            .anchor(1, 0.5f)
            .at(rightEdge, menu.size().at(0.93f, 0.48f).y);

    const float speedY = menu.size().at(0.93f, byFrame(0.98f, 1.05f)).y;
    MenuItem& speed =
        *addButton(menu, "speed", boldLabel(text("L_speed"), {18, 16}), {0.62, 0.5}, [this] { addSpeedBnt(); })
             .anchor(1, 0.5f)
             .at(rightEdge, speedY);
    // The caption has to match the initial value of speed_, which is 1.
    speedLabel_ = speed.add(boldLabel("X1", 16, colour::darkYellow), 1).atFraction(0.173f, 0.492f);
    // Decided once, here: the button works from a taskNum of 3 on. setBtnOpen does not touch it
    // later.
    speed.setEnabled(hero().taskNum > kLastStageWithoutSpeed);
}

// The portrait sprite is also stored in the hero's or the enemy's model, so it can be reached
// without going through this class.
void ShowFightingUI::addPanel(SideId side) {
    constexpr float kColumn = 0.051f;
    const bool own = side == SideId::Player;
    const PanelLayout& rows = own ? kPlayerPanel : kOpponentPanel;

    MenuItem& frame =
        *menu_->add(button("userhimg-BN.png", [this, side] { showHeroInfo(side); })).atFraction(kColumn, rows.portrait);
    (own ? hero().portrait : enemy().portrait) = frame.add(portraitOf(side), 1).centred().scale(0.64f);
    board_.add(fitted(boldLabel(own ? hero().nickname : enemy().name, 10), 0.094f * board_.width()), 1)
        .atFraction(kColumn, rows.name);

    Panel& shown = panel(side);
    // The life at this moment counts as a full bar, so the panels must be built before any damage
    // is done.
    shown.startingLife = battle_.side(side).life;
    // Against the world boss the opponent's label keeps these question marks, because UpdateBlood
    // passes it over.
    shown.life = board_.add(boldLabel("???", exactly(20)), 1).atFraction(kColumn, rows.life);
    shown.budget = board_.add(boldLabel(std::to_string(battle_.side(side).budget), exactly(24)), 1)
                       .atFraction(0.06f, rows.budget)
                       .visible(!battle_.worldBoss);
    shown.bar = board_.add(make<ProgressBar>(downloadPath("battle-HPBAR.png"), ProgressBar::From::Bottom), 2)
                    .anchor(0.5f, 0)
                    .atFraction(0.023f, rows.barFoot);
    shown.graveyard = board_.add(boldLabel("0", exactly(25), kGraveyardGrey), 1).atFraction(0.844f, rows.graveyard);
    Particle::share().MudiParticle(board_.size().at(0.904f, rows.glow), rows.glowTag);
}

// Numbers

void ShowFightingUI::ReCostValue(SideId side, int oldBudget) {
    if (battle_.quick) return;
    Label& label = *panel(side).budget;
    const int change = battle_.side(side).budget - oldBudget;
    // A count still running would go on writing its own numbers into the same label.
    label.stopAllActions();
    // From 3 to 8 the count takes 5 * 0.02 = 0.1 seconds. Halfway, 2.5 is cut to 2 and the label
    // shows 5. A falling budget works the same way, with a negative change.
    label.run(act::tween(kSecondsPerBudgetStep * std::abs(change), [oldBudget, change](Node& node, float progress) {
        static_cast<Label&>(node).setText(std::to_string(oldBudget + static_cast<int>(progress * change)));
    }));
}

void ShowFightingUI::RefreshRoundNum() { roundLabel_->setText(std::to_string(battle_.round)); }

void ShowFightingUI::RefreshDeathNum(SideId side) {
    panel(side).graveyard->setText(std::to_string(battle_.side(side).graveyard.size()));
}

void ShowFightingUI::UpdateBlood() {
    for (const SideId side : {SideId::Player, SideId::Opponent}) {
        if (side == SideId::Opponent && battle_.worldBoss) continue;
        Panel& shown = panel(side);
        const int life = battle_.side(side).life;
        // The float factor comes first, so the division keeps its fraction: 15 of 40 gives 37.5.
        // The max avoids dividing by zero when a side started with no life.
        shown.bar->setPercent(100.f * life / std::max(shown.startingLife, 1));
        shown.life->setText(std::to_string(life));
    }
}

// The sprite starts empty, gets its pictures from the animation and removes itself at the end, so
// nobody has to keep it.
void ShowFightingUI::roundAin() {
    if (isFast()) return;
    board_.add(make<Sprite>(), 10)
        .centred()
        .run(act::sequence(act::animate(frames("round_{}.png", 0, 9), 0.05f), act::removeSelf()));
}

void ShowFightingUI::showBudgetSparkle(bool shown) {
    // Against the world boss the budget labels are hidden, so the sparkle must stay hidden too,
    // whatever the caller asks.
    Particle::share().setsystemVisible(shown && !battle_.worldBoss, board_, SideId::Player);
}

// Buttons

bool ShowFightingUI::isFast() const { return battle_.quick || battle_.quickRequested; }

void ShowFightingUI::setCardStartTouch() {
    if (battle_.over) return;
    takesInput_ = true;
    // A scripted battle gets no touch listener from here, though takesInput_ still lets its
    // buttons work.
    if (!controller_.isScripted()) listenForTouches(kTouchPriority);
    // This keeps auto and end-turn off, but it may already switch the skip button on, which does
    // not depend on the argument. takesInput_ must therefore be set before the call.
    setBtnOpen(false);
}

void ShowFightingUI::setTouch() {
    // Cleared first, so that the setBtnOpen call below turns off the skip button as well.
    takesInput_ = false;
    stopListening();
    setBtnOpen(false);
    removeCardPlayAtion();
    // The portraits and the speed button are not covered by setBtnOpen, so the whole menu is
    // switched off.
    menu_->setTouchEnabled(false);
    dismiss(recorder_);
    guide_->setVisible(false);
}

void ShowFightingUI::setBtnOpen(bool open) {
    const bool usable = takesInput_ && !guide_->holdsButtons() && !isFast();
    autoButton_->setEnabled(usable && open);
    endButton_->setEnabled(usable && open);
    skipButton_->setEnabled(usable && controller_.isskipItemBtnOK());
}

// Unlike setBtnOpen it does not ask the guide, so the end-turn button can be opened while the
// guide holds the others.
void ShowFightingUI::setbattle_end(bool open) { endButton_->setEnabled(takesInput_ && open && !isFast()); }

void ShowFightingUI::addCardPlayAtion() {
    if (isFast()) return;
    // markPlayable also draws the frames, so it must stay on the left of the &&. Behind the field
    // check, a full field would skip it.
    const bool canPlay = cards_.markPlayable(mayTakeCards()) && !battle_.player.fieldIsFull();
    if (canPlay || !endButton_->isEnabled()) return;
    // removeCardPlayAtion takes the hint away but does not bring the sparkle back; that needs a
    // call of showBudgetSparkle(true).
    showBudgetSparkle(false);
    BtnTipsAtion();
}

void ShowFightingUI::removeCardPlayAtion() {
    dismiss(endHint_);
    for (Card* card : battle_.player.hand) BoardCards::unmark(*card);
}

void ShowFightingUI::BtnTipsAtion() {
    // addCardPlayAtion runs again whenever a card is picked up or put back, and must not stack a
    // second light on the button.
    if (endHint_) return;
    loadSheet("BtnTipsAtion.plist");
    endHint_ = endButton_->add(make<Sprite>(), 2)
                   .centred()
                   .scale(byFrame(1, 0.82f))
                   .run(act::forever(act::animate(frames("battle-end-light000{}.png", 1, 8), 0.1f)));
}

void ShowFightingUI::addSpeedBnt() {
    // Players with a VIP level switch between 1 and 2. For the others the speed stays as it is,
    // and a tip is shown for about half a second.
    if (hero().vipLevel > 0) {
        speed_ = speed_ == 1 ? 2 : 1;
        GameLayer::setAddSpeed(speed_);
        return speedLabel_->setText(format("X{:.0f}", speed_));
    }
    Sprite& tip = *board_.add(sprite("text-bg1.png"), 19).centred();
    tip.add(boxed(boldLabel(text("L_speed_tips"), exactly(25), colour::ink), {398, 185}, Align::Centre,
                  VerticalAlign::Centre))
        .centred();
    // Without this only the plate would fade, and its text would stand at full strength until the
    // tip is removed.
    tip.setCascadeOpacity(true);
    tip.run(act::sequence(act::fadeIn(0.1f), act::delay(0.3f), act::fadeOut(0.1f), act::removeSelf()));
}

}  // namespace game
