/*
 * Holds a table of routes, each pairing an endpoint of the realm with the steps that make the game
 * call it and the place where those steps begin. The constructor brings the player to that place,
 * and the steps then act on the Visit passed to them. Many routes end with the gesture that sends
 * the request, while fights run on until the realm has counted the report. The small helpers below
 * the table are the parts of a way that several routes share.
 */
#include "tests/faults/Visit.h"

#include "Classes/foundation/net/ServerList.h"

namespace game {

// A new device has no account yet, so it skips everything a veteran needs. Otherwise the profile
// is filled before the game starts, so that the login already brings it. The cards are
// strengthened last, because that changes the client's deck only and the next login undoes it; the
// routes from the login screen fight no battles.
Visit::Visit(From from) {
    if (from == From::NewDevice) {
        player.start();
        return;
    }
    beVeteran();
    from == From::Login ? startAtLogin() : startAtHome();
    makeBattlesShort();
}

// The table is built once, on the first call, and shared afterwards. The steps capture nothing and
// reach the fixture only through `v`, so one table serves any number of visits. They are written
// inside a member function because the helpers they call are protected.
const std::vector<Visit::Route>& Visit::routes() {
    using namespace endpoint;
    // The same tap serves four routes: from the login screen it leads to the login requests, and
    // on a new device to the registration.
    constexpr auto pressStart = [](Visit& v) { v.player.tapText("L_starGame"); };
    // Two routes need no more than this: the return from the background makes the game ask for its
    // counters and its stamina.
    constexpr auto comeBack = [](Visit& v) {
        v.player.background();
        v.player.foreground();
    };

    // clang-format off
    static const std::vector<Route> all{
        // Accounts
        {"LoginAccount", kLoginAccount, pressStart, From::Login},
        {"LoginHero", kLoginHeroInfo, pressStart, From::Login},
        {"RegisterAccount", kRegisterAccount, pressStart, From::NewDevice},
        {"RegisterHero", kRegisterHeroInfo, pressStart, From::NewDevice},
        {"ChangePassword", kChangePassword, [](Visit& v) {
            v.openAccountForm("L_xgmm");
            // The texts follow the order of the input fields: the account, its present password,
            // then the new password twice.
            v.submit({v.account().account, v.account().password, "newpass", "newpass"}, "L_define");
        }, From::Login},
        {"RecoverPassword", kFindBackPassword, [](Visit& v) {
            v.openAccountForm("L_wjmima");
            v.submit({v.account().account, v.account().account + "@example.org"}, "L_define");
        }, From::Login},
        {"Bind", kBinding, [](Visit& v) {
            ServerList::share().bing = "1";
            v.go("menu-18", "M_zhbd");
            v.submit({"ann", "secret1", "a@b.org"}, "M_bd");
        }},
        {"Rename", kUpdateNickName, [](Visit& v) {
            v.go("menu-18", "M_xgnc");
            v.submit({"Renamed"}, "M_xg");
        }},
        {"OpenSupport", kPlayerComplaint, [](Visit& v) { v.go("menu-18", "M_lxkf"); }},
        {"Complain", kPlayerComplaint, [](Visit& v) {
            // Opening this page already calls kPlayerComplaint, as OpenSupport shows. The 1 at the
            // end of an entry goes with routes like this one, whose first steps are another route
            // to the same endpoint.
            v.go("menu-18", "M_lxkf");
            v.player.tapText("M_wjss");
            v.submit({"Gold", "It is gone."}, "M_fs");
        }, From::Home, 1},
        {"ReadComplaints", kPlayerComplaint, [](Visit& v) {
            v.go("menu-18", "M_lxkf");
            v.player.tapText("M_sshf");
        }, From::Home, 1},
        {"LogOut", kLogOut, [](Visit& v) { v.go("menu-18", "M_tcdl"); }},
        {"Counters", kDayAwardNum, comeBack},
        {"Stamina", kUpdateHeroStamina, comeBack},

        // Other players
        {"Rival", kGetUserInfo, [](Visit& v) { v.openRivalsCard(); }},
        {"RivalsEquipment", kGetEqInfo, [](Visit& v) {
            v.openRivalsCard();
            // Looks for the caption inside a MenuItem, so that the tap goes to the button and not
            // to some other text with the same words.
            v.player.tap(v.player.text("L_eq").in(v.player.ofClass("MenuItem")));
        }},
        {"RivalsCards", kGetCardInfo, [](Visit& v) {
            v.openRivalsCard();
            v.player.tapText("L_ckkp");
        }},

        // Cards and equipment
        {"UpgradeCard", kCardUpgrade, [](Visit& v) {
            v.open("L_kpsj");
            v.carry(v.face(kLeader), v.player.picture("pick_bg.png"));
            v.player.tapText("L_kxdl");
            v.player.tapText("L_qxcl");
            // The question does not come up every time, so it is answered only when a box is
            // there.
            if (v.player.sees<MessageBox>()) v.player.tapText("L_jx");
            v.tapRow("cardsLvUP-09");
        }},
        {"Rebirth", kCardReborn, [](Visit& v) {
            v.open("L_kpzs");
            // The two slots lie at 36 and 79 percent of the picture's width, halfway up. Each
            // takes one of the two kRipe cards that beVeteran deals. The search is limited to the
            // card row, so the second pass does not pick the card already laid in the first slot.
            for (const float slot : {0.36f, 0.79f}) {
                v.carry(v.face(kRipe).in(v.player.the<CardRow>()),
                        v.player.picture("card-rebornBG.png")->worldBounds().at(slot, 0.5f));
            }
            v.tapRow("cardsReborn-09");
        }},
        {"Train", kGroomCard, [](Visit& v) {
            v.open("L_kppy");
            v.carry(v.face(kLeader), v.player.picture("cards-pickBG.png"));
            // The card is laid down first, then the training item beside it; the row is tapped
            // once both are in place.
            v.player.drag(v.player.picture("upGD-iconBG.png").nth(0), v.player.picture("upGD-pickBG.png"));
            v.tapRow("cardsUP-13");
        }},
        {"SellCard", kSaleCardInfo, [](Visit& v) {
            v.open("L_kpcs");
            v.carry(v.face(kSpare), v.player.picture("cardsSellBG.png"));
            v.tapRow("sell-15");
        }},
        {"SaveDeck", kUpdateCardsOrder, [](Visit& v) {
            v.open("L_kpbj");
            // Card 20 is dropped at a fixed point in the picture's own coordinates, turned into
            // world ones.
            v.carry(v.face(20), v.player.picture("cardsBG.png")->toWorld({500, 100}));
            // Leaving the scene is what sends the new order, so the route is not complete without
            // this step. Wear ends in the same way.
            v.goBack();
        }},
        {"UpgradePiece", kUpgradeEquipment, [](Visit& v) {
            v.go("equip-01", "L_qhzb");
            v.dragTile("equip-PUBG.png");
            v.tapRow("equipUP-12");
        }},
        {"MakePiece", kCompoundEquipment, [](Visit& v) {
            v.go("equip-01", "L_zzzb");
            v.dragTile("equip-PUBG.png");
            v.tapRow("build-07");
        }},
        {"SellDrawing", kSaleEquipment, [](Visit& v) {
            v.go("equip-01", "L_zbcs");
            v.player.tapPicture("item-textBG.png");
            v.tapRow("sell-15");
            v.player.tapText("L_define");
        }},
        {"Wear", kUpdateEqOrder, [](Visit& v) {
            v.go("equip-01", "L_cdzb");
            v.dragTile("equip-player.png");
            v.goBack();
        }},

        // The campaign and the tower
        {"EnterStage", kDownloadTask, [](Visit& v) { v.enterStage(); }},
        {"WinStage", kTaskReward, [](Visit& v) {
            v.enterStage();
            v.fightUntil(kTaskReward);
        }},
        {"SweepStage", kTaskRaids, [](Visit& v) {
            v.openStageList();
            v.player.tap(v.player.text("Msg_M_Lz").nth(0));
            v.player.tapText("L_define");
        }},
        {"Tower", kGetTowerInfo, [](Visit& v) { v.go("map-02", "L_mst"); }},
        {"EnterFloor", kTowerCard, [](Visit& v) {
            v.go("map-02", "L_mst");
            v.tapRow("PVP-20");
        }},
        {"WinFloor", kTowerAward, [](Visit& v) {
            v.go("map-02", "L_mst");
            v.tapRow("PVP-20");
            v.fightUntil(kTowerAward);
        }},
        {"ResetTower", kResetTower, [](Visit& v) { v.resetTower(); }},
        {"SweepTower", kTowerRaids, [](Visit& v) {
            // beVeteran has finished floors 1 to 6, so the tower is reset before it is swept.
            v.resetTower();
            v.tapRow("FastBtn-33");
            v.player.tapText("L_define");
        }},

        // The ladder and the arena
        {"Ladder", kPvpInfo, [](Visit& v) { v.go("pub-04", "P_tianti"); }},
        {"LadderRanking", kTotalRank, [](Visit& v) {
            v.go("pub-04", "P_tianti");
            v.tapRow("PVP-19");
        }},
        {"Challenge", kDownFightCard, [](Visit& v) { v.challengeRival(); }},
        {"WinChallenge", kPvpFinish, [](Visit& v) {
            v.challengeRival();
            v.fightUntil(kPvpFinish);
        }},
        {"BuyOffCooldown", kBuyPvp, [](Visit& v) {
            // Sets the end of the cooldown 200 seconds ahead, so the challenge meets the offer to
            // buy it off instead of a fight. It has to be in the profile before challengeRival
            // opens the ladder.
            v.arrange([](realm::Player& me) { me.counter("ladder.readyAt") = me.world.now() + 200; });
            v.challengeRival();
            v.player.tapText("L_define");
        }},
        {"Arena", kArenaInfo, [](Visit& v) { v.go("pub-04", "P_jdc"); }},
        {"EnterArenaFight", kArenaInfo, [](Visit& v) { v.enterArenaFight(); }, From::Home, 1},
        {"WinArenaFight", kArenaOver, [](Visit& v) {
            v.enterArenaFight();
            v.fightUntil(kArenaOver);
        }},

        // Friends, mail and gifts
        {"Friends", kFriend, [](Visit& v) { v.openFriends(); }},
        {"RemoveFriend", kFriendManage, [](Visit& v) {
            v.tapAnnsButton("F_schy");
            v.player.tapText("L_define");
        }},
        {"Mailbox", kMessageManage, [](Visit& v) {
            v.openFriends();
            v.tapRow("CMSG-30");
        }},
        {"Lend", kCardOperate, [](Visit& v) {
            v.openFriends();
            v.tapRow("helpFcard-24");
            v.dropIntoSlot(kLeader);
            v.goBack();
            // The confirmation is tapped only if going back has not sent the request by itself.
            // Borrow, below, confirms in any case.
            if (v.realm.requestCount(kCardOperate.path) == 0) v.player.tapText("L_define");
        }},
        {"Borrow", kCardOperate, [](Visit& v) {
            v.openFriends();
            v.startBorrowingFrom("Ann");
            v.dropIntoSlot(kLeader);
            v.goBack();
            v.player.tapText("L_define");
        }},
        {"Greet", kSendGift, [](Visit& v) { v.tapAnnsButton("F_dzh"); }},
        {"GiftBox", kGiftBox, [](Visit& v) {
            v.openFriends();
            v.tapRow("Fbonus-20");
        }},
        {"OpenGift", kGetGiftAward, [](Visit& v) {
            v.openFriends();
            v.tapRow("Fbonus-20");
            v.player.tap(v.player.text("F_lq").nth(0));
        }},
        {"RedeemCode", kGiftCodeAward, [](Visit& v) {
            v.tapIcon("giftcode-icon.png");
            v.player.tapText("Msg_dhm");
            v.submit({"welcome1"}, "Msg_dh");
        }},

        // The shop and the awards
        {"Draws", kCardMallList, [](Visit& v) { v.go("store-06"); }},
        {"Draw", kBuyCard, [](Visit& v) {
            v.go("store-06");
            v.buyInShop("store-draw-gold.png");
        }},
        {"GemPacks", kIapProduct, [](Visit& v) { v.go("store-06", "L_moeny"); }},
        {"BuyGems", kIapVerify, [](Visit& v) {
            v.go("store-06", "L_moeny");
            v.buyInShop("store-pack-1.png");
        }},
        {"Mall", kMallList, [](Visit& v) { v.go("store-06", "S_sc"); }},
        {"BuyGoods", kBuyMallGoods, [](Visit& v) {
            v.go("store-06", "S_sc");
            v.buyInShop("store-stamina-vip.png");
        }},
        {"Exchange", kGoldHand, [](Visit& v) { v.openExchange(); }},
        {"ExchangeGems", kGoldHand, [](Visit& v) {
            v.openExchange();
            v.player.tapText("goldHand_5");
        }, From::Home, 1},
        {"LoginAwards", kGetDayLoginAward, [](Visit& v) { v.openAwards("Msg_dljl"); }},
        {"Achievements", kGetAchAward, [](Visit& v) { v.openAwards("Msg_cjjl"); }},
        {"DailyTasks", kDayTask, [](Visit& v) { v.openAwards("Msg_yqm"); }},
        {"ClaimAward", kGetAward, [](Visit& v) {
            v.openAwards("Msg_dljl");
            v.player.tap(v.player.text("F_lq").nth(0));
        }},
        {"Share", kShareAward, [](Visit& v) {
            // Fixes the answer to the next purchase, so the draw yields one known card, with
            // list_id 44. It must be set before buyInShop sends the request.
            v.realm.answerNext(kBuyCard.path, R"({"result":"2","card":[{"id":"9000","list_id":"44"}]})");
            v.go("store-06");
            v.buyInShop("store-draw-gold.png");
            // The card's page has to be on screen before the tap below, which goes to a spot in
            // the visible area and not to a picture that could be waited for.
            v.player.until(v.player.ofClass("CardInfo"));
            v.player.wait(1);
            v.player.tap(visible().at(0.02f, 0.95f));
            // The first network on offer, which is the mainland's in its language.
            v.player.untilPicture("Stext-bn1*.png");
            v.player.wait(1);
            v.tapIcon("Stext-bn1*.png");
        }},
    };
    // clang-format on
    return all;
}

// Fills the inputs in the order in which the query finds them, the first text into input 0, and
// then taps the button. The order of `texts` therefore has to match the form.
void Visit::submit(const std::vector<std::string>& texts, std::string_view buttonKey) {
    for (int i = 0; i < std::ssize(texts); ++i) player.fill(player.input().nth(i), texts[i]);
    player.tapText(buttonKey);
}

// Starts from the login screen, so the routes that use it begin at From::Login.
void Visit::openAccountForm(std::string_view captionKey) {
    player.tapText("L_zhgl");
    player.tapText(captionKey);
}

void Visit::openRivalsCard() {
    go("pub-04", "P_tianti");
    player.tap(player.picture("headpic*.png").nth(0));
    player.wait(0.4);
}

// Counts from the start of the visit, so it suits only a report that has not been sent before the
// fight: an earlier request would end the wait at once. A battle that outlasts kLongestBattle
// throws Stuck from finishBattle.
void Visit::fightUntil(const Endpoint& report) {
    finishBattle([&] { return realm.requestCount(report.path) > 0; });
}

void Visit::resetTower() {
    go("map-02", "L_mst");
    tapRow("reset-18");
    // Searched inside the message box, so that the same caption on the screen behind it is not
    // taken.
    player.tap(player.text("Meg_cz").in(player.the<MessageBox>()));
}

void Visit::tapAnnsButton(std::string_view captionKey) {
    openFriends();
    act("Ann", captionKey);
}

// Finds an offer by its icon and then the button within that same offer, since "s_buy" alone could
// match the button of another one. The list is scrolled twice: first until the icon is in reach,
// then until the button is, as an offer may be only partly in view.
void Visit::buyInShop(std::string_view icon) {
    const auto list = player.ofClass("TableView").in(player.ofClass("ShopLayer"));
    const auto offer = player.picture("store-bnBG.png").with(player.scrollTo(player.picture(icon), list));
    player.tap(player.scrollTo(player.text("s_buy").in(offer), list));
    player.wait(0.3);
}

void Visit::openExchange() { player.tap(player.picture("CMbn_buy.png").nth(0)); }

void Visit::openAwards(std::string_view tabKey) {
    tapIcon("main-bonus.png");
    // Msg_dljl is the tab that shows when the awards open, so it needs no tap.
    if (tabKey != "Msg_dljl") player.tapText(tabKey);
    player.skip(2);
}

// Drags the first tile to `place`. The finger first goes 48 to the left, across the direction in
// which the list scrolls, which lifts the tile out; heading straight for the target could scroll
// the list instead. The tile's centre is stored before the press, so later steps do not depend on
// where the tile has moved.
void Visit::dragTile(std::string_view place) {
    const Point tile = player.picture("item-textBG.png").nth(0).centre();
    player.press(tile);
    player.moveTo(tile - Point(48, 0));
    player.moveTo(player.picture(place));
    player.release();
}

}  // namespace game
