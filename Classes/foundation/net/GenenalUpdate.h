// The request layer: builds the body of every game request, posts it with the session cookie, and parses the reply.
#pragma once

#include <string>
#include <vector>

#include "Classes/foundation/Engine.h"
#include "Classes/foundation/net/Endpoint.h"
#include "Classes/foundation/net/FormBody.h"
#include "engine/net/HttpRequest.h"

namespace game {

/// The empty value, the integer 0, stands for every failed or unreadable reply. A reply "null" is not empty.
inline bool isEmptyValue(const Json& value) { return value.isInt() && value.asInt64() == 0; }

/// The "result" codes that most endpoints share. Some endpoints send them as text and some as numbers.
namespace result {
constexpr int kNotLoggedIn = 1;
constexpr int kSuccess = 2;
constexpr int kServerFailed = 3;
constexpr int kSessionEnded = 4;
}  // namespace result

class GenenalUpdate : public Singleton<GenenalUpdate> {
public:
    /// A text or a whole number.
    using Value = const FormValue&;
    using Ids = const std::vector<std::string>&;

    static GenenalUpdate& shareUpdate() { return share(); }

    /// Shows no waiting view. `target` lives until the handler has run, on the main thread; either may be null.
    static void sendRequest(std::string body, const Endpoint& endpoint, Ref* target, HttpHandler handler);
    /// With `saveCookie` the request presents no cookie and stores the server's; otherwise the reverse.
    static void sendRequest(std::string body, std::string url, Ref* target, HttpHandler handler, bool saveCookie);
    /// Shows the waiting view and sends the very same request again, to the same handler.
    static void reSendRequest(const HttpResponse& failed);

    /// The parsed reply, or the empty value.
    static Json getValueFromData(const HttpResponse& response);
    /// False when the latest reply was the number 0, which tells a refusing server from a failing network.
    static bool checkSeverAvailable() { return shareUpdate().isSeverAvailable_; }

    // Accounts and the session.

    /// kLoginAccount.
    static std::string getRequestData_LoginAccount(Value username, Value password);
    /// kRegisterAccount.
    static std::string getRequestData_RegisterAccount(Value username, Value password, Value email, Value automatic);
    /// kLoginHeroInfo.
    static std::string getRequestData_LoginHeroInfo(Value id, Value key, Value serverId);
    /// kRegisterHeroInfo. Server "-1" chooses the recommended one; the body is empty when the list lacks that.
    static std::string getRequestData_RegisterHeroInfo(Value heroId, Value nickName, Value headPicture, Value serverId,
                                                       Value gender, Value code);
    /// kChangePassword.
    static std::string getRequestData_ChangePWD(Value username, Value oldPassword, Value newPassword, Value repeated);
    /// kFindBackPassword.
    static std::string getRequestData_FindBackPWD(Value username, Value email);
    /// kBinding.
    static std::string getRequestData_BindingAccount(Value account, Value password, Value email);
    /// kUpdateNickName.
    static std::string getRequestData_ChangeNickName(Value nickname);
    /// kPlayerComplaint. The type decides which of the other values are sent.
    static std::string getRequestData_UpdateSystemMail(int type, Value content, Value mailTag, Value msgId,
                                                       int isSatisfy, int isDelete);
    /// kLogOut. Makes the chosen server the current one.
    static std::string getRequestData_LoginOut();

    // Counters.

    /// kDayAwardNum, kGetTowerInfo, kResetTower, kTowerRaids, kGiftBox, kShareAward.
    static std::string getRequestData_DeviceID();
    /// kUpdateHeroStamina.
    static std::string getRequestData_UpdateFatigue(int type, int fatigue);

    // Other players.

    /// kGetUserInfo.
    static std::string getRequestData_GetUserInfo(Value userId);
    /// kGetEqInfo.
    static std::string getRequestData_GetUserEQ(Value userId);
    /// kGetCardInfo.
    static std::string getRequestData_GetUserCard(Value userId);

    // Cards and equipment.

