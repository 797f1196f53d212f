/*
 * Builds the controls that frame a screen: the gem button and a column of buttons at the right,
 * the chat button with its last lines, and the broadcast banner. create() only registers the bar
 * for shareSceneView(); initView() must follow to make its parts. The column shows rows_, which
 * come from frameRows(), and a press goes through tableCellTouched() to the owner, who is held
 * weakly and may be gone. In the tutorial refreshTouch() limits presses to one row, and
 * openWayBack() later lets Back through as well.
 */
#include "Classes/hub/bar/SceneFrameViewLayer.h"

#include <algorithm>
#include <cmath>

#include "Classes/foundation/model/Hero.h"
#include "Classes/foundation/net/SocktChat.h"
#include "Classes/foundation/ui/CommaNumber.h"
#include "Classes/foundation/ui/EdgeFade.h"
#include "Classes/foundation/ui/Widgets.h"
#include "Classes/hub/bar/BroadcastBanner.h"
#include "Classes/hub/bar/LastLinesBox.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/widgets/TableView.h"

namespace game {
namespace {

constexpr float kRowPitch = 1.1f;  // In row heights.
constexpr float kTickerSeconds = 2;
constexpr float kSlideSeconds = 0.1f;
constexpr float kSecondsForNextStep = 6;
constexpr float kSlideFrom = -500;
// What the column stands on, and how far its fades reach: no further than the room below the last caption that shows.
constexpr Colour kColumnBottom{16, 14, 22};
constexpr Colour kColumnTop{36, 29, 46};
constexpr float kColumnFade = 24;

/// Oldest first. A shop opened over another screen brings a second bar.
std::vector<Weak<SceneFrameViewLayer>>& barsInUse() {
    static std::vector<Weak<SceneFrameViewLayer>> bars;
    std::erase_if(bars, [](const auto& bar) { return !bar; });
    return bars;
}

}  // namespace

Ptr<SceneFrameViewLayer> SceneFrameViewLayer::create() {
    auto bar = make<SceneFrameViewLayer>();
    // The bar is listed before initView() has run, so shareSceneView() can return one that has no
    // parts yet; refreshGems() and others test their members for that case.
    barsInUse().emplace_back(bar);
    return bar;
}

SceneFrameViewLayer* SceneFrameViewLayer::shareSceneView() {
    const auto& bars = barsInUse();
    return bars.empty() ? nullptr : bars.back().get();
}

void SceneFrameViewLayer::onCleanup() {
    // When the newest bar leaves, shareSceneView() gives the one before it again, even if
    // something still holds the bar that left.
    std::erase_if(barsInUse(), [this](const auto& bar) { return bar.get() == this; });
}

// Building

void SceneFrameViewLayer::initView(SceneFrameViewLayerDeletage* owner, SceneType screen) {
    owner_ = weakOwner(owner);
    rowSize_ = pictureSize("MBN-pub-04.png");
    // Has to come before buildColumn(), because showRows() takes the gem button's height off the
    // column's.
    addGemButton();
    add(sprite("R-BNBG.png")).anchor(1, 0.5f).at(visible().at(1, 0.5f));
    buildColumn(screen, true);
    addChatButton();
    // At 11 the banner stays above the cover and the chat window, which are both added at 10.
    banner_ = add(make<BroadcastBanner>(), 11).at(visible().at(0.5f, 0.8f));
    schedule(&SceneFrameViewLayer::addSystemPost, kTickerSeconds);
}

void SceneFrameViewLayer::addGemButton() {
    const auto buy = [this] {
        if (owner_) owner_->GoShopLayer();
    };
    gemButton_ = addMenu(*this, 1).add(button("gem_BN.png", buy)).anchor(1, 1).at(visible().at(1, 1));
    gemLabel_ = gemButton_
                    ->add(boxed(boldLabel("", 20, colour::purple), Size(110, 32) * factor(), Align::Centre,
                                VerticalAlign::Centre))
                    .atFraction(0.68f, 0.65f);
    gemButton_->add(boxed(label(text("L_buy"), 18, colour::darkYellow), Size(90, 26) * factor()))
        .atFraction(0.72f, 0.25f);
    refreshGems();
}

void SceneFrameViewLayer::addChatButton() {
    chatButton_ = addMenu(*this)
                      .add(silentButton("main-BN-talk.png", [this] { showChatView(); }))
                      .anchor(0, 0)
                      .at(visible().origin);
    const float frameWidth = director().frameSize().width;
    lastLines_ = add(make<LastLinesBox>())
                     .at(visible().origin + Point(chatButton_->width() + frameWidth * 0.001f, frameWidth * 0.005f));
}

void SceneFrameViewLayer::freshenBtStaue(SceneType screen, bool showChat, bool showLastLines, bool slide) {
    showChatMenu(showChat);
    showLastWord(showLastLines);
    buildColumn(screen, slide);
}

void SceneFrameViewLayer::buildColumn(SceneType screen, bool slide) {
    screen_ = screen;
    // needTranslate goes in as arenaRunIsOn: on the arena screen it decides between the start and
    // the continue row, so it has to be set before the column is built.
    rows_ = frameRows(screen, needTranslate);
    showRows(slide);
}

void SceneFrameViewLayer::showRows(bool slide) {
    dismiss(column_);
    // The callbacks read rows_ when they are called, not a copy of it, so rows_ must be filled
    // before the table is made.
    TableView::Source source{
        .cellSize = {rowSize_.width, rowSize_.height * kRowPitch},
        .count = [this] { return static_cast<int>(rows_.size()); },
        .fill = [this](Node& cell, int index) { fillCell(cell, index); },
        .tapped = [this](Node&, int index) { tableCellTouched(index); },
        .highlighted =
            [](Node& cell, int index, bool pressed) {
                // Finds the picture by the tag that fillCell() gave it, the row's index. If the
                // two differ, a pressed row no longer changes colour.
                if (Node* picture = cell.childByTag(index))
                    picture->setColour(pressed ? colour::pressed : colour::white);
            },
    };
    const Size view{rowSize_.width, visible().height() - gemButton_->height() * 0.95f};
    const Point place{visible().right() - rowSize_.width, visible().bottom()};
    column_ = add(make<TableView>(view, std::move(source)), 1).at(place.x, slide ? kSlideFrom : place.y);
    // A restriction outlives the column it was set on, so each new table has to be given the lock
    // again.
    column_->setDragLocked(restricted_ && !wayBackOpen_);
    // A column at rest shows no button halved and no caption without its button.
    column_->setRestStep(rowSize_.height * kRowPitch);
    EdgeFade::on(*column_, kColumnBottom, kColumnFade).towards(EdgeFade::Edge::Top, kColumnTop).withMarks();
    if (slide) column_->run(act::moveTo(kSlideSeconds, place));
}

void SceneFrameViewLayer::fillCell(Node& cell, int index) const {
    // A column that has been replaced can still be asked for cells until the touch that replaced it is over.
    if (index >= static_cast<int>(rows_.size())) return;
    const ButtonInfoData& row = rows_[index];
    Node& picture = *cell.add(sprite(row.picture()), 0, index).anchor(0, 0);
    if (hasBadge(row.tag)) picture.add(sprite("WNUMbar.png")).at(rowSize_.at(0.2f, 0.45f));
    picture.add(fitted(boldLabel(text(row.captionKey), {20, 16}, colour::darkYellow), rowSize_.width * 0.92f))
        .at(rowSize_.at(0.5f, 0.2f));
}

bool SceneFrameViewLayer::hasBadge(FrameTag tag) const {
    switch (tag) {
        case FrameTag::Gifts: return giftBadge_;
        case FrameTag::Mail: return mailBadge_;
        case FrameTag::FriendRequests: return requestBadge_;
        case FrameTag::Friends: return hero().event;
        default: return false;
    }
}

void SceneFrameViewLayer::refreshGems() {
    if (gemLabel_) gemLabel_->setText(CommaNumber::addCommaToNumber(hero().gems));
}

void SceneFrameViewLayer::refreshNewEmail(bool mail, bool requests, bool gifts) {
    // The flags are only stored here. hasBadge() reads them while a cell is being filled, so a
    // cell already on screen keeps its look until it is filled again.
    mailBadge_ = mail;
    requestBadge_ = requests;
    giftBadge_ = gifts;
}

void SceneFrameViewLayer::addColorLayer() {
    removeColorLayer();
    cover_ = add(veil(150), 10);
}

void SceneFrameViewLayer::removeColorLayer() { dismiss(cover_); }

// Presses

void SceneFrameViewLayer::tableCellTouched(int index) {
    const FrameTag tag = rows_[index].tag;
    // Lifts the restriction first, as the next test would otherwise refuse Back whenever it is not
    // the allowed row.
    if (wayBackOpen_ && tag == FrameTag::Back) refreshTouch(false, 0);
    // allowedRow_ counts from 1: the value 1 lets index 0 through, and 0 lets no row through.
    if (restricted_ && index + 1 != allowedRow_) return;
    // Some refusals are silent. They show only in that no next step comes.
    if (restricted_) scheduleOnce(&SceneFrameViewLayer::openWayBack, kSecondsForNextStep);
    playButtonSound();
    if (!owner_) return;
    if (tag == FrameTag::Back) {
        owner_->BackLayer(hero().getpop(true));
    } else {
        owner_->SceneFrameBrHandle(tag);
    }
}

void SceneFrameViewLayer::removeSceneFrame() {
    if (owner_) owner_->RemoveSceneFrameViewLayer();
}

// The tutorial

void SceneFrameViewLayer::refreshTouch(bool restricted, int allowedRow) {
    restricted_ = restricted;
    allowedRow_ = allowedRow;
    // A new step starts with the way back closed and the timer stopped; an openWayBack() still due
    // from the step before would otherwise loosen this one too early.
    wayBackOpen_ = false;
    unschedule(&SceneFrameViewLayer::openWayBack);
    if (column_) column_->setDragLocked(restricted);
    if (chatButton_) chatButton_->setEnabled(!restricted);
}

void SceneFrameViewLayer::openWayBack() {
    if (!restricted_ || wayBackOpen_ || !column_) return;
    // Set before showRows(), which would lock the new column's drag again if it still found this
    // false.
    wayBackOpen_ = true;
    column_->setDragLocked(false);
    // The tower's tutorial rows have no Back, so one is appended. At the end it leaves the allowed
    // row's number as it was. Calling back() relies on towerRows() returning at least one row.
    if (screen_ == SceneType::Tower && rows_.back().tag != FrameTag::Back) {
        rows_.push_back(frameRows(SceneType::BackOnly, false).front());
        showRows(false);
    }
}

void SceneFrameViewLayer::setGemButtonEnabled(bool enabled) {
    if (gemButton_) gemButton_->setEnabled(enabled);
}

// More than a getter: from index 2 on, a long frame makes it scroll the column too. With a lowest
// offset of -40 the column goes to -40, with -200 only to -105. The result is the column's left
// edge and a height for the row, both cut to whole numbers, or (0, 0) if the row has no cell.
Point SceneFrameViewLayer::getBtnPoint(int index) {
    const Node* cell = column_ ? column_->cellAt(index) : nullptr;
    if (!cell) return {};

    const bool longFrame = ConfigGeneralMethod::isFrameLong();
    const float gemHeight = gemButton_->height();
    const float pitch = rowSize_.height * kRowPitch;
    float y = cell->y() - gemHeight - pitch * 0.1f;
    if (index == 0) {
        y = longFrame ? visible().top() - gemHeight - pitch : 379;
    } else if (index == 1) {
        y = longFrame ? 258 - gemHeight : 216;
    } else if (longFrame) {
        // Scrolled no further than the rows go, so that a column which fits stays where it is: a full 105 would push
        // the back row off the bottom of the screen.
        column_->setOffset({0, std::max(-105.f, column_->minOffset().y)});
    }
    return {std::trunc(visible().right() - rowSize_.width), std::trunc(y)};
}

// Chat

void SceneFrameViewLayer::showChatMenu(bool shown) {
    if (!chatButton_) return;
    chatButton_->setVisible(shown);
    // close() lasts only until the next line arrives; keeping the box away also takes
    // showLastWord(false).
    if (!shown) lastLines_->close();
}

void SceneFrameViewLayer::showLastWord(bool shown) {
    if (lastLines_) lastLines_->setAllowed(shown);
}

void SceneFrameViewLayer::showChatView() {
    SocktChat& chat = SocktChat::share();
    if (!chat.getAuthorization() || !chat.getIsLink()) {
        // Without authorization or a link, this press only starts the linking; the window takes
        // another press once both are there.
        chat.linkSockt();
        return;
    }
    dismiss(chatWindow_);
    const auto window = ChatLayer::create();
    chatWindow_ = add(window, 10);
    window->initChatWithDelegate(this);
}

void SceneFrameViewLayer::revmoveChatLayer() { dismiss(chatWindow_); }

void SceneFrameViewLayer::addSystemPost() {
    // Neither part is tested for null, since initView() makes both before it starts the timer.
    // Lines are collected even while the chat button is hidden.
    lastLines_->poll();
    banner_->poll();
}

}  // namespace game
