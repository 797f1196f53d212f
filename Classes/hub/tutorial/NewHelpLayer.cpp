#include "Classes/hub/tutorial/NewHelpLayer.h"

#include <algorithm>
#include <array>
#include <optional>

#include "Classes/foundation/model/Hero.h"
#include "Classes/foundation/ui/MessageBox.h"
#include "Classes/hub/bar/SceneFrameViewLayer.h"
#include "Classes/hub/tutorial/StepNeeds.h"
#include "Classes/hub/tutorial/TutorialDue.h"

namespace game {
namespace {

using namespace tutorial;
using ConfigGeneralMethod::isFrameLong;
using Step = TutorialStep;
using Style = HelpStyle;

constexpr int kOverlayZ = 20;

/// What a step does to the frame bar. A row that the column lacks leaves no row to press.
struct Lock {
    enum { Untouched, GemButton, Rows } what = Untouched;
    int allowedRow = 0;
    bool restricted = false;
};
constexpr Lock onlyRow(int row) { return {Lock::Rows, row, true}; }
constexpr Lock kNoRow = onlyRow(0);
constexpr Lock kAllRows{Lock::Rows};
constexpr Lock kGemButtonOnly{Lock::GemButton};

enum class MapButtons { Untouched, None, Chapters, Awards };

struct StepScript {
    Step step;
    Lock lock{};
    MapButtons map = MapButtons::Untouched;
    /// With a style, the step's text is typed into a bubble.
    std::optional<Style> bubble{};
    void (*guide)(HelpLayer&) = nullptr;
    std::array<std::string_view, 2> marks{};
};

std::string textOf(Step step) { return text(format("addHelpNum{}", static_cast<int>(step))); }

void pointAtAction(HelpLayer& overlay) { overlay.pointAtRow(0); }
void pointAtBack(HelpLayer& overlay) { overlay.pointAtRow(1); }

template <void (HelpLayer::*guide)()>
void readyMade(HelpLayer& overlay) {
    (overlay.*guide)();
}

void showPlacingEquipment(HelpLayer& overlay) {
    overlay.helpAll(HelpLayer::kTipPicture, visible().centre() - Point(0, 100), textOf(Step::PlaceEquipment));
    overlay.HelpMoveAton5(firstPiecesPicture(), isFrameLong() ? centreTimes(0.5f, 0.05f) : centreTimes(0.58f, 0.27f));
}

void showPlacingDrawing(HelpLayer& overlay) {
    overlay.helpAll(HelpLayer::kTipPicture, visible().centre(), textOf(Step::PlaceDrawing));
    overlay.HelpMoveAton5(centreTimes(0.9f, 1.4f), isFrameLong() ? centreTimes(0.5f, 0.1f) : centreTimes(0.6f, 0.2f));
}

void showMaterial(HelpLayer& overlay) {
    overlay.helpAll(HelpLayer::kTipPicture, visible().centre(), textOf(Step::InspectMaterial));
    // From the right, over the panel's free middle, onto the material's picture above its name and count.
    constexpr float kFromTheRight = -75;
    overlay.tapFromSide(centreTimes(0.45f, 1.4f), Point(20, 25), kFromTheRight);
}

/// Where the hand goes in the card or the equipment menu, if a lesson is due there.
std::optional<Point> menuPoint(Step menu) {
    const auto atHeight = [](float height) { return centreTimes(1, height) + Point(100, 0); };
    if (menu == Step::EquipmentMenu) {
        if (isDue(kEquipmentUpgrade, 4)) return atHeight(1.6f);
        if (isDue(kEquipmentMaking, 7)) return atHeight(0.6f);
        return {};
    }
    const bool firstDeckEdit = !done(kDeckAtLevel1) && hero().taskNum == 2;
    if (firstDeckEdit || isDue(kDeckAtLevel3, 3) || isDue(kDeckAtLevel5, 5)) return atHeight(1.6f);
    if (isDue(kCardUpgrade, 6)) return atHeight(isFrameLong() ? 1.1f : 1.3f);
    if (!done(kTraining) && done(kTower) && hero().guide == 0) return Point(600, isFrameLong() ? 250 : 350);
    return {};
}

template <Step menu>
void pointIntoMenu(HelpLayer& overlay) {
    // The menu's points lie on the end of a long caption, training's further in, so the fingertip taps beside the
    // caption, in the button's right quarter.
    constexpr float kBesideTheCaption = 155;
    if (const auto point = menuPoint(menu)) {
        const float pastTheCaption = visible().centre().x + kBesideTheCaption;
        overlay.helpAnimation({std::max(point->x, pastTheCaption), point->y}, false);
    }
}

constexpr StepScript kScripts[] = {
    // Level 1: the first two stages, and a third card for the deck.
    {Step::FirstStage, kNoRow, MapButtons::Chapters, Style::PointAtChapter, nullptr, {kFirstMapHint}},
    {Step::FirstDeckEdit, onlyRow(3), MapButtons::None, Style::GlideToCards},
    {.step = Step::CardMenu, .lock = onlyRow(3), .guide = pointIntoMenu<Step::CardMenu>},
    {.step = Step::LeaveDeckEditor, .lock = onlyRow(2), .guide = pointAtBack},
    {.step = Step::SecondStage, .lock = kNoRow, .bubble = Style::PointAtChapter, .marks = {kSecondMapHint}},
    // Levels 2 and 3: the awards, and the deck again.
    {Step::OpenAwards, kNoRow, MapButtons::Awards, Style::PointAtAwards},
    {Step::BackToCampaign, kNoRow, MapButtons::Chapters, Style::PointAtChapter, nullptr, {kAwardsLeft}},
    {Step::SecondDeckEdit, onlyRow(3), MapButtons::None, Style::GlideToCards},
    // Level 4: wearing and upgrading equipment.
    {Step::OpenEquipment, onlyRow(2), MapButtons::None, Style::GlideToEquipment},
    {.step = Step::EquipmentMenu, .lock = onlyRow(3), .guide = pointIntoMenu<Step::EquipmentMenu>},
    {.step = Step::WearEquipment, .lock = kNoRow, .guide = readyMade<&HelpLayer::helpInfo_zb>},
    {.step = Step::SaveWornEquipment, .lock = onlyRow(1), .guide = pointAtAction},
    {.step = Step::PlaceEquipment, .lock = onlyRow(1), .guide = showPlacingEquipment},
    {.step = Step::UpgradeEquipment, .lock = kGemButtonOnly, .guide = pointAtAction},
    {.step = Step::LeaveEquipmentUpgrade, .lock = onlyRow(2), .guide = pointAtBack, .marks = {kEquipmentUpgrade}},
    // Level 5: drawing a card. The shop guides the rest.
    {Step::DrawCard, onlyRow(1), MapButtons::None, Style::GlideToDraw},
    // Level 6: upgrading a card.
    {Step::OpenCardUpgrade, onlyRow(3), MapButtons::None, Style::GlideToCardsForUpgrade},
    {.step = Step::PlaceUpgradeTarget, .lock = kNoRow, .guide = readyMade<&HelpLayer::helpCardUp>},
    {.step = Step::OpenBagTab, .lock = kNoRow, .guide = readyMade<&HelpLayer::helpCardUp2>},
    {.step = Step::PlaceMaterials, .lock = kNoRow, .guide = readyMade<&HelpLayer::helpCardUp3>},
    {.step = Step::UpgradeCard, .lock = onlyRow(1), .guide = pointAtAction},
    {.step = Step::LeaveCardUpgrade, .lock = onlyRow(2), .bubble = Style::PointAtBack, .marks = {kCardUpgrade}},
    // Level 7: making equipment.
    {Step::OpenMaking, onlyRow(2), MapButtons::None, Style::GlideToEquipment},
    {.step = Step::PlaceDrawing, .guide = showPlacingDrawing},
    {.step = Step::InspectMaterial, .lock = onlyRow(1), .guide = showMaterial},
    {.step = Step::MakeEquipment, .lock = onlyRow(1), .guide = pointAtAction},
    {Step::LeaveMaking, onlyRow(2), MapButtons::Untouched, Style::Plain, pointAtBack, {kEquipmentMaking}},
    // Level 10: the tower, and training with what it yields.
    {.step = Step::TowerFight, .lock = onlyRow(1), .bubble = Style::PointAtTowerFight},
    // Only the chapter map asks for the deck of level 10, and the player may have gone to the tower without it.
    {.step = Step::TowerToCards, .lock = onlyRow(1), .guide = pointAtAction, .marks = {kTower, kDeckAtLevel10}},
    {.step = Step::PlaceTrainee, .lock = kAllRows, .guide = readyMade<&HelpLayer::helpGroom>},
    {.step = Step::PlaceLiquid, .lock = kAllRows, .guide = readyMade<&HelpLayer::helpGroom2>},
    {.step = Step::TrainCard, .lock = kAllRows, .guide = pointAtAction},
    {.step = Step::LeaveTraining, .bubble = Style::PointAtBackFromTraining, .marks = {kTraining}},
};

bool applies(Step step) {
    if (step == Step::CardMenu || step == Step::EquipmentMenu) return menuPoint(step).has_value();
    return step != Step::OpenEquipment || hero().level == 4;
}

/// The step with which the chapter map greets the player.
Step stepDue() {
    const int stage = hero().taskNum;
    if (stage == 1 && isDue(kFirstMapHint, 1)) return Step::FirstStage;
    if (stage == 2 && isDue(kDeckAtLevel1, 1)) return Step::FirstDeckEdit;
    if (stage == 2 && !done(kSecondMapHint)) return Step::SecondStage;
    if (isDue(kAwardsOpened, 2)) return Step::OpenAwards;
    if (isDue(kAwardsLeft, 2)) return Step::BackToCampaign;
    if (isDue(kDeckAtLevel3, 3)) return Step::SecondDeckEdit;
    if (isDue(kEquipmentUpgrade, 4)) return Step::OpenEquipment;
    if (isDue(kCardDraw, 5)) return Step::DrawCard;
    if (isDue(kCardUpgrade, 6)) return Step::OpenCardUpgrade;
    if (isDue(kEquipmentMaking, 7)) return Step::OpenMaking;
    return Step::None;
}

}  // namespace

void NewHelpLayer::setBtnFrom(SceneFrameViewLayer* bar, NewHelpLayerDeletage* owner) {
    bar_ = bar;
    owner_ = weakOwner(owner);
    schedule(&NewHelpLayer::watchForRefusal);
}

HelpLayer* NewHelpLayer::NewHelpLyaer() {
    dismiss(overlay_);
    overlay_ = add(HelpLayer::create(), kOverlayZ);
    return overlay_;
}

bool NewHelpLayer::Help() {
    if (const Step step = stepDue(); step != Step::None) {
        addHelp(step);
        return false;
    }
    // At these levels the map's notice of a new deck slot leads the way.
    return !isDue(kDeckAtLevel5, 5) && !isDue(kDeckAtLevel10, 10);
}

void NewHelpLayer::addHelp(TutorialStep step) {
    NewHelpLyaer();
    if (!bar_ || !applies(step)) return;
    showStep(step);
    if (!canBeFollowed(step)) bar_->openWayBack();
}

void NewHelpLayer::showStep(TutorialStep step) {
    const auto* script = std::ranges::find(kScripts, step, &StepScript::step);
    if (script == std::end(kScripts)) return;

    if (owner_ && script->map != MapButtons::Untouched) {
        owner_->setMapBtnOpen(script->map == MapButtons::Chapters, script->map == MapButtons::Awards);
    }
    if (script->lock.what == Lock::Rows) bar_->refreshTouch(script->lock.restricted, script->lock.allowedRow);
    if (script->lock.what != Lock::Untouched) bar_->setGemButtonEnabled(false);
    for (const std::string_view flag : script->marks) {
        if (!flag.empty()) mark(flag);
    }
    if (script->bubble) overlay_->addHelp(textOf(step), *script->bubble, nullptr);
    if (script->guide) script->guide(*overlay_);
}

/// As a rule a screen refuses with a message box, whether the reason is its own or the server's.
void NewHelpLayer::watchForRefusal() {
    if (bar_ && MessageBox::shown()) bar_->openWayBack();
}

}  // namespace game
