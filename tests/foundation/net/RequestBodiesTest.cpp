/*
 * Pins down what the client sends for each kind of request: path, parameter names, their order and
 * their encoding. Bodies come from the getRequestData builders, which mix their arguments with the
 * device, hero and server data set up beforehand. The first test sends them through sendRequest to
 * a scripted server and compares what arrives there; the others look at the body text or at the
 * server choice directly. The comparisons are mostly exact, so a new, missing or moved parameter
 * fails.
 */
#include "Classes/foundation/net/GenenalUpdate.h"
#include "tests/engine/net/ScriptedServer.h"
#include "tests/foundation/net/NetTest.h"

namespace game {
namespace {

using namespace endpoint;
using G = GenenalUpdate;
using RequestBodies = NetTest;

// Each row goes out as a real request, which checks the builder and the endpoint together. A
// request whose body is right but whose path is not would still fail here. Some values come from
// the fixture rather than from the arguments: hero 42, device "dev", app "app", version 1.2,
// country NZ, and the totals 1200 and 30.
TEST_F(RequestBodies, ReachTheirEndpointsAsTheServersExpectThem) {
    ScriptedServer server;
    ServerList& list = ServerList::share();
    // The extra folder makes the two addresses distinguishable: account requests must arrive below
    // /public/, all others at the address of the chosen server.
    list.publicip = server.url() + "public/";
    // The id 5 comes back as ServerID=5 in the logout body.
    list.servers = Json::array({Json::object({{"id", "5"}, {"ip", server.url()}})});
    // Takes entry 0 as the current server. Without this step the game requests would have no
    // address of this server to go to.
    list.getServerInfo(0);

    // The builders run while this table is being filled, not when a row is sent. Everything they
    // read, such as the chosen server, must therefore be set above it.
    const struct {
        // A reference is enough, because the endpoints are named constants that outlive the table.
        const Endpoint& endpoint;
        // Bodies are form encoded: a blank becomes a plus sign, & becomes %26 and é its two UTF-8
        // bytes %C3%A9, while - _ . and * stay as they are and ~ turns into %7E. Lists are joined
        // with commas, so 32 and 33 arrive as 32%2C33, and an empty list still sends its name as
        // "cardIds=". The card order instead numbers its names from 1, as in cardId_1=9.
        std::string body;
        // Path and body with one blank between them. Spellings such as heroinfo_thrid.php,
        // platfrom or the small r in revoRovu belong to the protocol, so changing one on the
        // client alone breaks the row. The order of parameters need not follow that of the
        // arguments: PvPCard("1", "2", "3", "4") sends herorank=3 before fightrank=2 and
        // fightid=1.
        std::string_view wire;
    } cases[] = {
        {kLoginAccount, G::getRequestData_LoginAccount("u", "p"),
         "/public/RevoRovu/LoginAccount.php username=u&password=p&isIOS=6"},
        {kRegisterAccount, G::getRequestData_RegisterAccount("u", "p", "a@b.c", "1"),
         "/public/RevoRovu/RegisterAccount.php "
         "DeviceID=dev&username=u&password=p&email=a%40b.c&platform=6&auto=1"},
        {kChangePassword, G::getRequestData_ChangePWD("u", "o", "n", "r"),
         "/public/RevoRovu/changePWD.php username=u&oldpwd=o&newpwd=n&repwd=r"},
        {kFindBackPassword, G::getRequestData_FindBackPWD("u", "e"),
         "/public/RevoRovu/email/pwdfindback.php user_name=u&user_email=e"},
        {kBinding, G::getRequestData_BindingAccount("a", "p", "e"),
         "/public/RevoRovu/Binding.php hero_id=42&account=a&pwd=p&email=e&DeviceID=dev"},
        {kLoginHeroInfo, G::getRequestData_LoginHeroInfo(7, "k", "5"),
         "/RevoRovu/LoginHeroInfo_.php id=7&key=k&serverID=5&DeviceId=dev&platform=6"},
        {kRegisterHeroInfo, G::getRequestData_RegisterHeroInfo("7", "n", "h", "9", "1", "c"),
         "/RevoRovu/RegisterHeroInfo_.php "
         "DeviceID=dev&localcountry=NZ&platform=6&heroID=7&nickName=n&userheadepic=h&serverID=9&gender=1&code=c"},
        {kUpdateNickName, G::getRequestData_ChangeNickName("a&b=c d+é-_.*~"),
         "/RevoRovu/UpdateNickName.php nickname=a%26b%3Dc+d%2B%C3%A9-_.*%7E&DeviceID=dev"},
        {kPlayerComplaint, G::getRequestData_UpdateSystemMail(1, "c", "t", "m", 2, 3),
         "/RevoRovu/playerComplaint.php DeviceID=dev&type=1&content=c&mailtag=t"},
        {kLogOut, G::getRequestData_LoginOut(), "/RevoRovu/LogOut.php ServerID=5"},
        {kDayAwardNum, G::getRequestData_DeviceID(), "/RevoRovu/day_award_num.php DeviceID=dev"},
        {kUpdateHeroStamina, G::getRequestData_UpdateFatigue(0, -1),
         "/RevoRovu/updateherostamina.php type=0&fatigue=-1&DeviceID=dev"},
        {kGetUserInfo, G::getRequestData_GetUserInfo("8"), "/RevoRovu/getUserInfo.php userid=8&DeviceID=dev"},
        {kGetEqInfo, G::getRequestData_GetUserEQ("8"), "/RevoRovu/getEQInfo.php userid=8&DeviceID=dev"},
        {kGetCardInfo, G::getRequestData_GetUserCard("8"), "/RevoRovu/getCardInfo.php userid=8&DeviceID=dev"},
        {kCardUpgrade, G::getRequestData_CardGrade("31", {"32", "33"}),
         "/RevoRovu/cardUpgrade_.php cardId=31&cardIds=32%2C33&DeviceID=dev"},
        {kCardReborn, G::getRequestData_CardReborn("1", "2"),
         "/RevoRovu/cardReborn_.php DeviceID=dev&shouldRebornId=1&beSwallowId=2"},
        {kGroomCard, G::getRequestData_UpdateGroomCard("1", "2", "3", 4),
         "/RevoRovu/groomCard_.php cardid=1&groomid=2&listid=3&num=4&DeviceID=dev"},
        {kSaleCardInfo, G::getRequestData_CardSale({}), "/revoRovu/saleCardInfo.php cardIds="},
        {kUpdateCardsOrder, G::getRequestData_UpdateCardQueen({"9", "8", "7"}),
         "/RevoRovu/updatecardsOrder.php cardId_1=9&cardId_2=8&cardId_3=7&DeviceID=dev"},
        {kUpgradeEquipment, G::getRequestData_UpdateEquip("1"), "/RevoRovu/upgradeequipment_.php eqid=1&DeviceID=dev"},
        {kCompoundEquipment, G::getRequestData_CompoundEQ("1"),
         "/RevoRovu/compoundequipment_.php reelid=1&DeviceID=dev"},
        {kSaleEquipment, G::getRequestData_SaleEquipment({"7"}, "1", "2"),
         "/RevoRovu/saleequipment.php type=1&saleids=7&num=2&DeviceID=dev"},
        {kUpdateEqOrder, G::getRequestData_UpdateEqOrder({"1", "2"}),
         "/RevoRovu/updateEQOrder.php eqids=1%2C2&DeviceID=dev"},
        {kDownloadTask, G::getRequestData_UpdateMissionCard(9, 1),
         "/RevoRovu/downloadtask.php missionId=9&missionType=1&DeviceID=dev"},
        {kTaskReward, G::getRequestData_UpdateMissionAward(9, 1),
         "/RevoRovu/taskreward_.php missionId=9&missionType=1&DeviceID=dev&totalHP=1200&totalATK=30"},
        {kTaskRaids, G::getRequestData_UpdateTaskRaids(9, 1),
         "/RevoRovu/Task_Raids_.php DeviceID=dev&task_id=9&task_type=1"},
        {kTowerCard, G::getRequestData_UpdateTowerCard(12), "/RevoRovu/TowerCard.php floor=12&DeviceID=dev"},
        {kTowerAward, G::getRequestData_UpdateTowerAward(12, "1"),
         "/RevoRovu/towerAward.php floor=12&DeviceID=dev&totalHP=1200&totalATK=30&win=1"},
        {kPvpInfo, G::getRequestData_PvPInfo(), "/RevoRovu/pvpinfo.php DeviceID=dev"},
        {kTotalRank, G::getRequestData_TotalRank(), "/RevoRovu/totalRank.php DeviceID=dev"},
        {kDownFightCard, G::getRequestData_PvPCard("1", "2", "3", "4"),
         "/RevoRovu/downfightcard.php DeviceID=dev&herorank=3&fightrank=2&fightid=1&revenge=4"},
        {kPvpFinish, G::getRequestData_UpdatePvpOver("7", "1", "0"),
         "/RevoRovu/pvpfinish_.php DeviceID=dev&fightid=7&win=1&revenge=0&totalHP=1200&totalATK=30"},
        {kBuyPvp, G::getRequestData_BuyPvP("1", "20"), "/RevoRovu/buyPVP.php DeviceID=dev&op=1&gems=20"},
        {kArenaInfo, G::getRequestData_GetArenaInfo(2), "/RevoRovu/arenaInfo.php DeviceID=dev&requestType=2"},
        {kArenaOver, G::getRequestData_AernaOver(1, 500),
         "/RevoRovu/arenaOver_.php DeviceID=dev&requestType=1&heroLife=500&totalHP=1200&totalATK=30"},
        {kFriend, G::getRequestData_FriendList(), "/RevoRovu/friend.php DeviceID=dev"},
        {kFriendManage, G::getRequestData_UpdateHandleFriends(2, "w", "u", 1),
         "/RevoRovu/friendmanage.php DeviceID=dev&type=2&userId=u&accept=1"},
        {kMessageManage, G::getRequestData_UpdateHandleMessage(1, "u", "c", "m"),
         "/RevoRovu/messagemanage.php DeviceID=dev&type=1&userId=u&content=c"},
        {kSendGift, G::getRequestData_SendGift("8", "2"), "/RevoRovu/sendGift_.php friend=8&type=2&DeviceID=dev"},
        {kCardOperate, G::getRequestData_BorrowCard("2", "c", "r"),
         "/RevoRovu/cardOperate.php DeviceID=dev&operate=2&card_id=c&rep_id=r"},
        {kGetGiftAward, G::getRequestData_GetGiftAward("3"), "/RevoRovu/getGiftAward.php gift_id=3&DeviceID=dev"},
        {kGiftCodeAward, G::getRequestData_UpdateGiftCode("c", "1"),
         "/RevoRovu/giftCodeAward.php DeviceID=dev&code=c&type=1"},
        {kIapProduct, G::getRequestData_GetIapProductInfo(),
         "/RevoRovu/iapproduct.php bundleID=app&DeviceID=dev&lan=3"},
        {kIapVerify, G::getRequestData_CheckBuyIAP("r", "s+/="),
         "/RevoRovu/iapverify_GooglePlay.php "
         "receipt=r&sig=s%2B%2F%3D&lan=3&heroID=42&Version=1.2&AppName=app&platfrom=6&sandbox=0"},
        {kRefreshHeroInfo, G::getRequestData_UpdateRefreshHeroInfo(),
         "/RevoRovu/heroinfo_thrid.php DeviceID=dev&bundleID=app&lan=3&platform=6"},
        {kMallList, G::getRequestData_GetMallVipList(), "/RevoRovu/malllist.php DeviceID=dev&lan=3"},
        {kCardMallList, G::getRequestData_GetGoodList(), "/RevoRovu/card_mall_list.php DeviceID=dev&lan=3"},
        {kBuyMallGoods, G::getRequestData_BuyMallGoods("1", "2"),
         "/RevoRovu/buyMallGoods.php DeviceID=dev&class=1&vip=2&lan=3"},
        {kBuyCard, G::getRequestData_BuyCardGoods("1", "0"), "/RevoRovu/buyCard_.php DeviceID=dev&class=1&ten=0"},
        {kGoldHand, G::getRequestData_goldHandOperate("1"), "/RevoRovu/goldHand.php DeviceID=dev&requestType=1"},
        {kDayTask, G::getRequestData_award(), "/RevoRovu/day_task.php DeviceID=dev&lan=3"},
        {kGetAward, G::getRequestData_get_award("4"), "/RevoRovu/get_award.php DeviceID=dev&id=4"},
    };
    for (const auto& [endpoint, body, wire] : cases) {
        // An empty callback is allowed, since only the request matters here and the reply is
        // ignored.
        G::sendRequest(body, endpoint, nullptr, {});
        // Waits until the exchange is over; otherwise the last received request could still be
        // that of the row before.
        deliverAllReplies();
        const auto received = server.received().back();
        EXPECT_EQ(received.method, "POST");
        EXPECT_EQ(received.path + " " + received.body, wire);
    }
}

TEST_F(RequestBodies, CarryOnlyWhatTheirTypeUses) {
    // Callers pass all arguments whatever the type, and the builder picks those the type needs.
    // System mail of type 4 sends isDelete=0 from the last argument, while type 8 sends
    // isSatisfy=1 from the one before it. For friends, type 5 sends nothing beyond the type,
    // though a word, a user and an answer were given.
    const std::pair<std::string, std::string> cases[] = {
        {G::getRequestData_UpdateSystemMail(2, "c", "t", "m", 1, 0), "type=2"},
        {G::getRequestData_UpdateSystemMail(3, "c", "t", "m", 1, 0), "type=3&msgId=m"},
        {G::getRequestData_UpdateSystemMail(4, "c", "t", "m", 1, 0), "type=4&msgId=m&isDelete=0"},
        {G::getRequestData_UpdateSystemMail(5, "c", "t", "m", 1, 0), "type=5&msgId=m&content=c"},
        {G::getRequestData_UpdateSystemMail(8, "c", "t", "m", 1, 0), "type=8&msgId=m&isSatisfy=1"},
        {G::getRequestData_UpdateHandleFriends(1, "w", "u", 1), "type=1&userId=u"},
        {G::getRequestData_UpdateHandleFriends(3, "w", "u", 1), "type=3&userId=u"},
        {G::getRequestData_UpdateHandleFriends(4, "w", "u", 1), "type=4&word=w"},
        {G::getRequestData_UpdateHandleFriends(5, "w", "u", 1), "type=5"},
        {G::getRequestData_UpdateHandleMessage(2, "u", "c", "m"), "type=2"},
        {G::getRequestData_UpdateHandleMessage(3, "u", "c", "m"), "type=3&msgId=m"},
        {G::getRequestData_UpdateHandleMessage(4, "u", "c", "m"), "type=4&msgId=m"},
        {G::getRequestData_BorrowCard("1", "c", "r"), "operate=1&card_id=c"},
    };
    // The common start is added here to keep the rows short. Comparing the whole body also catches
    // a field that should have been left out.
    for (const auto& [body, rest] : cases) EXPECT_EQ(body, "DeviceID=dev&" + rest);
}

TEST_F(RequestBodies, ARegistrationWithoutAServerTakesTheRecommendedOne) {
    ServerList& list = ServerList::share();
    // Only the middle entry has a port and a language, so finding 99 later proves that this entry
    // was taken.
    list.servers = json(R"([{"id": "1"}, {"id": "2", "port": "99", "lan": "3"}, {"id": "3"}])");
    list.serverid = "2";
    // The server id "-1" asks for the recommended server, here 2. The ampersands on both sides
    // keep an id such as 21 from matching.
    EXPECT_THAT(G::getRequestData_RegisterHeroInfo("7", "n", "h", "-1", "1", ""), HasSubstr("&serverID=2&"));
    // Building the body also changes the shared list: the recommended server becomes the chosen
    // one, and its port text "99" is stored as a number.
    EXPECT_EQ(list.chosenIndex, 1);
    EXPECT_EQ(list.port, 99);

    // No entry has the id 4. The builder then returns an empty body, which a caller must be ready
    // for.
    list.serverid = "4";
    EXPECT_EQ(G::getRequestData_RegisterHeroInfo("7", "n", "h", "-1", "1", ""), "");
    // The search that failed leaves its traces: the current id is that of the last entry.
    EXPECT_EQ(list.id, "3");
    // The logout still names server 2, the last choice that succeeded, and not the id 3 left by
    // the search.
    EXPECT_EQ(G::getRequestData_LoginOut(), "ServerID=2");

    // Valid indexes are 0 to 2, so these are the nearest ones outside on either side.
    for (const int outside : {-1, 3}) {
        // Entry 1 first fills id, port and language with 2, 99 and 3, so the next call has
        // something to reset.
        list.getServerInfo(1);
        list.getServerInfo(outside);
        // An index outside the list gives the defaults, with language "1", instead of keeping the
        // entry chosen before.
        EXPECT_EQ(std::tuple(list.id, list.port, list.lan), std::tuple("", 0, "1"));
    }
}

}  // namespace
}  // namespace game
