/*
 * Reads a server reply into two places at once: the hero's profile gets the new totals, and the
 * fields here keep what was gained. Most number gains are the difference between the profile
 * before and after, so nothing else may apply the same reply first. The lists are appended to, so
 * reading a second reply into the same object would mix the two. Stages, map sweeps and tower
 * floors share setNewDataInHero, which also detects a new level.
 */
#include "Classes/battle/result/BattleRewards.h"

#include <algorithm>

#include "Classes/foundation/app/SavedAccount.h"
#include "Classes/foundation/model/Hero.h"
#include "Classes/foundation/net/DailyAwardsCallBack.h"
#include "Classes/foundation/net/WorldBossState.h"

namespace game {
namespace {

/// Raises a profile's value to the reply's total, and returns by how much. A lower total changes nothing.
int raise(int& value, const Json& total) {
    // With 500 in the profile, a total of 620 is stored and gives 120, while a total of 480 leaves
    // the 500 and gives 0.
    const int previous = value;
    value = std::max(value, total.toInt());
    return value - previous;
}

/// Takes the reply's total if it has one, and returns the change.
int overwrite(int& balance, const Json& total) {
    // Here the total may also fall: from 300 to 250 gives -50. An empty value leaves the balance
    // alone and gives 0.
    const int previous = balance;
    if (!total.toString().empty()) balance = total.toInt();
    return balance - previous;
}

}  // namespace

bool BattleRewards::hasGoods() const {
    return !cards.empty() || !materials.empty() || !drawings.empty() || !trainingItems.empty() || stones > 0 ||
           gifts > 0;
}

void BattleRewards::parseJson(const Json& reply) {
    hero().taskNum = reply["missID"].toInt();
    hero().task2Num = reply["miss2ID"].toInt();
    hero().task3Num = reply["miss3ID"].toInt();
    readStageGoods(reply);
}

void BattleRewards::readMapSweep(const Json& reply) {
    hero().mapSweeps = reply["m_r"].toInt();
    readStageGoods(reply);
}

void BattleRewards::readStageGoods(const Json& reply) {
    // This has to come first, because it fills levelUp, which the next line tests.
    setNewDataInHero(reply);
    if (levelUp) savedAccount::setLevel(reply["isUpgrade"]["level"].toString());
    stones = raise(hero().stones, reply["stone"]);
    gifts = raise(hero().friendGifts, reply["gift"]);
    CardJson(reply["isHaveNewCards"]);
    CailJson(reply["ma"]);
    TuzhiJson(reply["reel"]);
}

void BattleRewards::ModeJson(const Json& reply) {
    // A balance that has fallen is still stored, but it counts as no gain rather than a negative
    // one.
    gems = std::max(overwrite(hero().gems, reply["gems"]), 0);
    const Json& tower = reply["towerinfo"];
    hero().towerFloors = tower["finish"];
    hero().towerTopFloor = tower["max"].toInt();
    hero().towerReset = tower["reset"].toInt();
    hero().towerWins = tower["win"].toString();
    towerFloor = tower["win"].toInt();
    readTrainingItems(reply["groom"]);
    setNewDataInHero(reply);
}

void BattleRewards::PVPOverJson(const Json& reply) {
    DailyAwardsCallBack::refresh();
    // The reply names the winnings itself, so they are not worked out from the balances, which are
    // simply replaced below.
    gems = reply["wingems"].toInt();
    gold = reply["wingold"].toInt();
    overwrite(hero().gold, reply["herogold"]);
    overwrite(hero().gems, reply["herogems"]);
}

void BattleRewards::readWorldBoss(const WorldBossState& boss) {
    // Any other answer, such as that the boss has left, carries no balances.
    if (!boss.rewardsArrived) return;
    gold = boss.nowawardsGold;
    gems = boss.now_awardsGem;
    hero().gold = boss.awardsGold;
    hero().gems = boss.boss_awardsGem;
    // The balances are assigned before the winnings are reported. The other way round, the
    // assignment would wipe out any change that winGold or winGems makes to them.
    hero().winGold(gold);
    hero().winGems(gems);
}

void BattleRewards::readTowerSweep(const Json& reply) {
    gold = overwrite(hero().gold, reply["gold"]);
    hero().towerSweeps = reply["t_r"].toInt();
    readTrainingItems(reply["groom"]);
}

void BattleRewards::setNewDataInHero(const Json& reply) {
    gold = raise(hero().gold, reply["gold"]);
    experience = raise(hero().totalExp, reply["experience"]);
    hero().stamina = reply["curSt"].toInt();
    hero().extraStamina = reply["addSt"].toInt();
    UpLevelJson(reply["isUpgrade"]);
    // This follows UpLevelJson, which may have raised the life, so that the maximum includes the
    // new level.
    hero().maxLife = hero().life;
    log("maxExp {}", hero().maxExp);
}

void BattleRewards::UpLevelJson(const Json& level) {
    // Without a new level levelUp stays unset, and that is how callers tell the two cases apart.
    if (level.empty()) return;
    Hero& profile = hero();
    // The old values must be copied before the raises below overwrite them. A deck limit of 10 and
    // a bag limit of 40 give a cardLimit of 50.
    levelUp = {.level = profile.level,
               .life = profile.life,
               .costLimit = profile.costLimit,
               .cardLimit = profile.deckLimit + profile.bagLimit,
               .gold = level["upGold"].toInt()};
    raise(profile.level, level["level"]);
    raise(profile.deckLimit, level["fightingBagCount"]);
    raise(profile.bagLimit, level["freeBagCount"]);
    raise(profile.costLimit, level["cost"]);
    profile.setLife(std::max(profile.life, level["life"].toInt()));
    profile.maxExp = level["maxExp"].toInt();
    profile.needExp = level["needExp"].toInt();
}

void BattleRewards::CardJson(const Json& list) {
    for (const Json& entry : list.items()) {
        // The reference is good only within this pass, since the next emplace_back may move the
        // vector's elements.
        const NewCard& card = cards.emplace_back(NewCard{entry["cardId"].toString(), entry["list_id"].toString()});
        hero().winCard(card.id, card.listId, true);
    }
}

void BattleRewards::CailJson(const Json& list) {
    for (const Json& entry : list.items()) {
        const NewCail won{entry["maid"].toString(), entry["listid"].toString(), entry["num"].toInt()};
        materials.push_back(won);
        const std::string isNew = entry["newinsert"].toString();
        // "1" adds a new entry to the profile, and "0" adds the count to the entry with the same
        // id and picture. With any other value, or when no entry matches, the material is only
        // listed as won.
        if (isNew == "1") {
            hero().materials.push_back(make<MaterialData>(won.id, won.listId, won.count));
        } else if (isNew == "0") {
            const auto held = std::ranges::find_if(hero().materials, [&](const MaterialData* material) {
                return material->id == won.id && material->pic_id == won.listId;
            });
            if (held != hero().materials.end()) (*held)->num += won.count;
        }
    }
}

void BattleRewards::TuzhiJson(const Json& list) {
    for (const Json& entry : list.items()) {
        const std::string listId = entry["listid"].toString();
        hero().winDrawing(entry["reelid"].toString(), listId);
        // The profile gets each drawing singly, while the list groups them by kind: entries of
        // kinds 7, 7 and 9 become 7 with a count of 2 and 9 with a count of 1.
        if (const auto known = std::ranges::find(drawings, listId, &NewTuzi::listId); known != drawings.end()) {
            log("返回个数{}", known->count);
            ++known->count;
            log("设置个数{}", known->count);
        } else {
            log("初始化===图纸");
            drawings.push_back({listId, 1});
        }
    }
}

void BattleRewards::readTrainingItems(const Json& list) {
    for (const Json& entry : list.items()) {
        hero().winGroom(entry["groomid"].toString(), entry["listid"].toString(), entry["num"].toInt());
        trainingItems.push_back({entry["listid"].toInt(), entry["num"].toInt()});
    }
}

}  // namespace game
