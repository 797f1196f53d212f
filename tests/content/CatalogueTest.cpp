// What the game's code takes for granted about the built catalogue.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Files.h"
#include "engine/core/PropertyList.h"

namespace {

using engine::Json;

std::string download(const std::string& path) {
    return engine::files::read(engine::files::contentFolder() + "/download/" + path).value_or("");
}

Json configuration() { return Json::parse(download("configdata/GameConfig.txt")).value_or(Json()); }
Json list(const std::string& name) { return engine::parsePropertyList(download("NewResourceNext/" + name)); }

// Being a set, it counts a skill repeated on one card once, and the order of the three slots is
// lost.
std::set<std::string> skillsOf(const Json& card) {
    return {card["skil1"].asString(), card["skil2"].asString(), card["skil3"].asString()};
}

TEST(CatalogueTest, CardsHavePicturesAndBetweenThemEverySkill) {
    const Json cards = configuration()["cardall"], files = list("FileName.plist"), texts = list("SkillName_Ru.plist");
    // "0" is put in by hand because cards write it in a skill slot though it needs no text. The 78
    // expected below are therefore that "0" and 77 other ids.
    std::set<std::string> pictured, skills, described = {"0"};
    for (const Json& id : files["CardID"].items()) pictured.insert(id.asString());
    for (const auto& [id, text] : texts.members()) described.insert(id);
    for (const auto& [id, card] : cards.members()) {
        EXPECT_TRUE(pictured.contains(id)) << id;
        EXPECT_TRUE(card["type"].toInt() >= 1 && card["type"].toInt() <= 4) << id;
        skills.merge(skillsOf(card));
    }
    EXPECT_EQ(described.size(), 78u);
    // Equality checks both ways: a skill on a card without a text fails, and so does a text that
    // no card uses.
    EXPECT_EQ(skills, described);
}

TEST(CatalogueTest, ScriptedCardsAndTheBossCannotHealTheirHero) {
    const Json cards = configuration()["cardall"];
    for (const char* id : {"1", "26", "37", "56", "91", "95", "101", "103", "104", "137", "200"}) {
        EXPECT_GT(cards[id]["race"].toInt(), 0) << id;
        EXPECT_FALSE(skillsOf(cards[id]).contains("74")) << id;
    }
    EXPECT_EQ(cards["200"]["skil1"].asString(), "32");
    EXPECT_EQ(cards["200"]["show"].asString(), "0");
}

TEST(CatalogueTest, DrawingsNameThingsThatExistWithEmptySlotsLast) {
    const Json config = configuration();
    // A file that cannot be read or parsed gives an empty configuration, and the loop below would
    // then pass without visiting one drawing.
    ASSERT_FALSE(config["reel"].empty());
    for (const auto& [id, drawing] : config["reel"].members()) {
        EXPECT_TRUE(config["eqinfo"].has(drawing["eqid"].asString())) << id;
        bool ended = false;
        for (const std::string slot : {"ma1", "ma2", "ma3", "ma4", "ma5"}) {
            // Once set, the flag stays set for the rest of the drawing. With "0" in ma2, a
            // material in ma3 fails, since has() is true where !ended is false; a filled slot must
            // also ask for more than none.
            ended = ended || drawing[slot].asString() == "0";
            EXPECT_EQ(config["material"].has(drawing[slot].asString()), !ended) << id << slot;
            EXPECT_EQ(drawing[slot + "_num"].toInt() > 0, !ended) << id << slot;
        }
    }
}

}  // namespace