    /// kCardUpgrade.
    static std::string getRequestData_CardGrade(Value cardId, Ids cardIds);
    /// kCardReborn.
    static std::string getRequestData_CardReborn(Value shouldRebornId, Value beSwallowId);
    /// kGroomCard.
    static std::string getRequestData_UpdateGroomCard(Value cardId, Value groomId, Value listId, Value num);
    /// kSaleCardInfo.
    static std::string getRequestData_CardSale(Ids cardIds);
    /// kUpdateCardsOrder.
    static std::string getRequestData_UpdateCardQueen(Ids cardIds);
    /// kUpgradeEquipment.
    static std::string getRequestData_UpdateEquip(Value equipmentId);
    /// kCompoundEquipment.
    static std::string getRequestData_CompoundEQ(Value drawingId);
    /// kSaleEquipment.
    static std::string getRequestData_SaleEquipment(Ids ids, Value type, Value num);
    /// kUpdateEqOrder.
    static std::string getRequestData_UpdateEqOrder(Ids equipmentIds);

    // The campaign and the tower.

    /// kDownloadTask.
    static std::string getRequestData_UpdateMissionCard(int missionId, int missionType);
    /// kTaskReward.
    static std::string getRequestData_UpdateMissionAward(int missionId, int missionType);
    /// kTaskRaids.
    static std::string getRequestData_UpdateTaskRaids(int taskId, int taskType);
    /// kTowerCard.
    static std::string getRequestData_UpdateTowerCard(int floor);
    /// kTowerAward.
    static std::string getRequestData_UpdateTowerAward(int floor, Value win);

    // The ladder and the arena.

    /// kPvpInfo.
    static std::string getRequestData_PvPInfo();
    /// kTotalRank.
    static std::string getRequestData_TotalRank();
    /// kDownFightCard.
    static std::string getRequestData_PvPCard(Value fightId, Value fightRank, Value heroRank, Value revenge);
    /// kPvpFinish.
    static std::string getRequestData_UpdatePvpOver(Value fightId, Value win, Value revenge);
    /// kBuyPvp.
    static std::string getRequestData_BuyPvP(Value op, Value gems);
    /// kArenaInfo.
    static std::string getRequestData_GetArenaInfo(int requestType);
    /// kArenaOver.
    static std::string getRequestData_AernaOver(int requestType, int heroLife);

    // Friends, mail and gifts.

    /// kFriend.
    static std::string getRequestData_FriendList();
    /// kFriendManage. The type decides which of the other values are sent.
    static std::string getRequestData_UpdateHandleFriends(int type, Value word, Value userId, int accept);
    /// kMessageManage. The type decides which of the other values are sent.
    static std::string getRequestData_UpdateHandleMessage(int type, Value userId, Value content, Value msgId);
    /// kSendGift.
    static std::string getRequestData_SendGift(Value friendId, Value type);
    /// kCardOperate. Only operation "2" sends the replaced card.
    static std::string getRequestData_BorrowCard(Value operate, Value cardId, Value replacedId);
    /// kGetGiftAward.
    static std::string getRequestData_GetGiftAward(Value giftId);
    /// kGiftCodeAward.
    static std::string getRequestData_UpdateGiftCode(Value code, Value type);

    // The shop and the awards.

    /// kIapProduct.
    static std::string getRequestData_GetIapProductInfo();
    /// kIapVerify.
    static std::string getRequestData_CheckBuyIAP(Value receipt, Value signature);
    /// kRefreshHeroInfo.
    static std::string getRequestData_UpdateRefreshHeroInfo();
    /// kMallList.
    static std::string getRequestData_GetMallVipList();
    /// kCardMallList.
    static std::string getRequestData_GetGoodList();
    /// kBuyMallGoods.
    static std::string getRequestData_BuyMallGoods(Value goodsClass, Value vip);
    /// kBuyCard.
    static std::string getRequestData_BuyCardGoods(Value goodsClass, Value ten);
    /// kGoldHand.
    static std::string getRequestData_goldHandOperate(Value requestType);
    /// kDayTask, kGetAchAward, kGetDayLoginAward.
    static std::string getRequestData_award();
    /// kGetAward.
    static std::string getRequestData_get_award(Value id);

private:
    bool isSeverAvailable_ = true;
};

}  // namespace game
