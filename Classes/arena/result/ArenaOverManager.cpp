/*
 * Turns the server's answer to a finished arena fight into the next screen.
 * UpdateArenaOverGetComplete sorts the reply by its code: session problems lead to the login, a
 * failure offers a retry, and the three outcomes of a fight go to showResult. That builds an
 * ArenaGameOver, while getAwardArray reads the awards and credits them to the player in the same
 * pass. The chests opened later therefore only reveal what the player already owns.
 */
#include "Classes/arena/result/ArenaOverManager.h"

#include "Classes/arena/result/ArenaGameOver.h"
#include "Classes/battle/scene/GameScene.h"

namespace game {
namespace {

// The values are the reply's codes and are cast straight from it, so they must not be renumbered.
// An empty reply is treated as Failed.
enum class Answer {
    Cheating = -2,
    Failed = -1,
    NotLoggedIn = 1,
    SessionEnded = 2,
    Won = 3,
    RunOver = 4,
    RunOverWithoutWins = 5,
};

// Adds one award to the player's belongings. The award says what and how much; the entry supplies
// what ArenaReward does not hold, the "addSelfId" and, for a card, the "list_id".
void grant(const ArenaReward& award, const Json& entry) {
    using enum ArenaReward::Type;
    const std::string id = std::to_string(award.awardId);
    const std::string instanceId = entry["addSelfId"].toString();
    switch (award.awardType) {
        case Gold: hero().winGold(award.awardNum); break;
        case Material: hero().winMaterial(instanceId, id, award.awardNum); break;
        case Gems: hero().winGems(award.awardNum); break;
        case Drawing: hero().winDrawing(instanceId, id); break;
        case TrainingItem: hero().winGroom(instanceId, id, award.awardNum); break;
        case Card: hero().collectCard(id, entry["list_id"].toString(), true); break;
    }
}

// Fields of the reply are passed on only for the outcome they belong to: the guaranteed gold for a
// run that ended with wins, the score for all but a run without wins, and the arena's end for that
// run alone.
void showResult(Answer answer, const Reply& reply) {
    const bool withoutWins = answer == Answer::RunOverWithoutWins;
    const auto screen = ArenaGameOver::createWithResult({
        .winGrade = reply["winGrade"].toInt(),
        .winTimes = reply["winTimes"].toInt(),
        .won = answer == Answer::Won,
        .mustGetGold = answer == Answer::RunOver ? reply["mustGetGold"].toInt() : 0,
        .shouldGetScore = withoutWins ? 0 : reply["shouldGetScore"].toInt(),
        .isArenaEnd = withoutWins && reply["isArenaEnd"].toInt() == 1,
    });
    // This call credits the awards as well as listing them, so it may run only once per reply. It
    // does not depend on the battle scene still being there.
    screen->initReward(ArenaOverManager::getAwardArray(reply.value()));
    if (withoutWins)
        screen->initFailure(reply["more"][0]["list_id"].toString(), reply["more"][1]["list_id"].toString());
    if (GameScene* battle = GameScene::shareGameScene()) battle->add(screen, 10);
}

}  // namespace

void ArenaOverManager::UpdateArenaOverGetComplete(const Reply& reply) {
    // A code outside the enum matches no case and falls through to the lines after the switch,
    // which go home with a notice.
    switch (const Answer answer = reply.isEmpty() ? Answer::Failed : static_cast<Answer>(reply.code())) {
        case Answer::Failed: return reply.offerRetry();
        case Answer::NotLoggedIn: return leaveForLogin(SessionNotice::NotLoggedIn);
        case Answer::SessionEnded: return leaveForLogin(SessionNotice::Ended);
        case Answer::Cheating: leaveForLogin(); return GeneralMethod::showNotice(text("Msg_M_wg"));
        case Answer::Won:
        case Answer::RunOver:
        case Answer::RunOverWithoutWins: return showResult(answer, reply);
    }
    // Nothing else would lead away from the finished battle.
    ArenaGameOver::goHome();
    GeneralMethod::showNotice(text("s_Tips3"));
}

std::vector<ArenaReward> ArenaOverManager::getAwardArray(const Json& reply) {
    std::vector<ArenaReward> awards;
    for (const Json& entry : reply["awardArray"].items()) {
        awards.push_back({static_cast<ArenaReward::Type>(entry["awardType"].toInt()), entry["awardId"].toInt(),
                          entry["awardName"].toString(), entry["awardNum"].toInt()});
        // Crediting follows directly on reading, and the list keeps the reply's order, which is
        // the order in which the chests show the awards.
        grant(awards.back(), entry);
    }
    return awards;
}

}  // namespace game
