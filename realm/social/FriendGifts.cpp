// Calls, gifts and blessings between friends, and the gift box in which they and the realm's own gifts wait.
#include <utility>

#include "realm/social/Friends.h"

namespace realm {
namespace {

constexpr const char* kSchema = R"(
    CREATE TABLE IF NOT EXISTS friend_gifts (
        id INTEGER PRIMARY KEY AUTOINCREMENT, player INTEGER NOT NULL, sender INTEGER NOT NULL, type INTEGER NOT NULL,
        sent INTEGER NOT NULL);
    CREATE INDEX IF NOT EXISTS friend_gifts_by_player ON friend_gifts (player);)";

constexpr int kPointsPerGift = 5;
constexpr int kGiftsPerDay = 5;
constexpr int kBlessingGold = 1000;
constexpr int kTooLittleGold = 5;
constexpr int kVeteranLevel = 20;

constexpr const char* kCallsSent = "friends.callsSent";
constexpr const char* kGiftsSent = "friends.giftsSent";
constexpr const char* kCallsAccepted = "friends.callsAccepted";
constexpr const char* kGiftsAccepted = "friends.giftsAccepted";

/// By type, from 1. The gift box's texts name these amounts.
struct Contents {
    int stamina = 0;
    int cards = 0;
    int stars = 0;
};
constexpr Contents kContents[] = {
    {.stamina = 2},           {.stamina = 5},           {.stamina = 10},
    {.cards = 1, .stars = 2}, {.cards = 1, .stars = 3}, {.cards = 2, .stars = 3},
};

/// Both to make and to accept.
int callsPerDay(const Player& player) { return 5 + 2 * player.vipLevel(); }

void useAllowance(Player& player, const char* counter, int limit) { require(++player.daily(counter) <= limit); }

/// Both sides gain, as long as they are still friends.
void growCloser(const Player& one, const Player& another) {
    for (const auto& [player, other] : {std::pair(&one, &another), std::pair(&another, &one)}) {
        if (auto friendship = Friendship::find(*player, other->id)) {
            friendship->points += kPointsPerGift;
            friendship->save(*player);
        }
    }
}

Reply sendGift(Request& request) {
    Player& player = request.player();
    Friendship friendship = Friendship::of(player, request.id("friend"));
    const auto type = static_cast<GiftType>(request.integer("type", 1, static_cast<int>(GiftType::Blessing)));
    if (type == GiftType::Call) {
        require(std::exchange(friendship.calledDay, request.world.today()) != request.world.today());
        useAllowance(player, kCallsSent, callsPerDay(player));
    } else if (type == GiftType::Gift) {
        useAllowance(player, kGiftsSent, kGiftsPerDay);
        player.spend(Currency::FriendGifts, 1);
    } else {
        require(std::exchange(friendship.occasion, 0) != 0);
        player.spend(Currency::Gold, kBlessingGold, kTooLittleGold);
    }
    friendship.save(player);
    player.report(Event::GiftSent, {.subject = static_cast<int>(type)});

    // Computer-run players open no gift box: they return the favour.
    Player& receiver = request.world.player(friendship.other);
    if (receiver.computer) {
        deliverGift(player, receiver, type);
    } else {
        deliverGift(receiver, player, type);
    }
    return ok(sendingLimits(player).merge({{"type", static_cast<int>(type)}, {"gold", player.gold()}}));
}

Reply acceptingLimits(Player& player) {
    return {{"totalAccept", callsPerDay(player)},
            {"todayAccept", player.daily(kCallsAccepted)},
            {"gift", kGiftsPerDay},
            {"today", player.daily(kGiftsAccepted)}};
}

Reply giftBox(Request& request) {
    Reply calls = Reply::list();
    Reply others = Reply::list();
    for (const Row& gift :
         request.world.db.rows("SELECT * FROM friend_gifts WHERE player = ? ORDER BY id DESC", {request.playerId})) {
        const Player& sender = request.world.player(gift.number("sender"));
        const bool isCall = static_cast<GiftType>(gift.integer("type")) == GiftType::Call;
        (isCall ? calls : others)
            .push({{"id", gift.number("id")},
                   {"type", gift.number("type")},
                   {"date", wire::dateAndTime(gift.number("sent"))},
                   {"f_name", sender.nickname},
                   {"f_pic", sender.headPicture}});
    }
    return ok(acceptingLimits(request.player()).merge({{"hello", calls}, {"giftarray", others}}));
}

Reply acceptGift(Request& request) {
    World& world = request.world;
    Player& player = request.player();
    const auto gift =
        world.db.row("SELECT * FROM friend_gifts WHERE id = ? AND player = ?", {request.id("gift_id"), player.id});
    if (!gift) refuse();
    world.db.run("DELETE FROM friend_gifts WHERE id = ?", {gift->number("id")});

    const auto type = static_cast<GiftType>(gift->integer("type"));
    if (type == GiftType::Call) useAllowance(player, kCallsAccepted, callsPerDay(player));
    if (type == GiftType::Gift) useAllowance(player, kGiftsAccepted, kGiftsPerDay);
    if (type <= GiftType::Blessing) growCloser(player, world.player(gift->number("sender")));

    const Contents& contents = kContents[gift->integer("type") - 1];
    Reward reward{.stamina = contents.stamina};
    for (int i = 0; i < contents.cards; ++i) {
        reward.cards.push_back(world.pick(world.catalogue.fighters(contents.stars)));
    }
    const Granted granted = grant(player, reward);
    return ok(acceptingLimits(player).merge({{"type", gift->number("type")},
                                             {"f_id", gift->number("sender")},
                                             {"stamina", player.stamina()},
                                             {"card", Reply::list(granted.cards, wire::card)}}));
}

void rewardFirstFriend(Player& player, const Happening& added) {
    if (player.computer || player.timesEver(Event::FriendAdded) != 1) return;
    deliverGift(player, player.world.player(added.subject), GiftType::FirstFriend);
}

void rewardInviter(Player& inviter, const Happening& invited) {
    deliverGift(inviter, inviter.world.player(invited.subject), GiftType::Invitation);
}

void rewardInviterOfVeteran(Player& player, const Happening& level) {
    if (level.subject != kVeteranLevel || player.usedInvitation.empty()) return;
    for (const Id inviter : player.world.selectPlayers("WHERE invitation_code = ?", {player.usedInvitation})) {
        deliverGift(player.world.player(inviter), player, GiftType::InvitedVeteran);
    }
}

}  // namespace

void deliverGift(Player& receiver, const Player& sender, GiftType type) {
    receiver.world.db.insert("INSERT INTO friend_gifts (player, sender, type, sent) VALUES (?, ?, ?, ?)",
                             {receiver.id, sender.id, static_cast<int>(type), receiver.world.now()});
}

bool hasGifts(const Player& player) {
    return player.world.db.number("SELECT EXISTS (SELECT 1 FROM friend_gifts WHERE player = ?)", {player.id}) != 0;
}

Reply sendingLimits(Player& player) {
    return {{"send", callsPerDay(player)},
            {"today", player.daily(kCallsSent)},
            {"totalGift", kGiftsPerDay},
            {"todayGift", player.daily(kGiftsSent)},
            {"gift", player.balance(Currency::FriendGifts)}};
}

void installFriendGifts(Rules& rules) {
    rules.schema(kSchema);
    rules.endpoint("sendGift_.php", sendGift);
    rules.endpoint("giftbox.php", giftBox);
    rules.endpoint("getGiftAward.php", acceptGift);
    rules.on(Event::FriendAdded, rewardFirstFriend);
    rules.on(Event::FriendInvited, rewardInviter);
    rules.on(Event::LevelGained, rewardInviterOfVeteran);
}

}  // namespace realm
