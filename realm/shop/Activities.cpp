// The page of current activities. The browser that shows it has no session, so it says the same to everybody.
#include "realm/Api.h"
#include "realm/shop/Awards.h"

namespace realm {
namespace {

// The five language sections go out together, so a change to an offer has to be made in all of
// them. The text is fixed and not built from the award tables: the card for seven days stands in
// the last row of kStreak, the card for a first purchase in the "purchase" family and the 20 gems
// in "task.share". A change there needs the same change here.
constexpr const char* kPage = R"(<!doctype html>
<meta charset="utf-8"><meta name="viewport" content="width=device-width">
<title>Brakenhold</title>
<style>
body { max-width: 40em; margin: 1em auto; padding: 0 1em; background: #1c1722; color: #f2e8d0; font-family: sans-serif }
h2 { color: #f9c333; border-bottom: 1px solid #ae926e }
</style>
<section lang="en"><h2>Events</h2><ul>
<li>Log in seven days in a row for a four-star card.
<li>If your first purchase is a gem pack, it pays double gems. Any first purchase leaves a card among your achievements.
<li>Share a rare card or a tenth level for 20 gems, once a day.</ul></section>
<section lang="de"><h2>Aktionen</h2><ul>
<li>Melde dich sieben Tage in Folge an und erhalte eine Karte mit vier Sternen.
<li>Ist dein erster Kauf ein Juwelenpaket, bringt er doppelte Juwelen. Nach jedem ersten Kauf wartet bei den Erfolgen eine Karte.
<li>Teile eine seltene Karte oder jede zehnte Stufe für 20 Juwelen, einmal am Tag.</ul></section>
<section lang="ru"><h2>События</h2><ul>
<li>Заходите семь дней подряд и получите карту с четырьмя звёздами.
<li>Если первой покупкой станет набор самоцветов, их будет вдвое больше. После любой первой покупки в достижениях ждёт карта.
<li>Поделитесь редкой картой или каждым десятым уровнем: 20 самоцветов раз в день.</ul></section>
<section lang="zh-Hans"><h2>热门活动</h2><ul>
<li>连续登录七天，获得四星卡牌。<li>首次充值若为宝石礼包，宝石翻倍；任何首次充值后，都可在成就中领取卡牌。
<li>分享稀有卡牌或整十等级，每日可得20宝石。</ul></section>
<section lang="zh-Hant"><h2>熱門活動</h2><ul>
<li>連續登入七天，獲得四星卡牌。<li>首次儲值若為寶石禮包，寶石加倍；任何首次儲值後，都可在成就中領取卡牌。
<li>分享稀有卡牌或整十等級，每日可得20寶石。</ul></section>
)";

}  // namespace

void installActivities(Rules& rules) {
    // The handler leaves its Request unused, as there is no session to take a player from, and
    // returns a pointer to static text, which stays valid after the call.
    rules.page("/dunmarrow/RevoRovu/gameactivity.php", [](Request&) { return kPage; });
}

}  // namespace realm
