// The screen codes: they choose the frame bar's rows and fill the profile's back stack.
#pragma once

namespace game {

enum class SceneType {
    Home = 0,
    EquipmentMenu = 1,
    EquipmentUpgrade = 2,
    EquipmentMaking = 3,
    EquipmentWearing = 4,
    EquipmentSale = 5,
    MapSetMenu = 6,
    ChapterMap = 7,
    CardMenu = 8,
    CardUpgrade = 9,
    CardTraining = 10,
    CardSale = 11,
    DeckEditor = 12,
    BackOnly = 13,
    Shop = 15,
    WorldBoss = 16,
    PvpHall = 17,
    Tower = 18,
    Ladder = 19,
    LadderRanking = 20,
    Friends = 21,
    AddFriend = 22,
    MailList = 23,
    ReadMail = 24,
    WriteMail = 25,
    FriendRequests = 26,
    StageWon = 27,
    StageLost = 28,
    BattleResult = 29,
    PlayerInfo = 30,
    PlayerCards = 31,
    PlayerEquipment = 32,
    SystemMenu = 33,
    Awards = 34,
    Arena = 35,
    HelpCard = 36,
    LoanCard = 37,
    ArenaInfo = 39,
    CardRebirth = 40,
};

}  // namespace game
