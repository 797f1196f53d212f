// A battle loads before it starts every sheet that its skills may show, since a sheet decoded in its middle stalls the
// frame that first shows it. The skill table says what each skill shows; these battles hold it to what the skills do.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "Classes/battle/effects/EffectTable.h"
#include "Classes/battle/rules/FightingLogic.h"
#include "Classes/battle/rules/RoundMachine.h"
#include "Classes/foundation/model/Enemy.h"
#include "Classes/foundation/model/Hero.h"
#include "tests/battle/rules/RandomDecks.h"

namespace game {
namespace {

constexpr int kBattlesPerSkill = kUnderSanitizer ? 40 : 160;

/// Plays a battle at once and notes every sheet that its records would load beyond what it loaded ahead.
class Preloading : public BattlePresenter, public EffectPlayer {
public:
    explicit Preloading(std::map<std::string, std::set<int>>& late) : late_(late) {}

    void run(std::uint64_t seed, SkillId skill) {
        Random whim(seed);
        const bool boss = whim.between(0, 3) == 0;
        hero().deck = randomDeck(whim, whim.between(1, 8));
        enemy().deck = randomDeck(whim, boss ? 1 : whim.between(1, 8));
        // Every card of one side has the skill in its first slot, which is always open.
        for (const auto& card : whim.between(0, 1) == 0 ? hero().deck : enemy().deck) {
            card->skills[0].id = static_cast<int>(skill);
        }
        if (boss) enemy().deck[0]->setStats(100'000, 900);
        hero().level = enemy().level = 30;
        hero().life = hero().maxLife = enemy().life = enemy().maxLife = 6000;

        Random rolls(~seed);
        Battle battle({.normalOrder = whim.between(0, 1) == 0, .worldBoss = boss}, rolls);
        FightingLogic::InitData(battle);
        for (const char* sheet : sheetsShownIn(battle)) ahead_.insert(sheet);
        RoundMachine machine(battle, *this, this);
        machine.startAutomatic();
        machine.start();
    }

private:
    void play(std::vector<Effect> effects, Continuation done) override {
        for (const Effect& effect : effects) check(effect);
        done();
    }
    void applyCue(const Effect& cue) override { check(cue); }

    void check(const Effect& effect) {
        for (const char* sheet : sheetsShownBy(effect)) {
            if (!ahead_.contains(sheet)) late_[sheet].insert(static_cast<int>(effect.code));
        }
    }

    std::map<std::string, std::set<int>>& late_;
    std::set<std::string> ahead_;
};

TEST(Preload, EverySheetThatASkillShowsIsLoadedWithItsBattle) {
    std::map<std::string, std::set<int>> late;  // The sheets, and the codes of the records that asked for them.
    for (const SkillRow& skill : allSkills()) {
        for (int seed = 0; seed < kBattlesPerSkill; ++seed) {
            Preloading(late).run(static_cast<std::uint64_t>(skill.id) * 1000 + seed, skill.id);
        }
    }
    EXPECT_THAT(late, testing::IsEmpty());
    releaseSingletons();
}

}  // namespace
}  // namespace game
