/*
 * Copies one answer about the world boss into the state. The text "0" as type closes the boss and
 * leaves every other field as it was. For an open boss the shared fields are read first, then the
 * type selects a group of further fields. Only the information and the damage report go on to
 * rebuild the ranking.
 */
#include "Classes/foundation/net/WorldBossState.h"

namespace game {

void WorldBossState::apply(const Json& answer) {
    const std::string typeText = answer["type"].toString();
    bossOpen = typeText != "0";
    if (!bossOpen) return;

    bossHP = answer["bossHP"].toInt();
    bossName = answer["bossName"].toString();
    myTop = answer["myTop"].toInt();
    myAtkHarm = answer["myAtkHarm"].toInt();

    switch (static_cast<BossRequest>(toInt(typeText))) {
        case BossRequest::Information:
            latest = BossAnswer::Information;
            bossTotalHp = answer["bossTotalHp"].toInt();
            datel = answer["datel"].toInt();
            bossPicName = answer["bossPicName"].asString();
            bossEndTime = answer["bossEndTime"].toInt();
            gemsa = answer["gemsa"].toInt();
            golda = answer["golda"].toInt();
            break;
        case BossRequest::DamageReport:
            // A report raises this flag and leaves `latest` alone, so the two must be checked
            // separately.
            rewardsArrived = true;
            awrdsCard = answer["awrdsCard"].toInt();
            awardsGold = answer["awardsGold"].toInt();
            boss_awardsGem = answer["boss_awardsGem"].toInt();
            awardsFatigue = answer["awardsFatigue"].toInt();
            nowawardsGold = answer["nowawardsGold"].toInt();
            now_awardsGem = answer["now_awardsGem"].toInt();
            nowawrdsCard = answer["nowawrdsCard"].toInt();
            nowawardsFatigue = answer["nowawardsFatigue"].toInt();
            break;
        case BossRequest::Fight:
            latest = BossAnswer::Fight;
            bossAtk = answer["bossAtk"].toInt();
            time_date = answer["time_date"].asBool();
            // Leaves before the ranking is touched, so the rows of an earlier answer survive a
            // fight.
            return;
        default: return;
    }

    ranking.clear();
    for (const Json& row : answer["Top"].items()) ranking.push_back({row["username"].asString(), row["atk"].toInt()});
    log("人物有多少个。。。。。{}", ranking.size());
}

}  // namespace game
