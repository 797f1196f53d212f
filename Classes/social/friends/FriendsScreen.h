// What the friend list, the search, the requests and the gift box share: their way with replies and with the frame bar.
#pragma once

#include "Classes/foundation/model/FriendsData.h"
#include "Classes/foundation/ui/Screen.h"

namespace game {

class SceneFrameViewLayer;

using FriendList = std::vector<Ptr<FriendsData>>;

/// The "type" of a friendmanage.php request.
enum class FriendAction { Add = 1, Answer = 2, Remove = 3, Search = 4, Suggest = 5, ListRequests = 6 };
enum class FriendAnswer { None = 0, Accept = 1, Refuse = 2 };

/// What friends send each other, and what the gift box holds. Types 4 to 6 come from the game and bring cards.
enum class GiftType { Call = 1, Gift = 2, Blessing = 3, FirstSystemGift = 4, LastSystemGift = 6 };

/// So many of something are allowed in a day.
struct DailyLimit {
    int allowed = 0;
    int used = 0;

    static DailyLimit of(const Reply& reply, std::string_view allowedKey, std::string_view usedKey) {
        return {reply[allowedKey].toInt(), reply[usedKey].toInt()};
    }
    bool isReached() const { return used >= allowed; }
    std::string left() const { return std::to_string(allowed - used); }
};

class FriendsScreen : public Screen {
public:
    /// The bar is hidden while the screen's message box shows.
    void setFrameBar(SceneFrameViewLayer* bar);

protected:
    /// A lost session is told first. "3" has no retry box: it is a code like any other.
    static constexpr ReplyRules kRules{.notLoggedIn = kTellThenLeave.notLoggedIn,
                                       .sessionEnded = kTellThenLeave.sessionEnded,
                                       .retryOnServerFailure = false};

    /// The records of a reply's "Friends".
    static FriendList playersOf(const Reply& reply);
    /// The texts of two keys, one above the other.
    static std::string twoLines(std::string_view first, std::string_view second);

    void manage(FriendAction action, const std::string& wordOrUserId, ReplyHandler handler,
                FriendAnswer answer = FriendAnswer::None, const ReplyRules& rules = kRules);
    /// False, after telling the code, for anything but success.
    bool expectSuccess(const Reply& reply);
    /// The same for a reply to making a friend, which a full list on either side refuses.
    bool expectRoomForFriend(const Reply& reply);
    void showBar(bool shown);

    void boxOpened() override { showBar(false); }
    void boxClosed() override { showBar(true); }

private:
    Weak<Node> bar_;
};

}  // namespace game
