/*
 * Builds one row of the award list from a server entry. show_award_info lays out the title, the
 * progress and the reward amounts, then fills the left end with a card button or, without a card,
 * with the icon that showRewards chose. The kRewards table decides both the order of the amounts
 * and that icon. The claim button and the stamp come later, from the list that owns the row.
 */
#include "Classes/shop/awards/AwardRow.h"

#include "Classes/shop/common/LanguageLists.h"
#include "Classes/shop/common/ShopButtons.h"

namespace game {
namespace {

constexpr std::string_view kCardKey = "list_id";
constexpr std::string_view kCardIcon = "bonusicon-04.png";
// Also the mark by which showRewards recognises gold, so another kind with this picture would be
// held back to the end as well.
constexpr std::string_view kGoldIcon = "bonusicon-01.png";
constexpr std::string_view kDayTitles = "10000";
// The two titles that name a VIP level.
constexpr std::string_view kVipDay = "-1";
constexpr std::string_view kVipAchievement = "0.0.5";

// Ties an entry's key to two pictures: one that can stand for the whole award, and a small one
// beside the amount.
struct RewardKind {
    std::string_view key;
    std::string_view icon;
    const char* amountPicture;
    Colour tint = colour::white;
    /// Its icon replaces that of an earlier reward.
    bool dominant = false;
};

// In byte order of the keys, which is the order of the amounts; only gold is moved to the end.
constexpr RewardKind kRewards[] = {
    {"aat", "Spvp-storeicon03.png", "bonus-iconPVP01.png"},
    {"ahh", "Spvp-storeicon01.png", "bonus-iconPVP02.png"},
    {"akh", "Spvp-storeicon02.png", "bonus-iconPVP03.png"},
    {"g_num", "bonusicon-06.png", "bones-upgd.png"},
    {"gems", "bonusicon-02.png", "store-gem.png", {240, 128, 240}, true},
    {"gift", "friends-gifticonS.png", "bones-gift.png"},
    {"gold", kGoldIcon, "store-coins.png", {248, 155, 17}},
    {kCardKey, kCardIcon, "card-icon9.png", colour::white, true},
    {"stmina", "bonusicon-05.png", "bones-vI.png"},  // The server's spelling.
    {"sto", "storeicon-S.png", "bonus-icon5.png"},
    {"ticket", "bonusicon-03.png", "store-Ccard.png"},
};

}  // namespace

// The anchor is the middle of the bottom edge, and NewAwardLayer computes its row positions for
// that point.
AwardRow::AwardRow() : Sprite(Asset(kPicture).path) {
    setAnchor({0.5f, 0});
    setScale(kScale);
}

int AwardRow::show_award_info(const Json& entry, const Json& dictionary, const std::function<void(int)>& cardTapped) {
    showTitle(entry, dictionary);
    showProgress(entry);
    const std::string_view icon = showRewards(entry);
    const int listId = entry[kCardKey].toInt();
    if (listId > kNoCard) {
        // The lambda copies cardTapped, which is only a reference to the caller's function,
        // because the tap comes after this call has returned.
        addMenu(*this, 1).add(smallCardButton(listId, [=] { cardTapped(listId); })).atFraction(0.115f, 0.5f);
        return listId;
    }
    add(sprite(icon), 1).atFraction(0.115f, 0.5f);
    return kNoCard;
}

// The entry's shape decides the source of the title: "day" and "name" are looked up in the
// dictionary, while "s_name" is the text itself. Only a named entry has a description.
void AwardRow::showTitle(const Json& entry, const Json& dictionary) {
    std::string title;
    bool namesVipLevel = false;
    if (entry.has("day")) {
        const std::string day = entry["day"].toString();
        title = dictionary[kDayTitles][day].asString();
        namesVipLevel = day == kVipDay;
    } else if (entry.has("name")) {
        const std::string name = entry["name"].toString();
        title = dictionary[name]["name"].asString();
        namesVipLevel = name == kVipAchievement;
        add(boxed(label(dictionary[name]["desc"].asString(), 17, colour::darkYellow), {0.52f * width(), 46},
                  Align::Left, VerticalAlign::Centre))
            .anchor(0, 0)
            .atFraction(0.22f, 0.31f);
    } else {
        title = entry["s_name"].toString();
    }
    if (namesVipLevel) fillPlaceholder(title, "[level]", entry["vip"].toString());
    add(label(title, 20, colour::brown)).anchor(0, 0).atFraction(0.22f, 0.67f);
}

void AwardRow::showProgress(const Json& entry) {
    if (!entry.has("need") || !entry.has("cur")) return;
    // The target goes first because its width places the current value: "/10" ends at the right
    // edge, and "7" ends one unit before it, giving "7/10".
    const Label& target =
        *add(label("/" + entry["need"].toString(), 20, {210, 210, 211})).anchor(1, 0).atFraction(0.95f, 0.67f);
    add(label(entry["cur"].toString(), 20)).anchor(1, 0).at(target.x() - target.width() - 1, target.y());
}

// The first kind present gives the icon until a dominant one replaces it. With g_num, gems and
// gold, the icon is that of gems, and the amounts take slots 0, 1 and 2 with gold last. An entry
// with both gems and a card gets the card's icon, since that kind comes later.
std::string_view AwardRow::showRewards(const Json& entry) {
    std::string_view icon;
    const RewardKind* gold = nullptr;
    int slot = 0;
    const auto showAmount = [&](const RewardKind& kind) {
        // A card's value is its catalogue id, not an amount, so it is shown as 1.
        show_award_num(kind.amountPicture, kind.key == kCardKey ? "1" : entry[kind.key].toString(), kind.tint, slot++);
    };
    for (const RewardKind& kind : kRewards) {
        if (!entry.has(kind.key)) continue;
        if (icon.empty() || kind.dominant) icon = kind.icon;
        if (kind.icon == kGoldIcon) {
            gold = &kind;
        } else {
            showAmount(kind);
        }
    }
    if (gold) showAmount(*gold);
    return icon.empty() ? kGoldIcon : icon;
}

// Slots are spaced by 0.145 of the row's width: slot 0 starts at 0.21 and slot 2 at 0.5.
void AwardRow::show_award_num(const Asset& picture, const std::string& amount, Colour tint, int slot) {
    const Sprite& symbol = *add(sprite(picture)).anchor(0, 0.5f).atFraction(0.21f + 0.145f * slot, 0.22f);
    add(boldLabel(amount, 17, tint)).anchor(0, 0.5f).at(symbol.x() + symbol.width() + 3, symbol.y());
}

// claimMenu_ remembers one menu only, so call removeClaimButton before adding another button.
void AwardRow::addClaimButton(ButtonPlace place, bool enabled, Callback tapped) {
    const auto item = twoPictureButton("levelup-BN.png", "levelup-BN-off.png", std::move(tapped));
    addCaption(*item, boldLabel(text("F_lq"), {24, 20}, colour::ink));
    item->setEnabled(enabled);
    claimMenu_ = &addMenu(*this);
    if (place == ButtonPlace::Corner) {
        claimMenu_->add(item).anchor(1, 0).atFraction(0.97f, 0.15f);
    } else {
        claimMenu_->add(item).atFraction(0.87f, 0.3f);
    }
}

// The button goes first, as the stamp lands in the same part of the row. The stamp starts at three
// times its size and shrinks to 0.8.
void AwardRow::mark_cell() {
    removeClaimButton();
    add(sprite("bonus_Z01.png")).atFraction(0.87f, 0.5f).scale(3).run(act::scaleTo(0.4f, 0.8f));
}

}  // namespace game
