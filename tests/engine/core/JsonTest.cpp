/*
 * Parses short texts and checks them by writing them out again or by reading single values. The
 * property list tests build on the same values: they turn one into XML and back, and expect a null
 * value for XML that cannot be read.
 */
#include "engine/core/Json.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/core/PropertyList.h"

namespace engine {
namespace {

Json json(std::string_view text) { return Json::parse(text).value(); }

TEST(Json, IsWrittenCompactlyInByteOrder) {
    // Comments are accepted on reading. Keys come out by byte value, so "B" (66) precedes "a"
    // (97).
    const Json value = json(R"(/* a note */ {"b": [1, -2.5, true, null], "a": "é\n\"", "B": {} // another
                            })");
    EXPECT_EQ(value.dump(), R"({"B":{},"a":"é\n\"","b":[1,-2.5,true,null]})");
    EXPECT_EQ(json(" 0 "), Json(0));
    // 0xFF cannot occur in UTF-8, so writing puts the replacement character in its place.
    EXPECT_EQ(Json("a\xFF").dump(), "\"a\uFFFD\"");
}

TEST(Json, RefusesDamagedAndBottomlessTexts) {
    const std::string bottomless = std::string(100000, '[') + std::string(100000, ']');
    // "404 Not Found" starts with a valid number: what follows a value must count as damage too.
    for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string("404 Not Found"), bottomless}) {
        EXPECT_FALSE(Json::parse(text)) << text.substr(0, 20);
    }
}

TEST(Json, ReadsWhatIsMissingOrMistypedAsNothing) {
    const Json value = json(R"({"text": "12 gems", "number": 12, "huge": 1e300, "list": [1]})");
    // The as-readers demand the right type, while the to-readers convert: "12 gems" gives 0 by the
    // first and 12 by the second.
    EXPECT_EQ(value["text"].asInt(), 0);
    EXPECT_EQ(value["text"].toInt(), 12);
    EXPECT_EQ(value["number"].asString(), "");
    EXPECT_EQ(value["number"].toString(), "12");
    EXPECT_EQ(value["huge"].asInt(), INT_MAX);
    // A missing value can itself be indexed, so a chain of lookups needs no checks on the way.
    EXPECT_TRUE(value["absent"]["deeper"][3].isNull());
    EXPECT_TRUE(value["list"][-1].isNull());
    EXPECT_TRUE(value["list"][1].isNull());
    EXPECT_EQ(value.size(), 4);
}

TEST(Json, CopiesAreIndependent) {
    Json first = json(R"({"inner": {"list": [1]}})");
    const Json second = first;
    first.edit("inner").edit("list").push(2);
    // The argument is the very object being changed, and line by line below a value is replaced by
    // a part of itself; both need the source to outlive the change.
    first.set("self", first);
    EXPECT_EQ(second.dump(), R"({"inner":{"list":[1]}})");
    first = first["self"]["inner"];
    EXPECT_EQ(first.dump(), R"({"list":[1,2]})");
}

TEST(PropertyList, SurvivesARoundTrip) {
    // A blank string, an empty one, and characters that XML reserves are the values most easily
    // lost on the way.
    const Json value = json(R"({"a": [1, 2.5, true, false, {}], "blank": " ", "empty": "", "text": " <б> & 龙\n"})");
    EXPECT_EQ(parsePropertyList(writePropertyList(value)), value);
}

TEST(PropertyList, DamageGivesNull) {
    std::string bottomless;
    for (const char* tag : {"<array>", "</array>"}) {
        for (int depth = 0; depth < 1000; ++depth) bottomless += tag;
    }
    for (const std::string_view xml : {"", "<plist><dict>", "<plist><dict><key>a</key></dict></plist>",
                                       "<plist><dict><true/></dict></plist>", "<html/>", bottomless.c_str()}) {
        EXPECT_TRUE(parsePropertyList(xml).isNull()) << xml.substr(0, 50);
    }
}

}  // namespace
}  // namespace engine
