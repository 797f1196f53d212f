#pragma once

#include <array>
#include <list>
#include <map>
#include <set>
#include <string>

#include "realm/core/Language.h"
#include "realm/model/Belongings.h"

namespace realm {

enum class Currency { Gold, Gems, Stone, Tickets, FriendGifts, Stamina };
constexpr int kCurrencyCount = 6;
/// The heads that a player may wear: "headpic01.png" to "headpic12.png", the men's first.
constexpr int kHeadPictures = 12;

/// A player's row of the table `players`, whose columns are these names in snake case.
struct PlayerRow {
    Id id = 0;
    std::string nickname;
    std::string headPicture = "headpic01.png";
    /// 1 for a man, 0 for a woman.
    int gender = 0;
    /// The "lan" that the player's client sent last.
    int language = language::kEnglish;
    bool computer = false;
    Seconds created = 0;
    Seconds lastSeen = 0;

    int level = 1;
    /// Gathered over all levels.
    int experience = 0;
    int vipPoints = 0;
    /// The next stage to win on the easy, normal and hard track; the last two have only every third stage.
    std::array<int, 3> nextStage{1, 3, 3};
    /// The tutorial is over ("guid").
    bool guided = false;
    int renames = 0;
    /// The place on the ladder, from 1. No two players share one.
    int rank = 0;
    std::string invitationCode;
    std::string usedInvitation;

    std::array<int, kCurrencyCount> balances{};
    /// When the stamina point that is now regenerating began.
    Seconds staminaSince = 0;
    /// The day to which the daily counters belong.
    std::int64_t countersDay = 0;

    bool operator==(const PlayerRow&) const = default;
};

/// All that is stored of a player. The lists keep references good while other things come and go.
struct PlayerRecord : PlayerRow {
    std::list<Card> cards;
    std::list<Equipment> equipment;
    std::list<Drawing> drawings;
    std::list<Stack> materials;
    std::list<Stack> trainingItems;
    /// The kinds of card that the player has ever held.
    std::set<int> album;

    std::map<std::string, std::int64_t> counters;
    std::map<std::string, std::int64_t> dailyCounters;
    std::map<std::string, std::string> notes;
};

}  // namespace realm
