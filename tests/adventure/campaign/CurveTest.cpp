// Walks the whole campaign with the deck that a frugal player would have, and fights each stage many times.
#include <algorithm>

#include "Classes/battle/rules/FightingLogic.h"
#include "Classes/foundation/model/Enemy.h"
#include "Classes/foundation/model/Hero.h"
#include "realm/Api.h"
#include "realm/adventure/Stage.h"
#include "tests/battle/rules/PlayOut.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

constexpr int kStages = 90;
constexpr int kTutorialStages = 12;
constexpr int kFights = 60;

/// He draws no cards and trains none. He has the starter's cards and the bosses' prizes, gives them a level every
/// eight stages, and wears two plain pieces of the grade before the best. Through the tutorial he only fills his slots.
void prepare(realm::Player& me, std::vector<int> kinds, int stage) {
    const realm::Catalogue& catalogue = me.world.catalogue;
    const auto cost = [&](int kind) { return catalogue.card(kind).cost; };
    if (stage > kTutorialStages) std::ranges::stable_sort(kinds, std::greater(), cost);
    const int cardLevel = std::clamp((stage - 6) / 8, 0, 10);
    const int grade = me.level / 10;

    constexpr int kStarterCost = 5;
    int slots = stage == 1 ? 2 : me.benefits().deckSlots;
    int costLeft = me.benefits().costLimit;
    hero().deck.clear();
    for (const int kind : kinds) {
        if (slots == 0 || cost(kind) + (slots - 1) * kStarterCost > costLeft) continue;
        --slots;
        costLeft -= cost(kind);
        const realm::Card card = realm::makeCard(catalogue, kind, cardLevel);
        const int armour = grade > 0 ? catalogue.equipment(6 * grade - 4).life : 0;
        const int weapon = grade > 0 ? catalogue.equipment(6 * grade - 2).attack : 0;
        hero().deck.push_back(
            Card::withStats(std::to_string(kind), cardLevel, card.life + armour, card.attack + weapon, 0));
    }
    hero().level = me.level;
    hero().maxLife = me.benefits().life;
}

/// In automatic play, which is no cleverer than a person.
int winPercent(const Json& opponent, bool boss) {
    int wins = 0;
    for (int seed = 0; seed < kFights; ++seed) {
        hero().resetLife();
        enemy().fillFromStageReply(opponent);
        Random rolls(seed);
        Battle battle({.normalOrder = !boss}, rolls);
        playOut(battle);
        wins += !FightingLogic::getMyAllCardDeth(battle);
    }
    return 100 * wins / kFights;
}

using Curve = support::GameTest;

TEST_F(Curve, AFrugalPlayerCanClimbTheWholeCampaign) {
    beNewcomer();
    player.start();
    arrange([](realm::Player& me) {
        const realm::Catalogue& catalogue = me.world.catalogue;
        std::vector<int> kinds;
        for (const realm::Card& card : me.cards) {
            if (!card.kind->isExperience()) kinds.push_back(card.kind->id);
        }
        int hardWins = 0;
        for (int number = 1; number <= kStages; ++number) {
            const realm::Stage stage(catalogue, number, 1);
            prepare(me, kinds, number);
            const int wins = winPercent(stage.opponent().json(), stage.isBoss());
            RecordProperty(format("stage{}", number), wins);
            EXPECT_GE(wins, number <= kTutorialStages ? 98 : 60) << "stage " << number;
            if (stage.isBoss() && number > kTutorialStages) {
                hardWins += winPercent(realm::Stage(catalogue, number, 3).opponent().json(), true);
            }

            me.setBalance(realm::Currency::Stamina, stage.stamina());
            stage.win(me, 1, realm::result::kRefused);
            if (stage.isBoss()) kinds.push_back(catalogue.table("stages")["stages"][number - 1]["prize"].toInt());
        }
        // The hard track asks for more than the road itself gives.
        hardWins /= (kStages - kTutorialStages) / 3;
        RecordProperty("hard", hardWins);
        EXPECT_LT(hardWins, 25);
    });
}

}  // namespace
}  // namespace game
