/*
 * Runs the awards centre, where each tab shows a list fetched from the server. initface builds the
 * tabs and opens one through allBtn; the reply goes to listArrived, which replaces the entries,
 * draws the rows and updates the badge. entries_ and rows_ share their indices, so both must be
 * replaced together. The counts behind the badges live in the player's profile. The player leaves
 * through the owner, either by backBtn or, from the VIP pages, by getMoreGems.
 */
#include "Classes/shop/awards/NewAwardLayer.h"

#include <algorithm>
#include <cmath>

#include "Classes/foundation/net/DailyAwardsCallBack.h"
#include "Classes/foundation/ui/EdgeFade.h"
#include "Classes/hub/bar/SceneFrameViewLayer.h"
#include "Classes/shop/awards/AwardRow.h"
#include "Classes/shop/common/CardFaceButton.h"
#include "Classes/shop/common/LanguageLists.h"
#include "Classes/shop/common/ShopButtons.h"
#include "engine/widgets/ScrollView.h"

namespace game {
namespace {

constexpr int kFrameZ = 2;
constexpr int kListZ = 3;
constexpr int kBoxZ = 100;
/// Behind the frame bar and every menu.
constexpr int kTouchPriority = 1;
constexpr int kFirstRowTag = 110;
constexpr float kSlideInDistance = 1024;

struct TabFacts {
    const char* captionKey;
    const Endpoint& list;
    int HeroData::*claimable;
};

// Indexed by Tab, so the order must match that enum.
constexpr TabFacts kTabs[] = {
    {"Msg_dljl", endpoint::kGetDayLoginAward, &HeroData::dayAwards},
    {"Msg_cjjl", endpoint::kGetAchAward, &HeroData::achievementAwards},
    {"Msg_yqm", endpoint::kDayTask, &HeroData::taskAwards},
};

// Any status other than "0" counts as claimed.
bool isClaimed(const Json& loginAward) { return loginAward["status"].toString() != "0"; }

/// What follows the number of days on the card panel. Russian declines the noun with the number.
const char* daysLeftKey(std::int64_t days) {
    // With zero days left, Russian uses the common text too.
    return language() != Language::Russian || days == 0 ? "Msg_klq" : russianDaysKey(days);
}

}  // namespace

NewAwardLayer::NewAwardLayer() : Screen(kBoxZ), dictionary_(kDictionaries.load()) {
    add(veil(120));
    listenForTouches(kTouchPriority);
}

// Gives a reference into the profile, so assigning to the result changes the player's count.
int& NewAwardLayer::claimable(Tab tab) { return hero().*kTabs[tab].claimable; }

void NewAwardLayer::initface(NewAwardLayerDeletage* owner, SceneFrameViewLayer* bar) {
    owner_ = weakOwner(owner);
    bar_ = bar;
    add(sprite("PUB-Bg3.png")).at(visible().centre());
    Menu& menu = addMenu(*this, kFrameZ);
    MenuItem& vipButton = *menu.add(make<VipButton>(VipButton::kInAwards, [this] { addVIPLayer(); }));
    addTabs(menu);

    // Later visits open the first tab with something to claim. With 0 login awards and 3
    // achievements that is Achievements; with neither it is Tasks, even if that has nothing.
    if (tutorial::done(tutorial::kAwardsOpened)) {
        if (claimable(Login) != 0) return allBtn(Login);
        return allBtn(claimable(Achievements) != 0 ? Achievements : Tasks);
    }
    // The first visit is the tutorial's, which must not stray into the shop.
    if (bar_) bar_->setGemButtonEnabled(false);
    vipButton.setEnabled(false);
    // Has to follow the test above, which it would otherwise turn true. Once it is set, stepDue
    // passes over OpenAwards and can go on to BackToCampaign.
    tutorial::mark(tutorial::kAwardsOpened);
    allBtn(Login);
}

void NewAwardLayer::addTabs(Menu& menu) {
    const float middle = visible().centre().x - 0.016f * visible().size.width;
    for (const Tab tab : {Login, Achievements, Tasks}) {
        const auto item = twoPictureButton("store-bn.png", "VIP-BN-off.png", [this, tab] { allBtn(tab); });
        // Gives -1, 0 and 1 for the three tabs, so the layout relies on Achievements being the
        // middle value of the enum.
        const auto fromMiddle = static_cast<float>(tab - Achievements);
        tabs_[tab] = menu.add(item).at(middle + fromMiddle * 1.12f * item->width(), visible().top() - item->height());
        captions_[tab] = item->add(fitted(boldLabel(text(kTabs[tab].captionKey), {28, 18}), 0.67f * item->width()), 1)
                             .atFraction(0.5f, 0.6f);
        // Comes after the tab and its caption are stored, because showBadge moves the caption and
        // measures the tab.
        showBadge(tab, claimable(tab));
    }
}

void NewAwardLayer::showBadge(Tab tab, int count) {
    // The old badge goes first, so repeated calls do not stack badges.
    dismiss(badges_[tab]);
    // A badge covers the tab's right end, so while it shows the caption stands left of the middle, clear of the rim and
    // the badge; without one it stands in the middle.
    if (captions_[tab]) captions_[tab]->setPosition(tabs_[tab]->size().at(count < 1 ? 0.5f : 0.38f, 0.6f));
    if (count < 1) return;
    const float width = tabs_[tab]->width();
    badges_[tab] = tabs_[tab]->add(sprite("NUMbar.png"), 1).at(0.85f * width, 0.15f * width);
    badges_[tab]->add(boldLabel(CommaNumber::addCommaToNumber(count), 28)).centred();
}

// Disables the chosen tab and enables the others, so the open tab cannot be requested again by a
// tap. If the request fails, the player gets a message and the list on screen stays.
void NewAwardLayer::allBtn(Tab tab) {
    // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): the tabs belong to this layer's menu and live as long as it.
    for (const auto& each : tabs_) each->setEnabled(each.get() != tabs_[tab].get());
    playButtonSound();
    const auto arrived = [this, tab](const Reply& reply) {
        if (!reply.succeeded()) return tell(reply.unknownCodeMessage());
        listArrived(tab, reply["data"]);
    };
    post(kTabs[tab].list, GenenalUpdate::getRequestData_award(), arrived, kRules);
}

void NewAwardLayer::listArrived(Tab tab, const Json& data) {
    // Having no tasks brings a notice instead of an empty page. Returning before removeScrollView
    // keeps the former list together with its entries and listed_.
    if (tab == Tasks && data.empty()) {
        claimable(tab) = 0;
        showBadge(tab, 0);
        return tell(text("task_finish"));
    }
    removeScrollView();
    // Achievements come as two lists, the tiers to show under "first" and those that follow under
    // "next". For the other tabs the data itself is the list.
    entries_ = (tab == Achievements ? data["first"] : data).items();
    nextTiers_ = data["next"].items();
    initScrollview(tab);

    // A claimed login award can still be enabled, so it is left out: five enabled entries with
    // four claimed count as 1.
    const auto count = static_cast<int>(std::ranges::count_if(
        entries_, [tab](const Json& entry) { return isEnabled(entry) && !(tab == Login && isClaimed(entry)); }));
    if (count > 0) claimable(tab) = count;
    showBadge(tab, count);
}

// The card panel is a child of this layer, not of the list, and has to be dismissed separately.
void NewAwardLayer::removeScrollView() {
    dismiss(list_);
    dismiss(cardPanel_);
    rows_.clear();
}

// Rows are stacked from the top of the content down. With a pitch of 100, a gap of 10 and three
// entries, the content is 290 high and the rows' bottom edges lie at 200, 100 and 0. Without
// entries the height would come to -10, hence the lower bound of 0.
void NewAwardLayer::initScrollview(Tab tab) {
    listed_ = tab;
    const MenuItem& middle = *tabs_[Achievements];
    const Size picture = pictureSize(AwardRow::kPicture);
    const float rowWidth = AwardRow::kScale * picture.width;
    const float gap = 0.04f * unit().height;
    const float pitch = gap + AwardRow::kScale * picture.height;
    const float contentHeight = std::max(0.f, static_cast<float>(entries_.size()) * pitch - gap);

    // The view reaches from the lower edge of the tabs to the bottom of the screen, cut to whole
    // units.
    const Size viewSize{std::trunc(rowWidth), std::trunc(middle.y() - middle.height() / 2 - visible().bottom())};
    const auto view = make<ScrollView>(viewSize, Direction::Vertical);
    list_ = add(view, kListZ).at(middle.x() - viewSize.width / 2, visible().bottom());
    view->setContentSize({rowWidth, contentHeight});
    view->scrollToTop();
    EdgeFade::on(*view, EdgeFade::kOnHall);

    int lastCard = AwardRow::kNoCard;
    for (std::size_t index = 0; index < entries_.size(); ++index) {
        const auto place = static_cast<float>(index);
        const Point rest{rowWidth / 2, contentHeight - (place + 1) * pitch + gap};
        // Each row starts off to the right and slides to its place, taking 0.1 longer than the one
        // above; the first arrives at once. Appending in the order of the entries is what lets
        // rows_[index] stand for entries_[index].
        rows_.emplace_back(view->container()
                               ->add(newRow(index, &lastCard), 0, kFirstRowTag + static_cast<int>(index))
                               .at(rest + Point(kSlideInDistance, 0))
                               .run(act::moveTo(0.1f * place, rest))
                               .get());
        if (tab == Login && isClaimed(entries_[index])) {
            rows_[index]->mark_cell();
        } else {
            addClaimButton(index);
        }
    }
    // If newRow has left lastCard untouched, there is no card to show and the panel is omitted.
    if (tab == Login && lastCard != AwardRow::kNoCard) showCardPanel(lastCard);
}

/// The card that crowns the login streak, and the days that are left until then.
void NewAwardLayer::showCardPanel(int listId) {
    Sprite& panel = *add(sprite("bonus-card-bg.png"), kFrameZ)
                         .anchor(0, 0.5f)
                         .at(visible().at(0, 0.5f) - Point(0, 0.64f * unit().height));
    cardPanel_ = &panel;

    // Counts the days not yet enabled: with days 1 to 7 listed and 1 to 3 enabled, 4 remain.
    // Requiring a positive day leaves out the VIP entry, whose day is -1.
    const std::int64_t days = std::ranges::count_if(
        entries_, [](const Json& entry) { return entry["day"].toInt() > 0 && entry["enable"].toString() == "0"; });
    const bool russian = language() == Language::Russian;
    const Label* last =
        panel.add(boldLabel(text("Msg_zdl"), 12, colour::brown)).atFraction(russian ? 0.4f : 0.3f, 0.8f);
    // The number and the closing words are chained to the label before them. Positions are
    // centres, so each step is half the sum of both widths: after a label 40 wide at 100, one 20
    // wide goes to 130 and their edges meet at 120.
    for (const auto& next :
         {boldLabel(std::to_string(days) + (russian ? "" : text("Msg_days")), 20, colour::darkYellow),
          boldLabel(text(daysLeftKey(days)), 12, colour::brown)}) {
        last = panel.add(next).at(last->x() + (last->width() + next->width()) / 2, last->y());
    }

    const auto card = make<Card>(std::to_string(listId));
    addMenu(panel)
        .add(cardFaceButton(*card, CostBadge::Hidden, [this, listId] { show_card_info(listId); }))
        .atFraction(0.5f, 0.42f);
}

// The bar is hidden while the VIP pages are open; RemoveVipAcvityLayerDeletage shows it again, so
// the pages must be closed through that method.
void NewAwardLayer::addVIPLayer() {
    if (bar_) bar_->setVisible(false);
    vipPages_ = add(VipAcvityLayer::create(), kPopupZ);
    vipPages_->initVipAcvityLayer(this, false);
}

void NewAwardLayer::RemoveVipAcvityLayerDeletage() {
    if (bar_) bar_->setVisible(true);
    dismiss(vipPages_);
}

void NewAwardLayer::getMoreGems() {
    RemoveVipAcvityLayerDeletage();
    hero().getpop(true);
    if (owner_) owner_->backFromAwardLayer(false);
}

// The owner is told only once the reply is in, so the layer stays on screen until then.
void NewAwardLayer::backBtn() {
    playButtonSound();
    // Counters that could not be refreshed are no reason to keep the player here.
    const auto arrived = [this](const Reply& reply) {
        if (reply.succeeded()) DailyAwardsCallBack::store(reply.value());
        if (owner_) owner_->backFromAwardLayer(true);
    };
    post(endpoint::kDayAwardNum, GenenalUpdate::getRequestData_DeviceID(), arrived, kRules);
}

}  // namespace game
