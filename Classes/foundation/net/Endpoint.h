// Every address that the game posts to, with the server it lies on and what it does with the session cookie.
#pragma once

#include <string>
#include <string_view>

namespace game {

// Entries are initialised by position: path, base, cookie. One that names only its path goes to
// the game server and presents the cookie, and one that saves the cookie must write out its base
// even when that is the default. The path is a view, so its text must outlive the entry, as the
// literals below do.
struct Endpoint {
    // url() tests for Public alone, so a further value would be treated as Game until url() learns
    // of it.
    enum class Base { Game, Public };
    // GenenalUpdate::sendRequest() tests for Saves alone. Both kinds use the same user.cookie
    // file, so what a Saves request stores is what later Presents requests send.
    enum class Cookie { Presents, Saves };

    // Has no leading slash, because url() puts nothing between the server's address and the path.
    std::string_view path;
    Base base = Base::Game;
    Cookie cookie = Cookie::Presents;

    /// On the chosen game server, or on the public account server.
    std::string url() const;
};

namespace endpoint {

// Accounts and the session.
inline constexpr Endpoint kLoginAccount{"RevoRovu/LoginAccount.php", Endpoint::Base::Public};
inline constexpr Endpoint kRegisterAccount{"RevoRovu/RegisterAccount.php", Endpoint::Base::Public};
inline constexpr Endpoint kChangePassword{"RevoRovu/changePWD.php", Endpoint::Base::Public};
inline constexpr Endpoint kFindBackPassword{"RevoRovu/email/pwdfindback.php", Endpoint::Base::Public};
inline constexpr Endpoint kBinding{"RevoRovu/Binding.php", Endpoint::Base::Public};
// This entry and kRegisterHeroInfo are the two that save the cookie. With the default instead, the
// request would present the old cookie and the new one would not be stored for the requests that
// follow.
inline constexpr Endpoint kLoginHeroInfo{"RevoRovu/LoginHeroInfo_.php", Endpoint::Base::Game, Endpoint::Cookie::Saves};
inline constexpr Endpoint kRegisterHeroInfo{"RevoRovu/RegisterHeroInfo_.php", Endpoint::Base::Game,
                                            Endpoint::Cookie::Saves};
inline constexpr Endpoint kUpdateNickName{"RevoRovu/UpdateNickName.php"};
inline constexpr Endpoint kPlayerComplaint{"RevoRovu/playerComplaint.php"};
inline constexpr Endpoint kLogOut{"RevoRovu/LogOut.php"};

// Counters.
inline constexpr Endpoint kDayAwardNum{"RevoRovu/day_award_num.php"};
// FatigueCallBack::refresh() posts here with 0 for both the type and the fatigue, and reads the
// current stamina from the reply.
inline constexpr Endpoint kUpdateHeroStamina{"RevoRovu/updateherostamina.php"};

// Other players.
inline constexpr Endpoint kGetUserInfo{"RevoRovu/getUserInfo.php"};
inline constexpr Endpoint kGetEqInfo{"RevoRovu/getEQInfo.php"};
inline constexpr Endpoint kGetCardInfo{"RevoRovu/getCardInfo.php"};

// Cards and equipment.
inline constexpr Endpoint kCardUpgrade{"RevoRovu/cardUpgrade_.php"};
// The underscore before ".php" is part of the script's name. Some paths have it and some do not,
// and no code adds it.
inline constexpr Endpoint kCardReborn{"RevoRovu/cardReborn_.php"};
inline constexpr Endpoint kGroomCard{"RevoRovu/groomCard_.php"};
inline constexpr Endpoint kSaleCardInfo{"revoRovu/saleCardInfo.php"};  // The server spells this folder so.
inline constexpr Endpoint kUpdateCardsOrder{"RevoRovu/updatecardsOrder.php"};
inline constexpr Endpoint kUpgradeEquipment{"RevoRovu/upgradeequipment_.php"};
inline constexpr Endpoint kCompoundEquipment{"RevoRovu/compoundequipment_.php"};
inline constexpr Endpoint kSaleEquipment{"RevoRovu/saleequipment.php"};
inline constexpr Endpoint kUpdateEqOrder{"RevoRovu/updateEQOrder.php"};

// The campaign and the tower.
inline constexpr Endpoint kDownloadTask{"RevoRovu/downloadtask.php"};
inline constexpr Endpoint kTaskReward{"RevoRovu/taskreward_.php"};
inline constexpr Endpoint kTaskRaids{"RevoRovu/Task_Raids_.php"};
// Shares its body, getRequestData_DeviceID(), with kResetTower and kTowerRaids among others. The
// path alone tells these requests apart, so a mistaken constant would still send a well-formed
// request, but for another action.
inline constexpr Endpoint kGetTowerInfo{"RevoRovu/getTowerInfo.php"};
inline constexpr Endpoint kTowerCard{"RevoRovu/TowerCard.php"};
inline constexpr Endpoint kTowerAward{"RevoRovu/towerAward.php"};
// The path is sent as written, "resteTower", whatever the constant is called. It has to match the
// server's script name.
inline constexpr Endpoint kResetTower{"RevoRovu/resteTower.php"};
inline constexpr Endpoint kTowerRaids{"RevoRovu/Tower_Raids.php"};

// The ladder and the arena.
inline constexpr Endpoint kPvpInfo{"RevoRovu/pvpinfo.php"};
inline constexpr Endpoint kTotalRank{"RevoRovu/totalRank.php"};
inline constexpr Endpoint kDownFightCard{"RevoRovu/downfightcard.php"};
inline constexpr Endpoint kPvpFinish{"RevoRovu/pvpfinish_.php"};
inline constexpr Endpoint kBuyPvp{"RevoRovu/buyPVP.php"};
inline constexpr Endpoint kArenaInfo{"RevoRovu/arenaInfo.php"};
inline constexpr Endpoint kArenaOver{"RevoRovu/arenaOver_.php"};

// Friends, mail and gifts.
inline constexpr Endpoint kFriend{"RevoRovu/friend.php"};
// One address serves several actions, told apart by the type in the body. kMessageManage works the
// same way.
inline constexpr Endpoint kFriendManage{"RevoRovu/friendmanage.php"};
inline constexpr Endpoint kMessageManage{"RevoRovu/messagemanage.php"};
inline constexpr Endpoint kCardOperate{"RevoRovu/cardOperate.php"};
inline constexpr Endpoint kSendGift{"RevoRovu/sendGift_.php"};
inline constexpr Endpoint kGiftBox{"RevoRovu/giftbox.php"};
inline constexpr Endpoint kGetGiftAward{"RevoRovu/getGiftAward.php"};
inline constexpr Endpoint kGiftCodeAward{"RevoRovu/giftCodeAward.php"};

// The shop and the awards.
inline constexpr Endpoint kIapProduct{"RevoRovu/iapproduct.php"};
inline constexpr Endpoint kIapVerify{"RevoRovu/iapverify_GooglePlay.php"};
// "thrid" is likewise sent as it stands.
inline constexpr Endpoint kRefreshHeroInfo{"RevoRovu/heroinfo_thrid.php"};
inline constexpr Endpoint kMallList{"RevoRovu/malllist.php"};
inline constexpr Endpoint kCardMallList{"RevoRovu/card_mall_list.php"};
inline constexpr Endpoint kBuyMallGoods{"RevoRovu/buyMallGoods.php"};
inline constexpr Endpoint kBuyCard{"RevoRovu/buyCard_.php"};
inline constexpr Endpoint kGoldHand{"RevoRovu/goldHand.php"};
// Has the same body as kGetAchAward and kGetDayLoginAward, so here too the path makes the
// difference.
inline constexpr Endpoint kDayTask{"RevoRovu/day_task.php"};
inline constexpr Endpoint kGetAchAward{"RevoRovu/get_ach_award.php"};
inline constexpr Endpoint kGetDayLoginAward{"RevoRovu/get_day_login_award.php"};
inline constexpr Endpoint kGetAward{"RevoRovu/get_award.php"};
inline constexpr Endpoint kShareAward{"RevoRovu/shareAward.php"};

}  // namespace endpoint
}  // namespace game
