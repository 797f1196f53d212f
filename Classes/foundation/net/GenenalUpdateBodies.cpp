// The body builders of GenenalUpdate. The servers rely on the spelling and the order of the keys.
#include "Classes/foundation/app/DeviceData.h"
#include "Classes/foundation/model/Hero.h"
#include "Classes/foundation/net/GenenalUpdate.h"
#include "Classes/foundation/net/ServerList.h"
#include "Classes/foundation/text/YLocalizedStringGetter.h"

namespace game {
namespace {

// Not an id from the list: getRequestData_RegisterHeroInfo replaces it with the server that the
// version reply preselects.
constexpr std::string_view kAnyServer = "-1";

// One place for the pair keeps the key spelled alike in the bodies that use it. The id is fetched
// again for each body.
FormPair device() { return {"DeviceID", DeviceData::share().getDeviceId()}; }
FormPair lan() { return {"lan", YLocalizedStringGetter::share().getLocalizedStr()}; }
// The totals are read from the profile when the body is built, so bring the profile up to date
// before calling a builder that reports them.
FormPair totalLife() { return {"totalHP", hero().getTotalHP()}; }
FormPair totalAttack() { return {"totalATK", hero().getTotalATK()}; }

}  // namespace

// Accounts and the session.

std::string GenenalUpdate::getRequestData_LoginAccount(Value username, Value password) {
    // The key "isIOS" carries the platform number, so it goes out as 6 and not as a yes or no. No
    // device pair goes along.
    return formBody({{"username", username}, {"password", password}, {"isIOS", kPlatform}});
}

std::string GenenalUpdate::getRequestData_RegisterAccount(Value username, Value password, Value email,
                                                          Value automatic) {
    // The platform number goes out as "platform" here, not as "isIOS" as in the login.
    return formBody({device(),
                     {"username", username},
                     {"password", password},
                     {"email", email},
                     {"platform", kPlatform},
                     {"auto", automatic}});
}

// `key` is a secret that redactedBody recognises by this spelling. The server id goes out as
// given: "-1" is not resolved here as it is in getRequestData_RegisterHeroInfo.
std::string GenenalUpdate::getRequestData_LoginHeroInfo(Value id, Value key, Value serverId) {
    // Only here is the key spelled "DeviceId".
    return formBody({{"id", id},
                     {"key", key},
                     {"serverID", serverId},
                     {"DeviceId", DeviceData::share().getDeviceId()},
                     {"platform", kPlatform}});
}

// Builds the body and, for "-1", picks the server as well. With serverId "-1" and a preselected
// "3", chooseServer("3") makes that entry current and chosen, and the body carries serverID 3. Any
// other id, such as "5", is sent as given, without a look at the list and without moving the
// current server.
std::string GenenalUpdate::getRequestData_RegisterHeroInfo(Value heroId, Value nickName, Value headPicture,
                                                           Value serverId, Value gender, Value code) {
    std::string server = serverId.text;
    if (server == kAnyServer) {
        server = ServerList::share().serverid;
        // The empty string tells the caller that the preselected server is not in the list. The
        // search may by then have moved the current server, while chosenIndex keeps its old value.
        if (!ServerList::share().chooseServer(server)) return {};
    }
    return formBody({device(),
                     {"localcountry", DeviceData::share().country},
                     {"platform", kPlatform},
                     {"heroID", heroId},
                     {"nickName", nickName},
                     {"userheadepic", headPicture},
                     {"serverID", server},
                     {"gender", gender},
                     {"code", code}});
}

// The keys of all three passwords are in redactedBody's list. A key renamed here must be renamed
// there too, or its value stays in the copy for the log.
std::string GenenalUpdate::getRequestData_ChangePWD(Value username, Value oldPassword, Value newPassword,
                                                    Value repeated) {
    return formBody({{"username", username}, {"oldpwd", oldPassword}, {"newpwd", newPassword}, {"repwd", repeated}});
}

std::string GenenalUpdate::getRequestData_FindBackPWD(Value username, Value email) {
    return formBody({{"user_name", username}, {"user_email", email}});
}

// The password's key is "pwd" here, which redactedBody blanks as well. The hero id comes from the
// profile, not from the caller.
std::string GenenalUpdate::getRequestData_BindingAccount(Value account, Value password, Value email) {
    return formBody({{"hero_id", hero().id}, {"account", account}, {"pwd", password}, {"email", email}, device()});
}

std::string GenenalUpdate::getRequestData_ChangeNickName(Value nickname) {
    return formBody({{"nickname", nickname}, device()});
}

// `type` decides which arguments are sent, and the rest are ignored. With type 8, msgId "12" and
// isSatisfy 1, the body holds the device, type 8, msgId 12 and isSatisfy 1; content, mailTag and
// isDelete are dropped.
std::string GenenalUpdate::getRequestData_UpdateSystemMail(int type, Value content, Value mailTag, Value msgId,
                                                           int isSatisfy, int isDelete) {
    // These numbers go out as "type", so renumbering them to close the gaps would change what the
    // server is asked to do.
    enum Type { Write = 1, Read = 3, Delete = 4, Reply = 5, Rate = 8 };
    switch (type) {
        case Write: return formBody({device(), {"type", type}, {"content", content}, {"mailtag", mailTag}});
        case Read: return formBody({device(), {"type", type}, {"msgId", msgId}});
        case Delete: return formBody({device(), {"type", type}, {"msgId", msgId}, {"isDelete", isDelete}});
        case Reply: return formBody({device(), {"type", type}, {"msgId", msgId}, {"content", content}});
        case Rate: return formBody({device(), {"type", type}, {"msgId", msgId}, {"isSatisfy", isSatisfy}});
        // A type without a case, such as 2, still gives a body: the device and the number alone.
        default: return formBody({device(), {"type", type}});
    }
}

std::string GenenalUpdate::getRequestData_LoginOut() {
    ServerList& servers = ServerList::share();
    // Loads the chosen entry before `id` is read. A failed chooseServer or another getServerInfo
    // call can have left a different server current, and the body would then name that one.
    servers.getServerInfo(servers.chosenIndex);
    return formBody({{"ServerID", servers.id}});
}

// Counters.

std::string GenenalUpdate::getRequestData_DeviceID() { return formBody({device()}); }

std::string GenenalUpdate::getRequestData_UpdateFatigue(int type, int fatigue) {
    return formBody({{"type", type}, {"fatigue", fatigue}, device()});
}

// Other players.

std::string GenenalUpdate::getRequestData_GetUserInfo(Value userId) { return formBody({{"userid", userId}, device()}); }

// Has the body of getRequestData_GetUserInfo, so a pair added there also reaches this request and
// getRequestData_GetUserCard.
std::string GenenalUpdate::getRequestData_GetUserEQ(Value userId) { return getRequestData_GetUserInfo(userId); }

std::string GenenalUpdate::getRequestData_GetUserCard(Value userId) { return getRequestData_GetUserInfo(userId); }

// Cards and equipment.

std::string GenenalUpdate::getRequestData_CardGrade(Value cardId, Ids cardIds) {
    return formBody({{"cardId", cardId}, {"cardIds", cardIds}, device()});
}

std::string GenenalUpdate::getRequestData_CardReborn(Value shouldRebornId, Value beSwallowId) {
    return formBody({device(), {"shouldRebornId", shouldRebornId}, {"beSwallowId", beSwallowId}});
}

std::string GenenalUpdate::getRequestData_UpdateGroomCard(Value cardId, Value groomId, Value listId, Value num) {
    return formBody({{"cardid", cardId}, {"groomid", groomId}, {"listid", listId}, {"num", num}, device()});
}

// Sends no device pair, unlike the other card requests.
std::string GenenalUpdate::getRequestData_CardSale(Ids cardIds) { return formBody({{"cardIds", cardIds}}); }

// Gives each card a pair of its own, numbered from 1 in the order given: the ids "7" and "9"
// become cardId_1 and cardId_2, followed by the device. An empty list leaves the device alone.
std::string GenenalUpdate::getRequestData_UpdateCardQueen(Ids cardIds) {
    std::vector<FormPair> pairs;
    pairs.reserve(cardIds.size() + 1);
    // The number is the count of pairs so far plus 1, so the device pair has to wait until after
    // the loop. Put first, it would make the cards start at cardId_2.
    for (const std::string& id : cardIds) pairs.push_back({format("cardId_{}", pairs.size() + 1), id});
    pairs.push_back(device());
    return formBody(pairs);
}

std::string GenenalUpdate::getRequestData_UpdateEquip(Value equipmentId) {
    return formBody({{"eqid", equipmentId}, device()});
}

std::string GenenalUpdate::getRequestData_CompoundEQ(Value drawingId) {
    return formBody({{"reelid", drawingId}, device()});
}

std::string GenenalUpdate::getRequestData_SaleEquipment(Ids ids, Value type, Value num) {
    return formBody({{"type", type}, {"saleids", ids}, {"num", num}, device()});
}

std::string GenenalUpdate::getRequestData_UpdateEqOrder(Ids equipmentIds) {
    return formBody({{"eqids", equipmentIds}, device()});
}

// The campaign and the tower.

std::string GenenalUpdate::getRequestData_UpdateMissionCard(int missionId, int missionType) {
    return formBody({{"missionId", missionId}, {"missionType", missionType}, device()});
}

// Sends the pairs of getRequestData_UpdateMissionCard, followed by the hero's totals as they are
// at this moment.
std::string GenenalUpdate::getRequestData_UpdateMissionAward(int missionId, int missionType) {
    log("Pve上传数据");
    return formBody({{"missionId", missionId}, {"missionType", missionType}, device(), totalLife(), totalAttack()});
}

std::string GenenalUpdate::getRequestData_UpdateTaskRaids(int taskId, int taskType) {
    return formBody({device(), {"task_id", taskId}, {"task_type", taskType}});
}

std::string GenenalUpdate::getRequestData_UpdateTowerCard(int floor) { return formBody({{"floor", floor}, device()}); }

// `win` comes after the totals here, but before them in getRequestData_UpdatePvpOver.
std::string GenenalUpdate::getRequestData_UpdateTowerAward(int floor, Value win) {
    return formBody({{"floor", floor}, device(), totalLife(), totalAttack(), {"win", win}});
}

// The ladder and the arena.

std::string GenenalUpdate::getRequestData_PvPInfo() { return getRequestData_DeviceID(); }

std::string GenenalUpdate::getRequestData_TotalRank() { return getRequestData_DeviceID(); }

// The arguments arrive as fight id, fight rank, hero rank, and the pairs go out the other way
// round. All of them are of type Value, so the compiler does not notice two that are swapped.
std::string GenenalUpdate::getRequestData_PvPCard(Value fightId, Value fightRank, Value heroRank, Value revenge) {
    return formBody(
        {device(), {"herorank", heroRank}, {"fightrank", fightRank}, {"fightid", fightId}, {"revenge", revenge}});
}

std::string GenenalUpdate::getRequestData_UpdatePvpOver(Value fightId, Value win, Value revenge) {
    return formBody({device(), {"fightid", fightId}, {"win", win}, {"revenge", revenge}, totalLife(), totalAttack()});
}

std::string GenenalUpdate::getRequestData_BuyPvP(Value op, Value gems) {
    return formBody({device(), {"op", op}, {"gems", gems}});
}

std::string GenenalUpdate::getRequestData_GetArenaInfo(int requestType) {
    return formBody({device(), {"requestType", requestType}});
}

// `heroLife` is the caller's number and is separate from the "totalHP" that totalLife() takes from
// the profile.
std::string GenenalUpdate::getRequestData_AernaOver(int requestType, int heroLife) {
    return formBody({device(), {"requestType", requestType}, {"heroLife", heroLife}, totalLife(), totalAttack()});
}

// Friends, mail and gifts.

std::string GenenalUpdate::getRequestData_FriendList() { return getRequestData_DeviceID(); }

// Adding and removing send the user, answering sends the user and `accept`, and searching sends
// only the word. Type 2 with userId "15" and accept 1 gives the device, type 2, userId 15 and
// accept 1, and `word` is dropped.
std::string GenenalUpdate::getRequestData_UpdateHandleFriends(int type, Value word, Value userId, int accept) {
    enum Type { Add = 1, Answer = 2, Remove = 3, Search = 4 };
    switch (type) {
        case Add:
        case Remove: return formBody({device(), {"type", type}, {"userId", userId}});
        case Answer: return formBody({device(), {"type", type}, {"userId", userId}, {"accept", accept}});
        case Search: return formBody({device(), {"type", type}, {"word", word}});
        default: return formBody({device(), {"type", type}});
    }
}

// Reading and deleting differ only in the number sent. No "isDelete" goes along, as it does when
// system mail is deleted.
std::string GenenalUpdate::getRequestData_UpdateHandleMessage(int type, Value userId, Value content, Value msgId) {
    enum Type { Write = 1, Read = 3, Delete = 4 };
    switch (type) {
        case Write: return formBody({device(), {"type", type}, {"userId", userId}, {"content", content}});
        case Read:
        case Delete: return formBody({device(), {"type", type}, {"msgId", msgId}});
        default: return formBody({device(), {"type", type}});
    }
}

std::string GenenalUpdate::getRequestData_SendGift(Value friendId, Value type) {
    return formBody({{"friend", friendId}, {"type", type}, device()});
}

// `replacedId` counts only when `operate` is exactly "2": "rep_id" is then the last pair. With "1"
// the body ends at "card_id" and the argument is ignored.
std::string GenenalUpdate::getRequestData_BorrowCard(Value operate, Value cardId, Value replacedId) {
    constexpr std::string_view kBorrow = "2";
    std::vector<FormPair> pairs = {device(), {"operate", operate}, {"card_id", cardId}};
    if (operate.text == kBorrow) pairs.push_back({"rep_id", replacedId});
    return formBody(pairs);
}

std::string GenenalUpdate::getRequestData_GetGiftAward(Value giftId) {
    return formBody({{"gift_id", giftId}, device()});
}

std::string GenenalUpdate::getRequestData_UpdateGiftCode(Value code, Value type) {
    return formBody({device(), {"code", code}, {"type", type}});
}

// The shop and the awards.

std::string GenenalUpdate::getRequestData_GetIapProductInfo() {
    return formBody({{"bundleID", DeviceData::share().appId}, device(), lan()});
}

// Names the player by the profile's hero id and not by the device. The app id goes out as
// "AppName" here, but as "bundleID" in the product request.
std::string GenenalUpdate::getRequestData_CheckBuyIAP(Value receipt, Value signature) {
    // The server spells this key "platfrom".
    return formBody({{"receipt", receipt},
                     {"sig", signature},
                     lan(),
                     {"heroID", hero().id},
                     {"Version", DeviceData::share().appVersion},
                     {"AppName", DeviceData::share().appId},
                     {"platfrom", kPlatform},
                     {"sandbox", "0"}});
}

std::string GenenalUpdate::getRequestData_UpdateRefreshHeroInfo() {
    return formBody({device(), {"bundleID", DeviceData::share().appId}, lan(), {"platform", kPlatform}});
}

// Shares the body of getRequestData_award, as getRequestData_GetGoodList does, so a change there
// reaches both.
std::string GenenalUpdate::getRequestData_GetMallVipList() { return getRequestData_award(); }

std::string GenenalUpdate::getRequestData_GetGoodList() { return getRequestData_award(); }

std::string GenenalUpdate::getRequestData_BuyMallGoods(Value goodsClass, Value vip) {
    return formBody({device(), {"class", goodsClass}, {"vip", vip}, lan()});
}

std::string GenenalUpdate::getRequestData_BuyCardGoods(Value goodsClass, Value ten) {
    return formBody({device(), {"class", goodsClass}, {"ten", ten}});
}

std::string GenenalUpdate::getRequestData_goldHandOperate(Value requestType) {
    return formBody({device(), {"requestType", requestType}});
}

std::string GenenalUpdate::getRequestData_award() { return formBody({device(), lan()}); }

// Adds the id to the device and leaves out the lan pair that getRequestData_award sends.
std::string GenenalUpdate::getRequestData_get_award(Value id) { return formBody({device(), {"id", id}}); }

}  // namespace game
