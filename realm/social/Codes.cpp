#include "realm/social/Codes.h"

#include <algorithm>

#include "realm/Api.h"

namespace realm {
namespace {

enum CodeType { kGiftCode = 1, kInvitation = 2 };
constexpr int kUnknownCode = 5, kAlreadyRedeemed = 6, kUnknownInvitation = 7, kOwnInvitation = 8;

/// Every player may redeem each of them once.
constexpr std::string_view kGiftCodes[] = {"welcome1", "holdfast"};

std::string counterOf(std::string_view code) { return "giftCode." + std::string(code); }

Reply hasCodesLeft(const Player& player) {
    return Reply::flag(std::ranges::any_of(
        kGiftCodes, [&player](std::string_view code) { return !player.counters.contains(counterOf(code)); }));
}

Reply redeem(Request& request) {
    Player& player = request.player();
    const std::string& code = request.text("code");
    const int type = request.integer("type", kGiftCode, kInvitation);
    if (type == kGiftCode) {
        require(std::ranges::count(kGiftCodes, code) > 0, kUnknownCode);
        require(++player.counter(counterOf(code)) == 1, kAlreadyRedeemed);
        player.report(Event::GiftCodeRedeemed);
    } else {
        require(player.usedInvitation.empty(), kAlreadyRedeemed);
        require(code != player.invitationCode, kOwnInvitation);
        require(player.useInvitation(code), kUnknownInvitation);
    }
    return ok({{"type", type}, {"gift", hasCodesLeft(player)}, {"use", player.usedInvitation}});
}

}  // namespace

void installCodes(Rules& rules) {
    rules.endpoint("giftCodeAward.php", redeem);
    rules.addToProfile([](Player& player, Reply& profile) { profile.set("gift", hasCodesLeft(player)); });
}

}  // namespace realm
