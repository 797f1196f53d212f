#pragma once

#include <cstdint>

namespace realm {

/// What a player has done. Whoever makes it happen calls `Player::report`; those marked * report themselves.
/// The counts are stored under these numbers, so new events go at the end.
enum class Event {
    Registered,      // * also for computer-run players
    LoggedIn,        // *
    LevelGained,     // * subject: the new level
    GoldSpent,       // *
    GemsSpent,       // *
    StaminaSpent,    // *
    CardGained,      // * subject: the catalogue id
    InvitationUsed,  // * subject: the inviter
    FriendInvited,   // * subject: the invited
    StageWon,        // subject: the stage; also reported for a sweep
    StageSwept,      // today's count is "m_r"
    FloorWon,        // subject: the floor
    TowerSwept,      // today's count is "t_r"
    TowerReset,      // today's count is "resert"
    BossFought,
    LadderFought,
    LadderWon,
    ArenaFought,
    ArenaWon,
    CardUpgraded,  // subject: the card's new level
    CardReborn,
    CardTrained,
    CardSold,
    CardDrawn,
    EquipmentMade,
    EquipmentUpgraded,  // subject: the piece's new level
    FriendAdded,
    GiftSent,
    CardBorrowed,
    Chatted,  // *
    GoldExchanged,
    GoodsBought,
    GemsBought,  // amount: the gems
    Shared,
    GiftCodeRedeemed,
};

/// One report of an event.
struct Happening {
    std::int64_t amount = 1;
    std::int64_t subject = 0;
};

}  // namespace realm
