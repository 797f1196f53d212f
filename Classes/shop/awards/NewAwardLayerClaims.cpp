// The awards centre's rows at work: claiming one, and what takes its place.
#include <algorithm>

#include "Classes/cards/detail/CardInfo.h"
#include "Classes/hub/bar/SceneFrameViewLayer.h"
#include "Classes/shop/awards/AwardRow.h"
#include "Classes/shop/awards/NewAwardLayer.h"

namespace game {
namespace {

/// The server has paid this award before, so the profile is out of date.
constexpr int kProfileOutOfDate = 8;
constexpr float kTierSlideSeconds = 0.2f;

constexpr std::pair<const char*, int HeroData::*> kTotals[] = {
    {"gold", &HeroData::gold},      {"gems", &HeroData::gems},  {"stamina", &HeroData::stamina},
    {"ticket", &HeroData::tickets}, {"sto", &HeroData::stones}, {"gift", &HeroData::friendGifts},
};

bool isFilledObject(const Json& value) { return value.isObject() && !value.empty(); }

}  // namespace

Ptr<AwardRow> NewAwardLayer::newRow(std::size_t index, int* listId) {
    auto row = make<AwardRow>();
    const int card = row->show_award_info(entries_[index], dictionary_, [this](int id) { show_card_info(id); });
    if (listId) *listId = card;
    return row;
}

void NewAwardLayer::addClaimButton(std::size_t index) {
    const auto place = listed_ == Login ? AwardRow::ButtonPlace::UnderStamp : AwardRow::ButtonPlace::Corner;
    rows_[index]->addClaimButton(place, isEnabled(entries_[index]), [this, index] { ReceiveBtn(index); });
}

void NewAwardLayer::ReceiveBtn(std::size_t index) {
    if (index >= entries_.size()) return;
    playButtonSound();
    post(
        endpoint::kGetAward, GenenalUpdate::getRequestData_get_award(entries_[index]["id"].toString()),
        [this, index](const Reply& reply) { onHttpRequestCompleted(reply, index); }, kRules);
}

void NewAwardLayer::onHttpRequestCompleted(const Reply& reply, std::size_t index) {
    if (reply.code() == kProfileOutOfDate) {
        leaveForLogin();
        return GeneralMethod::showNotice(text("Msg_jlcc2"));
    }
    if (!reply.succeeded()) return tell(reply.unknownCodeMessage());

    takeRewards(reply);
    if (index >= rows_.size() || !rows_[index]) return;
    const bool advanced = listed_ == Achievements && advanceTier(index);
    if (!advanced || !isEnabled(entries_[index])) --claimable(listed_);
    showBadge(listed_, claimable(listed_));
    if (advanced) {
        show_next_award_action(index);
    } else {
        rows_[index]->mark_cell();
    }
}

void NewAwardLayer::takeRewards(const Reply& reply) {
    for (const auto& [key, total] : kTotals) {
        if (reply.value().has(key)) hero().*total = reply[key].toInt();
    }
    if (bar_) bar_->refreshGems();
    if (const Json& card = reply["card"]; isFilledObject(card)) {
        CardInfo::open(*this, *hero().collectCard(card["id"].toString(), card["list_id"].toString(), true), kPopupZ);
    }
    if (const Json& item = reply["groom"]; isFilledObject(item)) {
        hero().winGroom(item["id"].toString(), item["list"].toString(), item["num"].toInt());
    }
}

bool NewAwardLayer::advanceTier(std::size_t index) {
    const auto next =
        std::ranges::find_if(nextTiers_, [&](const Json& tier) { return tier["type"] == entries_[index]["type"]; });
    if (next == nextTiers_.end()) return false;
    entries_[index] = *next;
    nextTiers_.erase(next);
    return true;
}

void NewAwardLayer::show_next_award_action(std::size_t index) {
    const Weak<AwardRow> old = rows_[index];
    const Point rest{old->parent()->width() / 2, old->y()};
    const Point shift{old->width(), 0};
    // A second tap on the leaving row would claim the tier that is only just arriving.
    old->removeClaimButton();
    old->stopAllActions();
    old->run(act::moveTo(kTierSlideSeconds, rest - shift));

    const auto arrived = [this, index, old] {
        if (old) old->removeFromParent();
        addClaimButton(index);
    };
    rows_[index] = old->parent()
                       ->add(newRow(index), 0, old->tag())
                       .at(rest + shift)
                       .run(act::sequence(act::moveTo(kTierSlideSeconds, rest), act::call(arrived)));
}

void NewAwardLayer::show_card_info(int listId) { CardInfo::open(*this, *make<Card>(std::to_string(listId)), kPopupZ); }

}  // namespace game
