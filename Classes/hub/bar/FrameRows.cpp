/*
 * Chooses the frame bar's buttons from constant rows, each of which joins a picture and a caption
 * key to the tag that a press reports. frameRows() turns a screen into a list: a screen that its
 * switch does not name gets the back row alone, and the tower, card upgrade, card training and
 * stage result screens go through helpers that read the hero or the tutorial's flags. The list is
 * a snapshot, so progress made later shows only after another call. For the tower, the call can
 * also write a setting.
 */
#include "Classes/hub/bar/FrameRows.h"

#include "Classes/foundation/model/Hero.h"

namespace game {
namespace {

using Row = ButtonInfoData;
using Rows = std::vector<Row>;

// The art is only the middle of the file name: picture() makes "MBN-back-14.png" out of "back-14".
constexpr Row kBack{"back-14", "L_back", FrameTag::Back};
constexpr Row kMap{"map-02", "L_map", FrameTag::Map};
constexpr Row kShop{"store-06", "L_shop", FrameTag::Shop};
constexpr Row kFriends{"friends-05", "L_friends", FrameTag::Friends};
constexpr Row kCards{"cards-03", "L_cards", FrameTag::Cards};
constexpr Row kEquipment{"equip-01", "L_eq", FrameTag::Equipment};
constexpr Row kPvp{"pub-04", "L_public", FrameTag::Pvp};
constexpr Row kSystemMenu{"menu-18", "L_menu", FrameTag::SystemMenu};

constexpr Row kDrawCards{"buycards-16", "L_ck", FrameTag::DrawCards};
constexpr Row kFilter{"filter-10", "L_ss", FrameTag::FilterCards};
constexpr Row kUpgradeCard{"cardsLvUP-09", "L_up", FrameTag::UpgradeCard};
constexpr Row kTrainCard{"cardsUP-13", "L_py", FrameTag::TrainCard};
constexpr Row kRebirthCard{"cardsReborn-09", "Msg_zs1", FrameTag::RebirthCard};
constexpr Row kSellCards{"sell-15", "L_sell", FrameTag::SellCards};
constexpr Row kUpgradeEquipment{"equipUP-12", "L_Upgrade", FrameTag::UpgradeEquipment};
constexpr Row kMakeEquipment{"build-07", "L_eqhc", FrameTag::MakeEquipment};
constexpr Row kCancelSale{"cancel-11", "L_qxxz", FrameTag::CancelSale};

constexpr Row kTowerFight{"PVP-20", "P_tz", FrameTag::TowerFight};
constexpr Row kTowerSweep{"FastBtn-33", "Msg_M_Sd", FrameTag::TowerSweep};
constexpr Row kReset{"reset-18", "Meg_cz", FrameTag::Reset};
// Differs from kReset in its caption alone: both report FrameTag::Reset, so the tag does not tell
// whether the reset was the free one.
constexpr Row kFreeReset{"reset-18", "Msg_mfcz", FrameTag::Reset};
constexpr Row kBossChallenge{"PVP-21", "Msg_kstz", FrameTag::BossChallenge};
constexpr Row kRules{"menu-17", "P_gzsm", FrameTag::Rules};
constexpr Row kFightAgain{"PVP-22", "Msg_zlyc", FrameTag::FightAgain};

constexpr Row kLadderRanking{"PVP-19", "Msg_yxb", FrameTag::LadderRanking};
constexpr Row kArenaStart{"PVP-23", "Msg_ksjd", FrameTag::ArenaStart};
constexpr Row kArenaContinue{"PVP-23", "Msg_jxjd", FrameTag::ArenaStart};
constexpr Row kArenaRanking{"PVPrank-08", "Msg_db", FrameTag::ArenaRanking};

constexpr Row kGifts{"Fbonus-20", "L_lwh", FrameTag::Gifts};
constexpr Row kMail{"CMSG-30", "L_ckxx", FrameTag::Mail};
constexpr Row kLoanCard{"helpFcard-24", "Msg_zzk", FrameTag::LoanCard};
constexpr Row kFriendRequests{"fFriend-26", "L_hyqq", FrameTag::FriendRequests};
constexpr Row kAddFriend{"addfriend-22", "L_tjhy", FrameTag::AddFriend};
constexpr Row kFindPlayer{"findF-26", "L_cz", FrameTag::FindPlayer};
constexpr Row kReplyMail{"RMSG-29", "L_hf", FrameTag::ReplyMail};
constexpr Row kDeleteMail{"delMSG-27", "L_sc", FrameTag::DeleteMail};
constexpr Row kSendMail{"sendMSG-28", "M_fs", FrameTag::SendMail};

constexpr int kCardUpgradeTutorialLevel = 6;
constexpr int kFightAgainLevel = 8;
// This code lies inside the range and still gets no rows, where the switch's default would give it
// a back row.
constexpr int kUnusedCode = 14;
constexpr int kLastCode = 41;

// Takes the row by value, so the shared constant keeps its own tag: one picture and caption can
// report UpgradeEquipment on one screen and UpgradeWornEquipment on another.
constexpr Row reporting(Row row, FrameTag tag) {
    row.tag = tag;
    return row;
}

// The tower's tutorial offers one way on at a time, and none back.
Rows towerRows() {
    const Hero& player = hero();
    // While towerTopFloor is 0 the flag is cleared and saved each time the rows are built, so
    // `fought` is false and a player with guide 0 is offered the fight alone. With towerTopFloor
    // 3, kTowerFought set and kTower not, the cards row is the only one; once kTower is set too,
    // the full list comes.
    if (player.towerTopFloor == 0) tutorial::mark(tutorial::kTowerFought, false);
    const bool fought = tutorial::done(tutorial::kTowerFought);
    if (player.guide == 0 && !fought) return {kTowerFight};
    if (fought && !tutorial::done(tutorial::kTower) && player.towerTopFloor > 0) return {kCards};
    return {kTowerFight, player.towerReset == 0 ? kFreeReset : kReset, kTowerSweep, kCards, kEquipment, kBack};
}

Rows cardUpgradeRows() {
    // The short list needs both conditions: at level 6 with kCardHelp unset the filter and the
    // card draw are left out, at level 7 they are there whatever the flag says.
    if (hero().level <= kCardUpgradeTutorialLevel && !tutorial::done(tutorial::kCardHelp)) return {kUpgradeCard, kBack};
    return {kUpgradeCard, kFilter, kDrawCards, kBack};
}

Rows cardTrainingRows() {
    if (hero().guide == 0 && !tutorial::done(tutorial::kTraining)) return {kTrainCard, kBack};
    return {kTrainCard, kFilter, kBack};
}

Rows stageResultRows() {
    // Level 7 still gets the back row alone; level 8 is the first with kFightAgain.
    if (hero().level < kFightAgainLevel) return {kBack};
    return {kFightAgain, kBack};
}

}  // namespace

std::string ButtonInfoData::picture() const { return format("MBN-{}.png", art); }

std::vector<ButtonInfoData> frameRows(SceneType screen, bool arenaRunIsOn) {
    const int code = static_cast<int>(screen);
    // Tested before the switch, whose default would answer these codes with a back row. Callers
    // have to expect an empty list.
    if (code < 0 || code == kUnusedCode || code > kLastCode) return {};

    using enum SceneType;
    switch (screen) {
        case Home: return {kMap, kShop, kFriends, kCards, kEquipment, kPvp, kSystemMenu};
        case EquipmentUpgrade: return {kUpgradeEquipment, kBack};
        case EquipmentMaking: return {kMakeEquipment, kBack};
        case EquipmentWearing: return {reporting(kUpgradeEquipment, FrameTag::UpgradeWornEquipment), kBack};
        case EquipmentSale: return {reporting(kSellCards, FrameTag::SellEquipment), kCancelSale, kBack};
        case ChapterMap: return {kDrawCards, kEquipment, kCards, kBack};
        case CardUpgrade: return cardUpgradeRows();
        case CardTraining: return cardTrainingRows();
        case CardSale: return {kDrawCards, kSellCards, kFilter, kBack};
        case CardRebirth: return {kRebirthCard, kFilter, kBack};
        case DeckEditor: return {kFilter, kBack};
        case WorldBoss: return {kBossChallenge, kReset, kRules, kBack};
        case Tower: return towerRows();
        case StageWon:
        case StageLost: return stageResultRows();
        case Ladder: return {kLadderRanking, kCards, kBack};
        case LadderRanking: return {reporting(kBack, FrameTag::LeaveLadderRanking)};
        case Arena: return {arenaRunIsOn ? kArenaContinue : kArenaStart, kArenaRanking, kShop, kBack};
        case ArenaInfo: return {reporting(kBack, FrameTag::LeaveArenaInfo)};
        case Friends: return {kGifts, kMail, kLoanCard, kFriendRequests, kAddFriend, kBack};
        case AddFriend: return {kFindPlayer, kBack};
        case ReadMail: return {kReplyMail, kDeleteMail, kBack};
        case WriteMail: return {kSendMail, kBack};
        default: return {kBack};
    }
}

}  // namespace game
