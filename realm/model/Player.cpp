/*
 * Keeps a player's wallet, level, loan and event counts in step while a request runs. Construction
 * first brings the stored record up to the present, and the later methods build on that. Earning
 * and spending both go through setBalance(), which holds the range and restarts the stamina clock.
 * Spending, level gains and invitations end in report(), which counts the event and then calls the
 * listeners in the world's rules.
 */
#include "realm/model/Player.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "realm/core/Rules.h"
#include "realm/core/World.h"

namespace realm {
namespace {

/// The client keeps balances in 32 bits.
constexpr std::int64_t kMaxBalance = 2'000'000'000;
constexpr const char* kLoanEnd = "loan.end";

// The event's number becomes part of a stored name, so giving an event another number would cut it
// off from its old counts.
std::string counterName(Event event) { return engine::format("event.{}", static_cast<int>(event)); }

std::int64_t countOf(const std::map<std::string, std::int64_t>& counters, Event event) {
    const auto found = counters.find(counterName(event));
    return found == counters.end() ? 0 : found->second;
}

}  // namespace

Player::Player(World& world, PlayerRecord record) : PlayerRecord(std::move(record)), world(world) {
    regenerateStamina();
    if (countersDay < world.today()) {
        countersDay = world.today();
        dailyCounters.clear();
    }
    // The key is tested first because loanEnd() would create it at 0, which looks like a loan that
    // is long over.
    if (counters.contains(kLoanEnd) && loanEnd() <= world.now()) endLoan();
}

std::int64_t& Player::loanEnd() { return counter(kLoanEnd); }

void Player::endLoan() {
    counters.erase(kLoanEnd);
    for (Card& each : cards) each.replaced = false;
}

void Player::regenerateStamina() {
    const int missing = kStaminaCap - stamina();
    if (missing == 0) return;
    staminaSince = std::min(staminaSince, world.now());
    // Only whole intervals count, and the rest stays on the clock. With 140 points and 17 minutes
    // gone, 3 points are due and staminaSince moves on by 15 minutes, so the next point is 3
    // minutes away.
    const Seconds points = std::min<Seconds>((world.now() - staminaSince) / kStaminaInterval, missing);
    staminaSince += points * kStaminaInterval;
    earn(Currency::Stamina, points);
}

int Player::stamina() const { return std::min(balance(Currency::Stamina), kStaminaCap); }

Seconds Player::untilNextStamina() const {
    return stamina() == kStaminaCap ? kStaminaInterval : staminaSince + kStaminaInterval - world.now();
}

void Player::setBalance(Currency currency, std::int64_t amount) {
    // The clock stands while the stamina is full.
    if (currency == Currency::Stamina && stamina() == kStaminaCap) staminaSince = world.now();
    balances[static_cast<int>(currency)] = static_cast<int>(std::clamp<std::int64_t>(amount, 0, kMaxBalance));
}

void Player::earn(Currency currency, std::int64_t amount) {
    require(amount >= 0);
    // Limiting the amount before the addition keeps the 64-bit sum from overflowing; setBalance()
    // then clamps the result.
    setBalance(currency, balance(currency) + std::min(amount, kMaxBalance));
}

void Player::spend(Currency currency, std::int64_t amount, int codeWhenShort) {
    require(amount >= 0);
    require(amount <= balance(currency), codeWhenShort);
    if (amount == 0) return;
    // The balance changes before the report, so listeners see what is left.
    setBalance(currency, balance(currency) - amount);
    if (currency == Currency::Gold) report(Event::GoldSpent, {amount});
    if (currency == Currency::Gems) report(Event::GemsSpent, {amount});
    if (currency == Currency::Stamina) report(Event::StaminaSpent, {amount});
}

bool Player::gainExperience(int amount) {
    require(amount >= 0);
    const int highestLevel = std::min(level + 1, kMaxPlayerLevel);
    // Experience stops one point short of the level after next. If levels 6 and 7 began at 500 and
    // 800, a player of level 5 with 450 who gains 1000 would end at 799 and level 6. At the
    // highest level the same limit keeps the check below from passing.
    experience += std::min(amount, experienceAt(highestLevel + 1) - 1 - experience);
    if (experience < experienceAt(level + 1)) return false;
    ++level;
    earn(Currency::Gold, benefits().gold);
    earn(Currency::Stamina, kStaminaCap - stamina());
    report(Event::LevelGained, {.subject = level});
    return true;
}

void Player::setLevel(int newLevel) {
    level = std::clamp(newLevel, 1, kMaxPlayerLevel);
    experience = experienceAt(level);
}

void Player::report(Event event, Happening happening) {
    // Both counts rise before the listeners run, so a listener that asks timesToday() finds this
    // happening included.
    counter(counterName(event)) += happening.amount;
    daily(counterName(event)) += happening.amount;
    const auto listeners = world.rules.listeners.find(event);
    if (listeners == world.rules.listeners.end()) return;
    for (const Rules::Listener& listener : listeners->second) listener(*this, happening);
}

std::int64_t Player::timesToday(Event event) const { return countOf(dailyCounters, event); }
std::int64_t Player::timesEver(Event event) const { return countOf(counters, event); }

bool Player::useInvitation(std::string_view code) {
    if (code.empty() || !usedInvitation.empty()) return false;
    const std::vector<Id> inviters = world.selectPlayers("WHERE invitation_code = ? AND id != ?", {code, id});
    if (inviters.empty()) return false;
    usedInvitation = code;
    report(Event::InvitationUsed, {.subject = inviters.front()});
    world.player(inviters.front()).report(Event::FriendInvited, {.subject = id});
    return true;
}

}  // namespace realm
