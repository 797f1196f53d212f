// The codes that screens exchange with the hub: frame-bar tags, where a scene was entered from, tutorial progress.
#pragma once

#include <string_view>

#include "engine/core/Settings.h"

namespace game {

/// What a row of the frame bar reports when it is pressed.
enum class FrameTag {
    Home = 0,
    Equipment = 1,
    Map = 2,
    Cards = 3,
    Pvp = 4,
    Friends = 5,
    Shop = 6,
    DrawCards = 7,
    SellCards = 8,
    RebirthCard = 9,
    UpgradeCard = 10,
    FilterCards = 11,
    TrainCard = 12,
    SellItems = 13,
    Reset = 17,
    LadderRanking = 18,
    LeaveLadderRanking = 19,
    TowerFight = 20,
    Mail = 21,
    Gifts = 22,
    FriendRequests = 23,
    AddFriend = 24,
    FindPlayer = 25,
    DeleteMail = 26,
    ReplyMail = 27,
    SendMail = 28,
    FightAgain = 29,
    UpgradeEquipment = 30,
    UpgradeWornEquipment = 31,
    MakeEquipment = 32,
    SellEquipment = 33,
    CancelSale = 34,
    Rules = 35,
    BossChallenge = 36,
    SystemMenu = 37,
    ArenaStart = 38,
    ArenaRanking = 39,
    LoanCard = 41,
    LeaveArenaInfo = 42,
    TowerSweep = 43,
    Back = 44,
};

/// Written before a scene is replaced, and read by the scene that starts.
namespace backScene {

inline constexpr std::string_view kKey = "backScene";

inline constexpr std::string_view kHome = "MainScene";
inline constexpr std::string_view kHomeToPvp = "MianScene";
inline constexpr std::string_view kStageBattle = "GameScene";
inline constexpr std::string_view kTowerBattle = "GameTowerScene";
inline constexpr std::string_view kLadderBattle = "GamePVPScene";
inline constexpr std::string_view kBossBattle = "GameBossScene";

inline bool is(std::string_view origin) { return engine::settings().getString(kKey) == origin; }

inline void set(std::string_view origin) {
    engine::settings().setString(kKey, origin);
    engine::settings().flush();
}

}  // namespace backScene

/// The steps of the scripted tutorial, named after what they ask of the player.
enum class TutorialStep {
    None = 0,  ///< Takes the guide away and leaves the frame bar as it is.
    FirstStage = 1,
    FirstDeckEdit = 2,
    SecondStage = 3,
    CardMenu = 4,
    OpenEquipment = 5,
    SecondDeckEdit = 6,
    LeaveDeckEditor = 7,
    WearEquipment = 8,
    SaveWornEquipment = 9,
    PlaceEquipment = 10,
    UpgradeEquipment = 11,
    LeaveEquipmentUpgrade = 12,
    OpenMaking = 13,
    PlaceDrawing = 14,
    MakeEquipment = 15,
    OpenCardUpgrade = 17,
    PlaceUpgradeTarget = 18,
    OpenBagTab = 19,
    PlaceMaterials = 20,
    UpgradeCard = 21,
    LeaveCardUpgrade = 22,
    DrawCard = 23,
    InspectMaterial = 25,
    LeaveMaking = 26,
    TowerFight = 41,
    TowerToCards = 42,
    PlaceTrainee = 43,
    PlaceLiquid = 44,
    TrainCard = 45,
    LeaveTraining = 46,
    OpenAwards = 50,
    BackToCampaign = 51,
    EquipmentMenu = 55,
    Dismiss = 100,  ///< Removes the tutorial's layer.
};

/// The settings that record how far the tutorial has come.
namespace tutorial {

inline constexpr std::string_view kPrologueStarted = "Help_str";
inline constexpr std::string_view kScriptedBattle = "Help_str_1";
inline constexpr std::string_view kFirstStageHint = "Help_str_3";
inline constexpr std::string_view kSecondStageHint = "Help_str_4";
inline constexpr std::string_view kFirstMapHint = "Map_1";
inline constexpr std::string_view kSecondMapHint = "Map_2";
inline constexpr std::string_view kFirstBattle = "Fighting_End";
inline constexpr std::string_view kSecondBattle = "Fighting_2_End";
inline constexpr std::string_view kDeckAtLevel1 = "level_1_cardJh_end";
inline constexpr std::string_view kDeckAtLevel3 = "Card_eide_3";
inline constexpr std::string_view kDeckAtLevel5 = "Card_eide_5";
inline constexpr std::string_view kDeckAtLevel10 = "Card_eide_10_end";
inline constexpr std::string_view kAwardsOpened = "Acvicty_end_1";
inline constexpr std::string_view kAwardsLeft = "Acvicty_end_2";
inline constexpr std::string_view kEquipmentUpgrade = "Map_4_EqUp_end";
inline constexpr std::string_view kCardDraw = "hlepShopGoMap";
inline constexpr std::string_view kCardUpgrade = "Card_up_end";
inline constexpr std::string_view kEquipmentMaking = "Eq_HC_end";
inline constexpr std::string_view kTowerFought = "Tower_Atk";
inline constexpr std::string_view kTower = "Tower_end";
inline constexpr std::string_view kTraining = "Peiyan_end";
inline constexpr std::string_view kCardHelp = "Card_Help_end";

// These hold integers.
inline constexpr std::string_view kLastLevelUp = "My_RomveGame";
inline constexpr std::string_view kDeckNoticeLevel = "MyLevel";
inline constexpr std::string_view kTowerHint = "towerdone";
inline constexpr std::string_view kSaleHint = "zb_hc_missid_Done";

inline bool done(std::string_view flag) { return engine::settings().getBool(flag); }

inline void mark(std::string_view flag, bool isDone = true) {
    engine::settings().setBool(flag, isDone);
    engine::settings().flush();
}

}  // namespace tutorial

}  // namespace game
