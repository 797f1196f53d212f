/*
 * Feeds the text helpers with edge cases: numbers with something before or after them, empty
 * pieces, damaged UTF-8 and overlong input. The expected results show that such input gives a
 * defined value rather than an error.
 */
#include "engine/core/Text.h"

#include <gmock/gmock.h>

#include <climits>

namespace engine {
namespace {

TEST(Text, ReadsTheLeadingNumber) {
    // Spaces and one sign may come first, and reading stops at the first character that does not
    // fit. Numbers out of range stop at the nearest limit; the last one exceeds even 64 bits.
    const std::pair<const char*, int> cases[] = {{"", 0},
                                                 {"x1", 0},
                                                 {"  +12x", 12},
                                                 {"-7.9", -7},
                                                 {"+-3", 0},
                                                 {"99999999999", INT_MAX},
                                                 {"-99999999999999999999", INT_MIN}};
    for (const auto& [text, number] : cases) EXPECT_EQ(toInt(text), number) << text;
    EXPECT_EQ(toDouble(" 0.25x"), 0.25);
    EXPECT_EQ(toDouble("nan"), 0);
}

TEST(Text, KeepsEmptyPieces) {
    EXPECT_THAT(split(",a,", ','), testing::ElementsAre("", "a", ""));
    // An empty text has no pieces, although joining one empty piece gives the same text.
    EXPECT_TRUE(split("", ',').empty());
    EXPECT_EQ(join({"", "a", ""}, ","), ",a,");
    // Inserted text is not searched again; otherwise replacing "a" by "aa" would never end.
    EXPECT_EQ(replaceAll("aba", "a", "aa"), "aabaa");
}

TEST(Text, BrokenUtf8DoesNoHarm) {
    EXPECT_EQ(decodeUtf8("aб龙🐉"), U"aб龙🐉");
    EXPECT_EQ(encodeUtf8(U"aб龙🐉"), "aб龙🐉");
    // E9 announces three bytes but "z" follows, so E9 alone is replaced and "z" survives. C0 and
    // 80 are replaced one by one, and so is the F0 cut off at the end.
    EXPECT_EQ(decodeUtf8("\xE9z\xC0\x80\xF0"), U"\uFFFDz\uFFFD\uFFFD\uFFFD");
    // The middle character takes bytes 2 to 4, so a limit of 3 would split it and falls back to 1.
    EXPECT_EQ(wholeCharacters("a龙b", 3), "a");
    EXPECT_EQ(wholeCharacters("a龙b", 4), "a龙");
}

TEST(Text, MatchesWholeTextsOfSafeLength) {
    EXPECT_TRUE(matches("abc", "[a-z]+"));
    EXPECT_FALSE(matches("abc!", "[a-z]+"));
    // The text does fit the pattern, so its length is the reason for the refusal.
    EXPECT_FALSE(matches(std::string(1000000, 'a'), "[a-z]+"));
}

}  // namespace
}  // namespace engine
