// Goods at fixed prices.
#include <algorithm>
#include <utility>

#include "realm/core/Request.h"
#include "realm/core/Rules.h"
#include "realm/core/World.h"
#include "realm/model/Reward.h"
#include "realm/shop/Price.h"
#include "realm/shop/Store.h"

namespace realm {
namespace {

using shop::Price;

constexpr int kStaminaClass = 6;
constexpr int kStaminaLimitReached = 9;

struct Goods {
    int id;
    /// Offered to VIP players only, once a day.
    bool vip;
    Price price;
    Reward reward;
    std::string_view icon;
    Phrase name;
    Phrase description;
    Phrase remark;

    bool isStamina() const { return id == kStaminaClass; }
    /// The reply has no member for stamina beyond the cap, so none is sold, and only what is given is paid for: its
    /// share of the price, rounded up. A full player is offered the whole amount, and refused.
    std::pair<Price, Reward> offerTo(const Player& player) const {
        const int room = Player::kStaminaCap - player.stamina();
        if (!isStamina() || room <= 0 || room >= reward.stamina) return {price, reward};
        Reward part = reward;
        part.stamina = room;
        return {{price.currency, (price.amount * room + reward.stamina - 1) / reward.stamina}, part};
    }
    std::int64_t& boughtToday(Player& player) const {
        return player.daily((vip ? "shop.vipGoods." : "shop.goods.") + std::to_string(id));
    }
    bool isOfferedTo(Player& player) const { return !vip || (player.vipLevel() > 0 && boughtToday(player) == 0); }
};

// clang-format off
constexpr Phrase kStamina{"Stamina", "Ausdauer", "Энергия", "体力", "體力"};
constexpr Phrase kTapToSee{"Tap the picture to see it.", "Zum Ansehen antippen.", "Нажмите на картинку.", "点击图片查看", "點選圖片查看"};

const std::vector<Goods>& allGoods() {
    static const std::vector<Goods> goods{
        {kStaminaClass, false, {Currency::Gems, 50}, {.stamina = 100}, "store-stamina.png", kStamina,
         {"Restores 100, up to 150.", "Füllt 100 auf, bis 150.", "Восполняет 100, но не выше 150.", "恢复100点，最多至150", "恢復100點，最多至150"},
         {"VIPs may buy it more often.", "VIPs dürfen öfter kaufen.", "VIP может покупать чаще.", "VIP可购买更多次", "VIP可購買更多次"}},
        {kStaminaClass, true, {Currency::Gems, 0}, {.stamina = 30}, "store-stamina-vip.png", kStamina,
         {"Restores 30, up to 150.", "Füllt 30 auf, bis 150.", "Восполняет 30, но не выше 150.", "恢复30点，最多至150", "恢復30點，最多至150"},
         {"A daily gift for VIPs.", "Tägliches Geschenk für VIPs.", "Ежедневный подарок для VIP.", "VIP每日赠礼", "VIP每日贈禮"}},
        {1, false, {Currency::Gold, 2000}, {.friendGifts = 1}, "store-present.png",
         {"Gift", "Geschenk", "Подарок", "礼包", "禮包"},
         {"A gift to send to a friend.", "Ein Geschenk für einen Freund.", "Подарок для друга.", "可赠送给好友的礼包", "可贈送給好友的禮包"},
         {"Deepens a friendship.", "Vertieft die Freundschaft.", "Укрепляет дружбу.", "增进好友情谊", "增進好友情誼"}},
        {2, false, {Currency::Gems, 600}, {.cards = {56}}, "store-draw-gems.png",
         {"Champion", "Heldin", "Героиня", "女英雄", "女英雄"},
         {"A four-star card.", "Eine Karte mit vier Sternen.", "Карта с четырьмя звёздами.", "一张四星卡牌", "一張四星卡牌"}, kTapToSee},
        {3, false, {Currency::Tickets, 2}, {.cards = {154}}, "store-draw-lore.png",
         {"Insight", "Einsicht", "Прозрение", "洞察宝珠", "洞察寶珠"},
         {"A four-star experience card.", "Erfahrungskarte, vier Sterne.", "Карта опыта, четыре звезды.", "一张四星经验卡", "一張四星經驗卡"}, kTapToSee},
        {4, false, {Currency::Gems, 60}, {.stone = 10}, "store-stones.png",
         {"Stones", "Steine", "Камни", "锻造石", "鍛造石"},
         {"Ten stones for the forge.", "Zehn Steine für die Schmiede.", "Десять камней для кузницы.", "十颗锻造石", "十顆鍛造石"},
         {"For making equipment.", "Zum Herstellen von Ausrüstung.", "Для ковки снаряжения.", "用于合成装备", "用於合成裝備"}},
        {5, false, {Currency::Gold, 20000}, {.equipment = {10}}, "store-sword.png",
         {"Sword", "Schwert", "Меч", "卫兵之剑", "衛兵之劍"},
         {"A guard's sword, ready made.", "Ein fertiges Gardeschwert.", "Готовый меч стража.", "一把现成的卫兵之剑", "一把現成的衛兵之劍"},
         {"Worn from level 10.", "Tragbar ab Stufe 10.", "Доступен с 10-го уровня.", "10级可装备", "10級可裝備"}},
        {7, false, {Currency::Gems, 450}, {.tickets = 5}, "store-draw-ticket.png",
         {"Hero's Writs", "Heldenbriefe", "Грамоты героя", "英雄券", "英雄券"},
         {"Five writs.", "Fünf Heldenbriefe.", "Пять грамот героя.", "五张英雄券", "五張英雄券"},
         {"Each draws a card.", "Jedes zieht eine Karte.", "Каждый даёт одну карту.", "每张可抽卡一次", "每張可抽卡一次"}},
    };
    return goods;
}
// clang-format on

Reply mall(Player& player) {
    Reply list = Reply::list();
    for (const Goods& goods : allGoods()) {
        if (!goods.isOfferedTo(player)) continue;
        const auto [price, reward] = goods.offerTo(player);
        const bool isCard = !reward.cards.empty();
        list.push(price.describe().merge({{"class", goods.id},
                                          {"vip", goods.vip},
                                          {"icon", goods.icon},
                                          {"touch", isCard},
                                          {"list_id", isCard ? reward.cards.front() : 0},
                                          {"name", goods.name.in(player.language)},
                                          {"des", goods.description.in(player.language)},
                                          {"des_2", goods.remark.in(player.language)},
                                          {"num", reward.stamina},
                                          {"times", goods.boughtToday(player)}}));
    }
    return list;
}

Reply buyGoods(Request& request) {
    Player& player = request.player();
    const auto ensure = [&player](bool condition, int code) {
        if (!condition) refuse(code, {{"mall", mall(player)}});
    };
    const auto goods = std::ranges::find_if(allGoods(), [&request](const Goods& each) {
        return each.id == request.integer("class") && each.vip == (request.integer("vip", 0, 1) == 1);
    });
    ensure(goods != allGoods().end() && goods->isOfferedTo(player), shop::kWithdrawn);
    const auto [price, reward] = goods->offerTo(player);
    ensure(player.balance(price.currency) >= price.amount, price.codeWhenShort());
    if (goods->isStamina()) {
        ensure(goods->vip || goods->boughtToday(player) < player.vipBenefits().staminaPurchases, kStaminaLimitReached);
        require(player.stamina() < Player::kStaminaCap);
    }
    player.spend(price.currency, price.amount);
    const Granted granted = grant(player, reward);
    ++goods->boughtToday(player);
    player.report(Event::GoodsBought);

    const auto describe = [](const Equipment& piece) { return Reply{{"id", piece.id}, {"eq_id", piece.kind->id}}; };
    return shop::purchaseReply(player, granted.cards)
        .merge({{"stamina", player.stamina()},
                {"stone", player.stone()},
                {"gift", player.balance(Currency::FriendGifts)},
                {"eq", Reply::list(granted.equipment, describe)},
                {"mall", mall(player)}});
}

}  // namespace

void installMall(Rules& rules) {
    rules.endpoint("malllist.php", [](Request& request) { return ok({{"array", mall(request.player())}}); });
    rules.endpoint("buyMallGoods.php", buyGoods);
}

}  // namespace realm
