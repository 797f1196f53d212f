/*
 * Shows a popup with one page at a time: the privileges of a chosen VIP level, or a web view with
 * the current activities. showPanel() starts each page by dropping the old panel, then places the
 * new one and the close button that both pages share. The privileges page builds its title, reward
 * button and level list first; initShowVipPrivilege() then fills them for one level, and again at
 * each tap in the list. The web view is made only once the layer is running, and it is taken down
 * on a change of page, on closing and in onExit().
 */
#include "Classes/shop/vip/VipAcvityLayer.h"

#include <algorithm>

#include "Classes/cards/detail/CardInfo.h"
#include "Classes/foundation/net/ServerList.h"
#include "Classes/foundation/ui/EdgeFade.h"
#include "Classes/hub/bar/SceneFrameViewLayer.h"
#include "Classes/shop/common/CardFaceButton.h"
#include "Classes/shop/common/LanguageLists.h"
#include "engine/widgets/ScrollView.h"

namespace game {
namespace {

// Entry i belongs to level i + 1: 6 is for level 1 and 30000 for level 10. The length sets
// kTopLevel, so a new entry also adds a button to the level list, which then looks up its own
// "Vip" member.
constexpr int kThresholds[] = {6, 50, 150, 300, 500, 1000, 3000, 5000, 10000, 30000};
constexpr int kTopLevel = std::size(kThresholds);
/// The progress towards a level that is further off than this is not shown.
constexpr int kLevelsInSight = 4;
/// Up to this VIP level the list of levels starts at its top.
constexpr int kLastLowLevel = 4;
constexpr int kPrivilegeLines = 9;
constexpr const char* kFirstRewardCard = "56";
// The levels whose reward is no card.
constexpr int kTicketLevel = 2;
constexpr int kEquipmentLevel = 3;

constexpr int kInnerPriority = Popup::kPriority - 1;
constexpr int kFrontPriority = Popup::kPriority - 2;
constexpr int kButtonsZ = 2;
constexpr int kCardPopupZ = 11;
constexpr Colour kPaleGold{254, 219, 157};
// Shallow, so that the last whole button above the cut stays easy to read.
constexpr float kLevelFade = 16;
// The middle of the strip that the panel's slot shows above and below the level list, as a share of the panel's height.
constexpr float kChevronBeyond = 0.02f;

constexpr LanguageLists kPrivilegeLists{"VipAcvityList_Cn.plist", "VipAcvityList_Tn.plist", "VipAcvityList_En.plist",
                                        "VipAcvityList_De.plist", "VipAcvityList_Ru.plist"};

/// A button that shows its second picture, untinted, while it is the chosen one and so disabled.
Ptr<MenuItem> choiceButton(const Asset& picture, const Asset& chosen, Callback tapped) {
    auto item = button(picture, std::move(tapped));
    item->setDisabled(sprite(chosen));
    return item;
}

}  // namespace

VipAcvityLayer::VipAcvityLayer() : Popup(150), privilegeList_(kPrivilegeLists.load()) {}

// Levels count from 1, hence the shift: level 3 reads entry 2 and gives 150. setRmbToVipLevel()
// relies on the 0 for level 0, which it asks for when the player has no VIP level yet.
int VipAcvityLayer::getNextLevelNeexExp(int level) {
    return level >= 1 && level <= kTopLevel ? kThresholds[level - 1] : 0;
}

void VipAcvityLayer::initVipAcvityLayer(VipAcvityLayerDeletage* owner, bool withActivities) {
    owner_ = weakOwner(owner);
    Menu& menu = addMenu(*this, kButtonsZ, kFrontPriority);
    closeButton_ = menu.add(button("main-HUO-closeBN.png", [this] { backhandle(); }));
    if (withActivities) addTabs(menu);

    // The flag is read and cleared in one step, so it opens the activities once. It stands before
    // the VIP test so that it is used up for VIP players too; without activities it stays as it
    // was.
    if (withActivities && (std::exchange(ServerList::share().showActivity, false) || hero().vipLevel > 0)) {
        initShowActionEvent();
    } else {
        initShowVipPrivilegeEvent();
    }
}

void VipAcvityLayer::addTabs(Menu& menu) {
    const auto addTab = [&](const char* captionKey, FontSize size, void (VipAcvityLayer::*showPage)()) {
        const auto tab =
            choiceButton("main-HUO-BN.png", "main-HUO-BN-off.png", [this, showPage] { (this->*showPage)(); });
        tab->add(fitted(boldLabel(text(captionKey), size, colour::gray), 0.8f * tab->width()), 1)
            .atFraction(0.45f, 0.5f);
        return menu.add(tab);
    };
    vipTab_ = addTab("VIP_tq", 22, &VipAcvityLayer::initShowVipPrivilegeEvent);
    const Size tab = vipTab_->size();
    vipTab_->setPosition(visible().at(0, 1) +
                         Point(0.2f * unit().width + tab.width / 2, -1.5f * unit().height - tab.height / 2));
    activitiesTab_ = addTab("L_rmhd", {22, 18}, &VipAcvityLayer::initShowActionEvent)
                         .at(vipTab_->position() - Point(0, tab.height + 20));
}

void VipAcvityLayer::showPanel(const Asset& picture, Point closeOffset, const MenuItem* chosenTab) {
    // The old page's web view goes with its panel, or it would float over the new page.
    removeWebView();
    dismiss(panel_);
    panel_ = add(sprite(picture)).at(visible().centre());
    // The tabs exist only with activities. The panel then moves to their right, which must happen
    // before the close button takes its place from the panel's position.
    if (vipTab_) {
        panel_->setX(vipTab_->x() + vipTab_->width() / 2 + 0.1f * unit().width + panel_->width() / 2);
        for (MenuItem* tab : {vipTab_.get(), activitiesTab_.get()}) tab->setEnabled(tab != chosenTab);
    }
    // A panel of 800 x 500 with the offset {0.44, 0.39} puts the button 352 to the right of the
    // panel's centre and 195 above it.
    closeButton_->setPosition(panel_->position() + panel_->size().at(closeOffset.x, closeOffset.y));
}

void VipAcvityLayer::backhandle() {
    removeWebView();
    // The owner may let go of this layer here, so nothing after this call touches a member.
    if (owner_) owner_->RemoveVipAcvityLayerDeletage();
    if (auto* bar = SceneFrameViewLayer::shareSceneView()) bar->setVisible(true);
}

// The privileges

void VipAcvityLayer::initShowVipPrivilegeEvent() {
    showPanel("main-HUO-BG2.png", {0.44f, 0.39f}, vipTab_);
    Menu& menu = addMenu(*panel_, 0, kFrontPriority);
    const auto spareHandle = [this] {
        if (owner_) owner_->getMoreGems();
    };
    menu.add(button("main-HUO-BN-B1b.png", boldLabel(text("L_moeny"), 16, colour::darkYellow), spareHandle))
        .atFraction(0.78f, 0.62f);
    // cardFaceButton() needs a card to draw, so this one stands in until showReward() sets the
    // reward of the level.
    rewardCard_ = make<Card>(kFirstRewardCard);
    rewardButton_ =
        menu.add(cardFaceButton(*rewardCard_, CostBadge::Shown, [this] { showCard(); })).atFraction(0.53f, 0.66f);

    levelTitle_ = panel_->add(boldLabel("", 26, kPaleGold)).atFraction(0.77f, 0.8f);
    progress_ =
        panel_->add(boxed(boldLabel("", 12, kPaleGold), {149 * factor(), 14 * factor()})).atFraction(0.76f, 0.73f);
    initScrollView();
    // Opens on the next level to reach: VIP 0 shows level 1, VIP 3 shows level 4, and VIP 10 stays
    // at 10.
    initShowVipPrivilege(std::clamp(hero().vipLevel + 1, 1, kTopLevel));
}

void VipAcvityLayer::initScrollView() {
    constexpr float kGap = 6;
    const Size size = pictureSize("main-HUO-BN-B1.png");
    const auto view = make<ScrollView>(Size{size.width, 0.75f * panel_->height()}, Direction::Vertical);
    view->setTouchPriority(kFrontPriority);
    view->setContentSize({size.width, kTopLevel * (size.height + kGap) - kGap});
    panel_->add(view).atFraction(0.04f, 0.08f);
    // The list shows its buttons whole, so its cut falls between two of them: only a chevron tells that more follow.
    // The buttons fill the list, so the chevron stands beyond its edge, where the panel's slot reaches past it.
    EdgeFade::on(*view, EdgeFade::kOnHall, kLevelFade).withMarksOutside(kChevronBeyond * panel_->height());

    // The menu hangs in the container so that the buttons scroll with it. Each is tagged with its
    // level, by which initShowVipPrivilege() finds it.
    levelMenu_ = &addMenu(*view->container(), 0, kInnerPriority);
    for (int level = 1; level <= kTopLevel; ++level) {
        const auto item = choiceButton("main-HUO-BN-B1.png", "main-HUO-BN-B1-off.png",
                                       [this, level] { initShowVipPrivilege(level); });
        addCaption(*item, label(format("VIP {}", level), 26, colour::gray));
        levelMenu_->add(item, 0, level)
            .anchor(0, 0)
            .at(0, static_cast<float>(kTopLevel - level) * (size.height + kGap));
    }
    // Level 1 has the highest y and level 10 stands at 0, so the lowest offset shows the top of
    // the list and offset 0 its end with the high levels.
    view->setOffset({0, hero().vipLevel <= kLastLowLevel ? view->minOffset().y : 0});
}

void VipAcvityLayer::initShowVipPrivilege(int level) {
    for (int each = 1; each <= kTopLevel; ++each) levelMenu_->childByTag<MenuItem>(each)->setEnabled(each != level);
    levelTitle_->setText(format("VIP {}", level));
    const Json& privileges = privilegeList_[format("Vip{}", level)];
    showPrivilegeText(privileges);
    showReward(level, privileges);
    setRmbToVipLevel(level);
}

void VipAcvityLayer::showPrivilegeText(const Json& privileges) {
    std::string lines;
    for (int line = 1; line <= kPrivilegeLines; ++line) {
        // The key has a fixed 0 before the number, so it fits one digit only: a tenth line would
        // ask for "Privilege010".
        lines += privileges[format("Privilege0{}", line)].asString() + '\n';
    }
    log("{}_s", lines);

    const Size page = panel_->size();
    const Size box{0.58f * page.width, 0.42f * page.height};
    const auto view = make<ScrollView>(Size{0.6f * page.width, 0.35f * page.height}, Direction::Vertical);
    view->setTouchPriority(kInnerPriority);
    // The text box is taller than the view, so there is always something to scroll: with a page
    // 500 high, 210 against 175.
    view->setContentSize(box);
    view->container()->add(boxed(boldLabel(lines, 17, colour::darkYellow), box, Align::Left)).centred();
    view->scrollToTop();
    EdgeFade::on(*view, EdgeFade::kOnHall);
    dismiss(privilegeText_);
    privilegeText_ = panel_->add(view).atFraction(0.32f, 0.09f);
}

void VipAcvityLayer::showReward(int level, const Json& privileges) {
    // These two levels show a plain picture, and the button is disabled because there is no card
    // for showCard() to open.
    if (level == kTicketLevel || level == kEquipmentLevel) {
        rewardButton_->setNormal(sprite(level == kTicketLevel ? "VIP-CcardIMG.png" : "VIP-equipIMG.png"));
        rewardButton_->setEnabled(false);
    } else if (privileges.has("card_name")) {
        rewardCard_ = make<Card>(privileges["card_name"].toString());
        showCardFace(*rewardButton_, *rewardCard_, CostBadge::Shown);
        rewardButton_->setEnabled(true);
    }
}

void VipAcvityLayer::setRmbToVipLevel(int level) {
    const int reached = hero().vipLevel;
    if (reached >= level) return progress_->setText(text("VIP_ydd"));
    // At VIP 2 the progress is shown up to level 6 and left blank from level 7 on.
    if (level > reached + kLevelsInSight) return progress_->setText("");
    // vipCurExp is added to the threshold of the level reached, as both numbers shown are totals.
    // At VIP 2 with 30 more, level 4 reads 50 + 30 of 300: "80/300".
    progress_->setText(format("{}/{}", hero().vipCurExp + getNextLevelNeexExp(reached), getNextLevelNeexExp(level)));
}

void VipAcvityLayer::showCard() { CardInfo::open(*this, *rewardCard_, kCardPopupZ); }

// The activities

void VipAcvityLayer::initShowActionEvent() {
    showPanel("main-HUO-BG1.png", {0.442f, 0.4f}, activitiesTab_);
    // During initVipAcvityLayer() the layer may not be running yet; then onEnter() shows the web
    // view, knowing this page by its disabled tab.
    if (isRunning()) showWebView();
}

/// The host's view floats above the game, so it must not appear before the panel does, nor for one that never will.
void VipAcvityLayer::onEnter() {
    if (activitiesTab_ && !activitiesTab_->isEnabled()) showWebView();
}

void VipAcvityLayer::showWebView() {
    // The host counts in frame pixels and from the top, while y grows upwards here. With a frame
    // 1920 wide over a visible 960 x 640 the factor is 2; a panel of 800 x 500 centred there gives
    // left 120 and top 145, so the view starts at pixel 240, 290.
    const float pixels = director().frameSize().width / visible().size.width;
    const Size page = panel_->size();
    const float left = panel_->x() - 0.45f * page.width - visible().left();
    const float top = visible().top() - (panel_->y() + 0.35f * page.height);
    webView_ = WebViewBridge::create();
    webView_->showWebView(ServerList::share().activeUrl, left * pixels, top * pixels, 0.88f * page.width * pixels,
                          0.83f * page.height * pixels);
}

void VipAcvityLayer::removeWebView() {
    // The exchange leaves null behind, so a further call, as from onExit() after backhandle(),
    // does nothing.
    if (const auto view = std::exchange(webView_, nullptr)) view->removeWebView();
}

}  // namespace game
