// Friendships, and the endpoints that build on them.
#pragma once

#include <optional>
#include <vector>

#include "realm/Api.h"
#include "realm/core/Language.h"

namespace realm {

/// One player's side of a friendship.
struct Friendship {
    static constexpr int kMaxPoints = 320;

    Id other = 0;
    int points = 0;
    /// The day on which the player last called the friend.
    std::int64_t calledDay = 0;
    /// The level that the friend has reached and is still to be blessed for, or 0.
    int occasion = 0;

    /// The closest first.
    static std::vector<Friendship> allOf(const Player& player);
    static std::optional<Friendship> find(const Player& player, Id other);
    /// Refuses when they are not friends.
    static Friendship of(const Player& player, Id other);
    void save(const Player& player) const;
};

/// What a friend says of the level, "#", that he has reached and is still to be blessed for.
constexpr Phrase kOccasion{"I have just reached level #!", "Ich habe gerade Stufe # erreicht!",
                           "У меня теперь #-й уровень!", "我刚刚升到了#级！", "我剛剛升到了#級！"};

/// The values are the wire's "type". The last three come from the realm and bring cards.
enum class GiftType { Call = 1, Gift, Blessing, FirstFriend, Invitation, InvitedVeteran };

/// Puts something in the receiver's gift box.
void deliverGift(Player& receiver, const Player& sender, GiftType type);
bool hasGifts(const Player& player);
/// Today's "send", "today", "totalGift" and "todayGift", and the stock of gifts in "gift".
Reply sendingLimits(Player& player);
/// The card that the player offers to friends, as it is borrowed; an empty object without one.
Reply offeredCard(const Player& player);

void installFriends(Rules& rules);
void installFriendGifts(Rules& rules);
void installLoans(Rules& rules);

}  // namespace realm
