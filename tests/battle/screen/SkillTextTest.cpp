// The battle's table of skills and the shipped content must name the same skills.
#include "Classes/battle/rules/Skill.h"
#include "Classes/battle/skills/SkillTable.h"
#include "Classes/foundation/model/CardProfile.h"
#include "Classes/foundation/text/YLocalizedStringGetter.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

using SkillText = support::GameTest;

TEST_F(SkillText, NameAndIdLeadToTheSameDescriptionInEveryLanguage) {
    using enum Language;
    startAtHome();
    YLocalizedStringGetter& texts = YLocalizedStringGetter::share();
    for (const Language each : {SimplifiedChinese, TraditionalChinese, English, German, Russian}) {
        texts.chooseLanguage(each);
        texts.setCardYLocalized();
        // The table's name and id are looked up separately, so a row whose name and id belong to
        // different skills fails here.
        for (const SkillRow& row : allSkills()) {
            const Json entry = texts.getSKillDesStr(static_cast<int>(row.id));
            // Needed beside the comparison below, which two missing texts would also pass.
            EXPECT_NE(entry["desc"].asString(), "") << row.name;
            EXPECT_EQ(Skill::getDescription(row.name), entry["desc"].asString()) << row.name;
            EXPECT_EQ(text(row.name), entry["name"].asString());
        }
        // The Chinese name is a key and not a shown text, so it has to work in every language.
        EXPECT_NE(Skill::getDescription("骑士精神"), "");
    }
    EXPECT_EQ(Skill::getDescription("no such skill"), "");
}

TEST_F(SkillText, EveryCardOfTheAlbumHasOnlySkillsThatTheBattleKnows) {
    startAtHome();
    // With an empty album the loop would check nothing and the test would pass.
    ASSERT_FALSE(CardProfile::share().albumOrder().empty());
    for (const std::string& listId : CardProfile::share().albumOrder()) {
        const Card card(listId);
        for (const SkillSlot& slot : card.skills) {
            // An id of 0 is accepted as an empty slot. Any other has to be known for at least one
            // of the two triggers.
            EXPECT_TRUE(slot.id == 0 || findSkill(slot.id, Trigger::Entry) || findSkill(slot.id, Trigger::Turn))
                << "card " << listId << ", skill " << slot.id;
        }
    }
}

}  // namespace
}  // namespace game
