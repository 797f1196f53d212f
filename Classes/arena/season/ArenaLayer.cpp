/*
 * Draws the season's state and runs its clocks. MatchArenaPlayer holds the state and passes it to
 * the set...Display methods, while the supply buttons and the rewards button hand their requests
 * back to it. The horn and tiredness clocks do not decide that their time is over: at zero they
 * ask the server, and its answer comes back through the same display methods. The season clock
 * closes the season by itself through seasonClosed_, which stops the other clocks' work and bars a
 * new search.
 */
#include "Classes/arena/season/ArenaLayer.h"

#include "Classes/arena/common/PvpWidgets.h"
#include "Classes/arena/hall/PvPScene.h"
#include "Classes/arena/season/ArenaFindingPopMenu.h"
#include "Classes/arena/season/ArenaPopMenu.h"
#include "Classes/arena/season/RulePopMenu.h"
#include "Classes/foundation/ui/TopBar.h"

namespace game {
namespace {

/// By DifficultyType.
constexpr const char* kTierKeys[] = {"P_pingm", "P_ds", "P_ys", "P_yx", "P_wz"};
// Heights of the horn's time line as fractions of the middle panel. Without a horn the caption
// above it is hidden and the line stands a little lower.
constexpr float kHornLine = 0.71f;
constexpr float kNoHornLine = 0.68f;

Weak<ArenaLayer> published;

}  // namespace

ArenaLayer::ArenaLayer() : Screen(GeneralMethod::kNoticeZ) {}

ArenaLayer::~ArenaLayer() = default;

// The order matters: initInfo() makes the middle panel that initUI() and initButtons() build on,
// and the buttons' handlers use player_. The labels stay without a state until the player's
// setPlayerInfo() fills them.
Ptr<ArenaLayer> ArenaLayer::create() {
    auto layer = make<ArenaLayer>();
    published = layer;
    layer->player_ = make<MatchArenaPlayer>(layer.get());
    layer->initInfo();
    layer->initUI();
    layer->initButtons();
    layer->initInfoBoard();
    return layer;
}

// A screen without a parent counts as absent, so this gives null while create() is still running
// and again after the screen is taken off its scene.
ArenaLayer* ArenaLayer::shareArenaLayer() { return published && published->parent() ? published.get() : nullptr; }

// Building

void ArenaLayer::initInfo() {
    add(sprite("Spvp-bg.png")).at(visible().centre()).scale(PointConversion::iPadScale());
    middle_ = add(sprite("Spvp-Mbg.png")).at(visible().at(0.58f, 0.6f));
    Sprite& panel =
        *add(sprite("Spvp-Lbg.png"))
             .anchor(1, 0.5f)
             .at(middle_->bounds().left() - 0.07f * visible().width(), middle_->y() - 0.3f * middle_->height());

    panel.add(label(text("L_pm"), {14, 12})).anchor(1, 0.5f).atFraction(0.37f, 0.76f);
    panel.add(sprite("Spvp-Rankicon01.png")).atFraction(0.48f, 0.76f);
    rankLabel_ = panel.add(boldLabel("0", 14, colour::yellow)).anchor(0, 0.5f).atFraction(0.65f, 0.76f);

    // The tier label is placed after its caption, so it moves along with the caption's start.
    const float tierX = language() == Language::Russian ? 0.18f : 0.26f;
    Label& tier = *panel.add(label(text("P_nd"), 14)).anchor(0, 0.5f).atFraction(tierX, 0.637f);
    tierLabel_ = addAfter(tier, label("", 14, colour::yellow), 0.05f * panel.width());
    Label& score = *panel.add(label(text("P_rank"), 14)).anchor(0, 0.5f).atFraction(0.26f, 0.551f);
    scoreLabel_ = addAfter(score, label("", 14, colour::yellow));

    noRunLabel_ = panel.add(boxed(boldLabel(text("P_xwjxjd"), 14, colour::green), {0.9f * panel.width(), 0}))
                      .atFraction(0.5f, 0.42f);
    // An empty node of the panel's size, so that its children's fractions mean the same as the
    // panel's own. The three parts of the line can then be shown or hidden together, in turn with
    // noRunLabel_ at the same height.
    runLine_ = panel.add(make<Node>());
    runLine_->setSize(panel.size());
    runLine_->add(label(text("P_sc"), 14)).anchor(1, 0.5f).atFraction(0.45f, 0.42f);
    winsLabel_ = runLine_->add(label("", 20, colour::yellow)).atFraction(0.5f, 0.42f);
    runLine_->add(label(text("P_c"), 14)).anchor(0, 0.5f).atFraction(0.55f, 0.42f);
}

void ArenaLayer::initUI() {
    hornTitle_ = middle_->add(boldLabel(text("P_hjzt"), 14, colour::yellow)).atFraction(0.369f, 0.827f);
    middle_->add(boxed(boldLabel(text("P_plhf"), 14, colour::yellow), {0.17f * middle_->width(), 0}))
        .atFraction(0.858f, 0.827f);

    // These labels start hidden, because their texts mean nothing until a state has been reported.
    const auto addStateLabel = [this](std::string content, float x, float y) -> Label* {
        return middle_->add(boldLabel(std::move(content), 12, colour::green)).atFraction(x, y).visible(false);
    };
    hornCaption_ = addStateLabel(text("P_hjs"), 0.35f, 0.65f);
    hornTime_ = addStateLabel("12:00:00", 0.35f, kHornLine);
    hornBattles_ = addStateLabel(text("P_30j"), 0.35f, kHornLine);
    tiredLabel_ = addStateLabel(text("P_wpl"), 0.86f, 0.67f);
}

void ArenaLayer::initButtons() {
    buttons_ = &addMenu(*this);
    const Rect panel = middle_->bounds();
    // The icon and the count are placed in the middle panel's coordinates but the button in those
    // of the screen's menu, hence the added panel.left(). The returned bounds let the rules button
    // line up with the first supply.
    const auto addSupply = [&](const Supply& supply, float x) {
        const auto slot =
            shelf_.add(supply, *middle_, *buttons_, [this, type = supply.use] { player_->request(type); });
        slot.icon->setPosition(panel.size.at(x, 0.232f));
        slot.count->setPosition(slot.icon->x(), slot.icon->bounds().bottom() - 0.059f * panel.height());
        slot.button->setPosition(panel.left() + slot.icon->x(), panel.bottom() - slot.button->height());
        return slot.button->bounds();
    };
    const Rect first = addSupply(kHeroicHorn, 0.152f);
    addSupply(kKingHorn, 0.435f);
    addSupply(kMedicine, 0.79f);

    const auto showRules = [] {
        PvPScene::sharePvPScene()->add(RulePopMenu::createPopMenu(RuleMenuTag::Rules), PvPScene::kPopupZ);
    };
    // Only the request goes out here; the pop-up with the rewards is opened by the player when the
    // reply comes.
    const auto askForRewards = [this] { player_->request(ArenaRequest::SeasonRewards); };
    const MenuItem& rules = *buttons_->add(button("friends-Hbn.png", boldLabel(text("P_gzsm"), 20), showRules))
                                 .anchor(0, 0.5f)
                                 .at(first.left(), first.centre().y - 2 * first.height());
    buttons_->add(button("friends-Hbn.png", boldLabel(text("P_bqjl"), 20), askForRewards))
        .at(rules.bounds().right() + 1.5f * unit().width, rules.y());
}

void ArenaLayer::initInfoBoard() {
    Sprite& board = addTopBar(*this);
    gold_ = board.add(make<AmountPlate>(21, "gold_bg.png", kBoldFont)).atFraction(0.244f, 0.416f);
    Placed(&gold_->figure()).anchor(0.5f, 0.5f).atFraction(0.62f, 0.5f);
    seasonLabel_ = board.add(boldLabel(" ", 14, colour::darkYellow)).atFraction(0.73f, 0.39f);
    refreshGoldDisplay();
}

// The buttons belong to a menu on the screen and not to the middle panel, so hiding the panel
// alone would leave them visible and usable.
void ArenaLayer::showMiddle(bool shown) {
    middle_->setVisible(shown);
    buttons_->setVisible(shown);
}

// The state

void ArenaLayer::refreshGoldDisplay() { gold_->show(hero().gold); }

// The score loses its fraction, so 1234.9 shows as 1234. The tier index stays within kTierKeys
// because getDifficultTypeOfLevel() clamps it: level 35 gives 35 / 10 - 1 = 2, the third key.
void ArenaLayer::setRankAndWinTimesDisplay(const tagPlayerInfoStruct& state) {
    scoreLabel_->setText(std::to_string(static_cast<int>(state.rankScore)));
    rankLabel_->setText(std::to_string(state.rankNum));
    tierLabel_->setText(text(kTierKeys[static_cast<int>(getDifficultTypeOfLevel(state.level))]));
    winsLabel_->setText(std::to_string(state.allWinTimes));
    runLine_->setVisible(state.fightState == FightState::InRun);
    noRunLabel_->setVisible(!runLine_->isVisible());
}

// Both king's horn clocks stop before the new state is looked at, so none runs on after a change
// to another horn or to none; the KingHorn case starts them afresh with the reported time.
void ArenaLayer::setPlayerHornStateDisplay(const tagPlayerInfoStruct& state) {
    shelf_.show(state);
    unschedule(&ArenaLayer::blinkHornState);
    unschedule(&ArenaLayer::countKingHorn);
    hornCaption_->setVisible(state.buffState != BuffState::None);
    hornBattles_->setVisible(state.buffState == BuffState::KingHorn);
    switch (state.buffState) {
        case BuffState::None: showHornTime(text("P_wsyhj"), kNoHornLine, true); break;
        case BuffState::HeroicHorn:
            hornTitle_->setText(text("P_yyhj_s"));
            showHornTime(text("P_6shzb"), kHornLine, true);
            break;
        case BuffState::KingHorn:
            hornTitle_->setText(text("P_wzhj_s"));
            hornBattles_->setText(std::to_string(state.kingHornRemainTimes) +
                                  text(battlesKey(state.kingHornRemainTimes)));
            kingHornSeconds_ = state.kingHornContinueTime;
            // The battles are shown first and the time is hidden. The count writes the real time
            // after one second, before the first swap at two seconds can reveal the zeros.
            showHornTime("00:00:00", kHornLine, false);
            schedule(&ArenaLayer::blinkHornState, 2);
            schedule(&ArenaLayer::countKingHorn, 1);
            break;
    }
}

void ArenaLayer::showHornTime(const std::string& content, float y, bool shown) {
    hornTime_->setText(content);
    hornTime_->setY(y * middle_->height());
    hornTime_->setVisible(shown);
}

// Tiredness counts down from the reported seconds; in any other fight state the clock stops and
// the fixed text returns.
void ArenaLayer::setPlayerTiredStateDisplay(const tagPlayerInfoStruct& state) {
    shelf_.show(state);
    tiredLabel_->setVisible(true);
    if (state.fightState == FightState::Tired) {
        tiredSeconds_ = state.tiredRemainTime;
        tiredLabel_->setText(hoursMinutesSeconds(tiredSeconds_));
        schedule(&ArenaLayer::countTiredness, 1);
    } else {
        unschedule(&ArenaLayer::countTiredness);
        tiredLabel_->setText(text("P_wpl"));
    }
}

// A report of 0 seconds closes the season at the first tick, since the count is lowered before it
// is tested.
void ArenaLayer::setArenaRemainDisplay(int seconds) {
    seasonSeconds_ = seconds;
    seasonLabel_->setText(text("P_jbqjssj") + hoursMinutesSeconds(seconds));
    schedule(&ArenaLayer::countSeason, 1);
}

// The clocks

void ArenaLayer::blinkHornState() {
    // The time and the battles left share one place, so one is shown exactly when the other is
    // hidden.
    if (seasonClosed_) return;
    const bool showTime = !hornTime_->isVisible();
    hornTime_->setVisible(showTime);
    hornBattles_->setVisible(!showTime);
}

void ArenaLayer::countKingHorn() {
    if (seasonClosed_) return;
    // From 3 the label shows 2 and 1, and the third tick asks the server. The clock is stopped
    // before that, so it asks once; a KingHornGoesOn reply starts it again with the server's time.
    if (--kingHornSeconds_ > 0) return hornTime_->setText(hoursMinutesSeconds(kingHornSeconds_));
    unschedule(&ArenaLayer::countKingHorn);
    player_->request(ArenaRequest::KingHornUp);
}

void ArenaLayer::countTiredness() {
    if (seasonClosed_) return;
    // Works like the horn's count: a StillTired reply restarts it with the time that the server
    // still sees, and TirednessOver ends it.
    if (--tiredSeconds_ > 0) return tiredLabel_->setText(hoursMinutesSeconds(tiredSeconds_));
    unschedule(&ArenaLayer::countTiredness);
    player_->request(ArenaRequest::TirednessUp);
}

void ArenaLayer::countSeason() {
    if (--seasonSeconds_ > 0) return seasonLabel_->setText(text("P_jbqjssj") + hoursMinutesSeconds(seasonSeconds_));
    unschedule(&ArenaLayer::countSeason);
    seasonLabel_->setText(text("P_jdcgb"));
    // From here the horn and tiredness clocks return early, so no further KingHornUp or
    // TirednessUp request comes from them, and startFindingEnemyPlayer() begins no search.
    seasonClosed_ = true;
    PvPScene::sharePvPScene()->showArenaCloseTips();
}

// The search

void ArenaLayer::startFindingEnemyPlayer() {
    // The entry pop-up goes first, whether its countdown ended or the run started without one; its
    // cleanup also resets the player's pending flags.
    if (ArenaPopMenu* entry = ArenaPopMenu::shareArenaPopMenu()) entry->resumeArenaPopMenu();
    // An entry countdown may end after the season has: its closing notice must stay answerable.
    if (seasonClosed_) return;
    // The handle is kept so that showNetDisableTips() can take the blocking pop-up away when the
    // search fails; otherwise the player could not go on.
    search_ = PvPScene::sharePvPScene()->add(ArenaFindingPopMenu::create(), PvPScene::kNoticeZ);
    player_->startFindEnemy();
}

// This also reports failures of other requests, when there may be no search to dismiss.
void ArenaLayer::showNetDisableTips() {
    dismiss(search_);
    tell(text("F_wlbgl"));
}

}  // namespace game
