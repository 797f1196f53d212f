// Every picture, frame, sound, list and text that the game's code names is in the built content: in both download
// folders (and their list), or in the package, and in all five languages. The code is read as text, so that a name on
// a path that no other test reaches is checked too. What the scan cannot settle is printed, never passed over.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <regex>

#include "engine/core/Files.h"
#include "engine/core/Text.h"
#include "tests/content/AskedFor.h"

namespace asked {
namespace {

namespace fs = std::filesystem;

// The names of the settings that record the tutorial's progress, some of which look like text keys.
const std::set<std::string>& tutorialSettings() {
    // The set is made once, on the first call, from the block of code itself, so a setting added
    // there is exempt without a change here. The place is passed empty because only the values are
    // used.
    static const std::set<std::string> names = [] {
        std::set<std::string> found;
        for (const Literal& literal : literalsOf(codeBetween("hub/HubCodes.h", "namespace tutorial {", "}"), "")) {
            found.insert(literal.value);
        }
        return found;
    }();
    return names;
}

// A key has the shape of those of the dictionaries: a prefix that several keys share, an underscore, and more.
bool looksLikeKey(const std::string& value) {
    // Prefixes are counted in the first language only; isText() is what later holds a key to every
    // language. With the keys "L_a", "L_b" and "odd_one", "L" is counted twice and kept, while
    // "odd" is counted once and dropped, so that a lone key does not turn every literal of its
    // form into a key.
    static const std::set<std::string> prefixes = [] {
        std::map<std::string, int> counts;
        for (const std::string& key : built().texts.front()) {
            if (const std::size_t bar = key.find('_'); bar != std::string::npos) ++counts[key.substr(0, bar)];
        }
        std::set<std::string> shared;
        for (const auto& [prefix, count] : counts) {
            if (count > 1) shared.insert(prefix);
        }
        return shared;
    }();
    // The first group takes letters only, so it ends at the first underscore: "P_groom3" gives
    // "P". The match must cover the whole value, so a literal with a space or a dot in it is never
    // taken for a key.
    static const std::regex kShape(R"(([A-Za-z]+)_[A-Za-z0-9_\-]*)");
    std::smatch match;
    return std::regex_match(value, match, kShape) && prefixes.contains(match.str(1));
}

// The scan sees what the compiler sees, and the ranges that the code gives runs of frames.
TEST(AskedForTest, ReadsLiteralsAndRangesAsTheCodeMeansThem) {
    const std::vector<Literal> found = literalsOf(R"code(// sprite("line-comment.png")
/* "block-comment.png" */ const char quote = '"', slash = '\\';
auto a = sprite("a.png"); text(format("L_x{}", 3));
std::regex raw(R"x("raw.png")x");
frames("f_{}.png", 2, 4);
constexpr Reel kReel{"s.plist", "r_{}.png", 0.05f, 1, 3}, kPreloaded{nullptr, "p_{}.png", 0.05f};
constexpr SheetEffect kEffect{kSheet, "e_{}.png", 5}, kNamed{.sheet = "n.plist", .pattern = "n_{}.png", .last = 2};
json["member"]; folder + "end.png"; add(make<Particles>("p.plist"));
)code",
                                                  "x.cpp");
    std::vector<std::string> seen;
    for (const Literal& literal : found) {
        // Both readers are asked about every literal, so the expected rows also show where they
        // must find nothing: "L_x{}" has neither a range nor a sheet.
        const auto range = rangeInCode(literal);
        std::vector<std::string> parts = {literal.where, literal.value, literal.outer + "/" + literal.callee};
        if (literal.indexes) parts.emplace_back("indexes");
        if (literal.joined) parts.emplace_back("joined");
        if (range) parts.push_back(engine::format("{}..{}", range->first, range->second));
        if (const std::string sheet = sheetOf(literal); !sheet.empty()) parts.push_back("in " + sheet);
        seen.push_back(engine::join(parts, " "));
    }
    // The two kinds of row count differently: the Reel's `1, 3` becomes 1..2, because its end is
    // one past the last, while the SheetEffect's `5` becomes 0..5. The "p_{}.png" row gives no
    // numbers and so has no range, and `kSheet` is not defined in the sample, so "e_{}.png" names
    // no sheet. Nothing may come from the comments, the character literals or the raw string.
    EXPECT_EQ(seen, std::vector<std::string>({
                        "x.cpp:3 a.png /sprite",
                        "x.cpp:3 L_x{} text/format",
                        "x.cpp:5 f_{}.png /frames 2..4",
                        "x.cpp:6 s.plist /",
                        "x.cpp:6 r_{}.png / 1..2 in s.plist",
                        "x.cpp:6 p_{}.png / in preloaded",
                        "x.cpp:7 e_{}.png / 0..5",
                        "x.cpp:7 n.plist /",
                        "x.cpp:7 n_{}.png / 0..2 in n.plist",
                        "x.cpp:8 member / indexes",
                        "x.cpp:8 end.png / joined",
                        "x.cpp:8 p.plist add/make<Particles>",
                    }));
}

// Takes the literals that are whole names or keys as they stand. Patterns and ends of names are
// left to EveryNameThatTheCodeMakesIsBuilt. Faults are gathered, not asserted one by one, so that
// a single run lists them all with their places.
TEST(AskedForTest, EveryNamedPictureFrameSoundListAndTextIsBuilt) {
    std::vector<std::string> missing;
    int names = 0, keys = 0;
    for (const Literal& literal : gameLiterals()) {
        const std::string& value = literal.value;
        // Any brace marks a pattern, whose names are known only once it is filled in.
        if (value.find('{') != std::string::npos) continue;
        // An end is known by a join in the code or by its first character, as in "_x.png" and
        // "-m.png". The cast is needed because isalnum() is undefined for a negative char, which a
        // byte of UTF-8 text can be.
        if (hasExtension(value) && (literal.joined || !std::isalnum(static_cast<unsigned char>(value.front())))) {
            continue;  // the end of a name, which the next test follows
        }
        if (hasExtension(value)) {
            ++names;
            if (const std::string fault = built().lacks(value, literal.callee); !fault.empty()) {
                missing.push_back(literal.where + ": " + value + " " + fault);
            }
        } else if (literal.callee == "text" || literal.callee == "textOrItself" ||
                   (!literal.indexes && !tutorialSettings().contains(value) && looksLikeKey(value))) {
            // A literal given straight to text() or textOrItself() is a key whatever its shape.
            // Any other counts only if it looks like one, is no index into data and is no tutorial
            // setting.
            ++keys;
            if (!built().isText(value)) {
                missing.push_back(literal.where + ": text " + value + " is not in every language");
            }
        }
    }
    std::cout << names << " names of content and " << keys << " text keys checked\n";
    // The floors keep the test from passing on nothing: a scan that found no literals would leave
    // `missing` empty as well.
    EXPECT_GT(names, 500);
    EXPECT_GT(keys, 500);
    EXPECT_TRUE(missing.empty()) << engine::join(missing, "\n");
}

// Files whose table rows hold patterns that one call plays, with the numbers it plays: a `Reel` (first, one past the
// last) or a `SheetEffect` (the last, from 0).
const std::map<std::string, std::pair<std::string, bool>> kRunsOfRows = {
    {"battle/effects/CardMarks.cpp", {R"re(->pattern, [\d.]+f, (\d+), (\d+)\})re", true}},
    {"shop/offers/GemExchangeGoldLayer.cpp", {R"re(\{kSheet, \w+\.frames, ()(\d+),)re", false}},
};

// Gives the range as first and last, both included, from the first match in the file. The table
// leaves out the leading folder, so "Classes/battle/effects/CardMarks.cpp" is looked up as
// "battle/effects/CardMarks.cpp". A file without a row gives nothing, and the caller goes on to
// its next way of checking.
std::optional<std::pair<int, int>> runOfRows(const std::string& file) {
    const auto run = kRunsOfRows.find(file.substr(file.find('/') + 1));
    if (run == kRunsOfRows.end()) return std::nullopt;
    const std::string code = engine::files::read(std::string(GAME_SOURCES) + "/" + run->first).value();
    std::smatch match;
    if (!std::regex_search(code, match, std::regex(run->second.first))) return std::nullopt;
    // The pattern for a SheetEffect has an empty first group, so that the last number is group 2
    // in both patterns. The empty group stands for 0 and must not reach stoi(), which throws on
    // it.
    const int first = match.str(1).empty() ? 0 : std::stoi(match.str(1)), last = std::stoi(match.str(2));
    // The flag says that the code's number is one past the last: `2, 6` gives 2 to 5 when it is
    // set, and a lone 6 gives 0 to 6 when it is not.
    return std::pair(first, run->second.second ? last - 1 : last);
}

// The frames that GeneralMethod's callers name by a prefix and a count: all of them, or the last.
std::vector<std::string> byGeneralMethod(bool lastOnly) {
    // Each run is a prefix and a number of frames, gathered from two places: the calls that name
    // both, and the grades of the arena's result, which share one count.
    std::vector<std::pair<std::string, int>> runs;
    for (const std::string& call :
         fromCode("arena/season/Supplies.cpp", R"re(GeneralMethod::create\w+\(("\w+", \d+))re")) {
        // The match holds the call's two arguments, as `"star", 12`. The text between the quotes
        // becomes the prefix, and stoi() skips the space before the number.
        runs.emplace_back(call.substr(1, call.find('"', 1) - 1), std::stoi(call.substr(call.rfind(' '))));
    }
    const std::string arena = "arena/result/ArenaGameOver.cpp";
    // at() throws if the constant has gone from the code, so the test fails there and does not
    // read past the end of an empty vector.
    const int grades = std::stoi(fromCode(arena, R"re(kGradeFrames = (\d+))re").at(0));
    for (const std::string& grade : fromCode(arena, R"re(\{\d+, "(\w+)"\})re")) runs.emplace_back(grade, grades);
    std::vector<std::string> names;
    for (const auto& [prefix, count] : runs) {
        // Frames count from 0, so a count of 12 asks for 0 to 11, or for 11 alone with `lastOnly`.
        std::ranges::move(numbered(prefix + "{}.png", lastOnly ? count - 1 : 0, count - 1), std::back_inserter(names));
    }
    return names;
}

// Card numbers are padded to three digits: card 7 with the ending "_x.png" gives
// "cards-007_x.png".
std::vector<std::string> cardPictures(const std::string& ending) {
    std::vector<std::string> names;
    for (int card : built().cardPictures) names.push_back(engine::format("cards-{:03}{}", card, ending));
    return names;
}

// The battlefields of the story's battles, in every language's story, and that of the prologue.
std::vector<std::string> battlefields() {
    // A set, because several battles and several languages' stories may name the same battlefield,
    // which then needs to be asked for once.
    std::set<std::string> scenes = {
        std::to_string(constantOf("adventure/stages/showMapPointsLayer.cpp", "kPrologueBattlefield"))};
    for (const std::string& story :
         fromCode("adventure/story/Mission.cpp", R"re(return "(MapMission_\w+\.plist)")re")) {
        // The lists' names come from the code that chooses among them, so a story returned there
        // in the same form is read too. The scene's number is picked up at any depth of the list.
        collect(list("package/" + story), "attackScene", scenes);
    }
    return each("battleM_{}.png", {scenes.begin(), scenes.end()});
}

// The texts of the tutorial's steps that show one: those whose script has a bubble, and those that its guides name.
std::vector<std::string> tutorialTexts() {
    const std::string scripts = "hub/tutorial/NewHelpLayer.cpp";
    // Three forms of code name a step with a text: a row of the script's table, a `.step` with a
    // `.bubble` on the same line, and a call of textOf(). A step written in another form is not
    // seen here, so a new form needs its own pattern.
    std::vector<std::string> steps = fromCode(scripts, R"re(\{Step::(\w+), [^,]+, MapButtons::\w+, Style::)re");
    std::ranges::move(fromCode(scripts, R"re(\.step = Step::(\w+)[^\n]*\.bubble =)re"), std::back_inserter(steps));
    std::ranges::move(fromCode(scripts, R"re(textOf\(Step::(\w+)\))re"), std::back_inserter(steps));
    const std::string codes = codeBetween("hub/HubCodes.h", "enum class TutorialStep", "};");
    std::vector<std::string> keys;
    for (const std::string& step : steps) {
        std::smatch number;
        // The word boundary and the " = " hold the match to the whole enumerator: the step "Up"
        // does not match "LevelUp = 3". A step defined as `Up = 12` gives the key "addHelpNum12".
        if (std::regex_search(codes, number, std::regex(R"re(\b)re" + step + R"re( = (\d+))re"))) {
            keys.push_back("addHelpNum" + number.str(1));
        }
    }
    return keys;
}

using Expansion = std::function<std::vector<std::string>(const std::string& pattern)>;

// The pattern over each value.
Expansion over(std::function<std::vector<std::string>()> values) {
    // The function is kept by value, since the expansion outlives this call. It runs only when a
    // literal is expanded, so making the table reads neither the content nor the code.
    return [values](const std::string& pattern) { return each(pattern, values()); };
}

// The pattern over `first` to a number of the code, plus `plus`, times `times`.
Expansion upTo(int first, std::string file, std::string constant, int plus = 0, int times = 1) {
    // `times` applies to the constant alone, and `plus` is added after it. A constant of 8 with
    // `times` 2 ends at 16, and a constant of 5 with `plus` -1 ends at 4, which suits names that
    // count from 0.
    return
        [=](const std::string& pattern) { return numbered(pattern, first, times * constantOf(file, constant) + plus); };
}

// The names given instead of the pattern.
Expansion instead(std::function<std::vector<std::string>()> names) {
    // For literals that cannot be filled in on their own, such as "_x.png", which has no gap, or
    // "{}-{}.png", whose gaps take different kinds of values.
    return [names](const std::string&) { return names(); };
}

// The patterns whose values come from the built tables or the code's tables, by the literal that the code holds, or
// by its file and the literal.
const std::map<std::string, Expansion>& expansions() {
    // A key with a file and a bar goes before the bare literal when
    // EveryNameThatTheCodeMakesIsBuilt looks one up. That test also fails for a row that no
    // literal has used, so a row must go when its literal does.
    static const std::map<std::string, Expansion> table = {
        {"equipment-{}.png", over([] { return keysOf(built().configuration["eqinfo"]); })},
        {"martial-{}.png", over([] { return keysOf(built().configuration["material"]); })},
        {"Reel-{}.png", over([] { return fieldOf(built().configuration["reel"], "type"); })},
        {"L_xj{}", over([] { return fieldOf(built().configuration["cardall"], "star"); })},
        {"L_GroomTips{}", over([] { return fieldOf(realmTable("tower.json")["floors"], "condition"); })},
        {"P_groom{}", over([] {
             // The tower's own kinds come first, then the numbered entries of "pro". Keys of "pro"
             // with anything but digits in them are left out.
             std::vector<std::string> kinds = fieldOf(realmTable("tower.json")["floors"], "groom");
             for (const std::string& kind : keysOf(built().configuration["pro"])) {
                 if (std::ranges::all_of(kind, ::isdigit)) kinds.push_back(kind);
             }
             return kinds;
         })},
        {"cards-{:03}_x.png", instead([] { return cardPictures("_x.png"); })},
        {"_x.png", instead([] { return cardPictures("_x.png"); })},
        {"_s.png", instead([] { return cardPictures("_s.png"); })},
        {"-m.png", instead([] { return cardPictures("-m.png"); })},
        {"Classes/foundation/model/CardProfile.h|.png", instead([] { return cardPictures(".png"); })},
        {"Classes/foundation/app/DownloadList.cpp|.png", instead([] { return cardPictures(".png"); })},
        {"chapte0{}-map1136.png",
         [](const std::string& pattern) {
             // The list has one item for each picture, so its length is the last number: 3 items
             // would ask for 1 to 3.
             return numbered(pattern, 1, static_cast<int>(list("package/MapBtn_1_60.plist").items().size()));
         }},
        {"battleM_{}.png", instead(battlefields)},
        {"addHelpNum{}", instead(tutorialTexts)},
        {"MBN-{}.png", over([] { return fromCode("hub/bar/FrameRows.cpp", R"re(Row k\w+\{"([^"]+)")re"); })},
        {"battle-{}.png",
         over([] { return fromCode("battle/hud/ShowFightingUI.cpp", R"re(addButton\(\w+, "([^"]+)")re"); })},
        {"battle-{}-off.png",
         over([] { return fromCode("battle/hud/ShowFightingUI.cpp", R"re(addButton\(\w+, "([^"]+)")re"); })},
        {"levelLimit{}", over([] {
             // Goes through two files: the scene names the levels that it tests, and the
             // navigator's header gives each name its number, which fills the pattern.
             std::vector<std::string> levels;
             for (const std::string& name :
                  fromCode("battle/scene/GameScene.cpp", R"re(isUnlocked\(unlockLevel::(\w+)\))re")) {
                 levels.push_back(std::to_string(constantOf("hub/navigator/Jumplogic.h", name)));
             }
             return levels;
         })},
        {"Classes/foundation/ui/GeneralMethod.cpp|{}.png", instead([] { return byGeneralMethod(false); })},
        {"Classes/foundation/ui/GeneralMethod.cpp|{}{}.png", instead([] { return byGeneralMethod(true); })},
        {"Classes/arena/result/ArenaGameOver.cpp|.plist", instead([] {
             // The same expression reads the grades in byGeneralMethod(). If the rows of that
             // table change their form, both must follow.
             return each("{}.plist", fromCode("arena/result/ArenaGameOver.cpp", R"re(\{\d+, "(\w+)"\})re"));
         })},
        {"Classes/hub/guide/GameRaidersLayer.cpp|{}{}", instead([] {
             const std::string guide = "hub/guide/GameRaidersLayer.cpp";
             std::vector<std::string> keys;
             for (const std::string& key : fromCode(guide, R"re(\{"\w+", "(\w+)"\})re")) {
                 // Each key of the guide's table is followed by its numbered lines: "L_a" with 3
                 // further lines asks for "L_a1", "L_a2" and "L_a3".
                 std::ranges::move(numbered(key + "{}", 1, constantOf(guide, "kFurtherLines")),
                                   std::back_inserter(keys));
             }
             return keys;
         })},
        {"Srank-{:02}.png", upTo(1, "arena/ladder/LadderRows.cpp", "kMedals")},
        {"Spvp-Rankicon{:02}.png", upTo(1, "arena/season/ArenaRankLayer.cpp", "kLastRanks", 1)},
        {"loading_{:04}.png", upTo(1, "foundation/ui/CutomWaitingView.cpp", "kPictures")},
        {"headpic{:02}.png", upTo(1, "account/login/HeadPicker.cpp", "kHeadsPerGender", 0, 2)},
        {"equip-icon{:02}.png", upTo(1, "foundation/ui/EquipmentShelf.cpp", "kTabTypes")},
        {"equip-icon{:02}-off.png", upTo(1, "foundation/ui/EquipmentShelf.cpp", "kTabTypes")},
        {"UPhp-lv{}.png", upTo(0, "adventure/tower/FloorPanel.cpp", "kTrainingSteps", -1)},
        {"UPatk-lv{}.png", upTo(0, "adventure/tower/FloorPanel.cpp", "kTrainingSteps", -1)},
        {"server_status_{}",
         [](const std::string& pattern) {
             // The last number is the one that the code compares `load` with, so the names follow
             // the code if that limit moves.
             return numbered(pattern, 1,
                             std::stoi(fromCode("account/login/Register.cpp", R"re(load > (\d+))re").at(0)));
         }},
        {"dmgNUM{}.png", [](const std::string& pattern) { return numbered(pattern, 0, 9); }},  // one for each digit
        {"{}-lv{}{}.png", instead([] {
             // Four patterns are made first, one for each kind and state. The doubled braces leave
             // a gap in the result, as in "UPhp-lv{}-off.png", and upTo() then fills it with 0 to
             // one less than the step count.
             std::vector<std::string> names;
             for (const char* kind : {"UPhp", "UPatk"}) {
                 for (const char* state : {"", "-off"}) {
                     std::ranges::move(upTo(0, "foundation/model/CardParts.h", "kStepCount",
                                            -1)(engine::format("{}-lv{{}}{}.png", kind, state)),
                                       std::back_inserter(names));
                 }
             }
             return names;
         })},
        {"{}-{}.png", instead([] {
             std::vector<std::string> names;
             for (const std::string& hand : fromCode("hub/tutorial/HelpLayer.cpp", R"re(k\w+Hand = "([^"]+)")re")) {
                 // Each hand has two frames, 0 and 1.
                 std::ranges::move(numbered(hand + "-{}.png", 0, 1), std::back_inserter(names));
             }
             return names;
         })},
    };
    return table;
}

// Patterns and ends of names that are not expanded here, and why.
const std::map<std::string, std::string> kOpen = {
    {"{}{}.plist", "the name lists, which NameListsCoverTheTables checks"},
    {"cardPic.png", "the game writes it"},
    {"FileName.plist", "the end of the download's address"},
};

// What is built of the pattern's form, as "12 built, numbers 1 to 12"; empty for nothing.
std::string family(const std::string& pattern, bool isText) {
    // Turns the pattern into a regular expression. Escaping must come first, or it would also
    // escape the groups put in afterwards; the two steps after it therefore look for escaped
    // braces. "a_{:02}.png" becomes "a_\{:02\}\.png" and then "a_(\d{2})\.png", while a plain "{}"
    // becomes "(.+)".
    std::string shape = std::regex_replace(pattern, std::regex(R"re([.^$|()\[\]*+?\\{}])re"), R"re(\$&)re");
    shape = std::regex_replace(shape, std::regex(R"re(\\\{\\\})re"), "(.+)");
    const std::regex form(std::regex_replace(shape, std::regex(R"re(\\\{:0?(\d)\\\})re"), R"re((\d{$1}))re"));
    std::set<int> numbers;
    int members = 0;
    // Texts are looked for among the first language's keys. Other names must be in both download
    // folders, in the package or among the frames; a name in one download folder only does not
    // count.
    for (const std::set<std::string>* names : isText
                                                  ? std::vector{&built().texts.front()}
                                                  : std::vector{&built().download, &built().package, &built().frames}) {
        for (const std::string& name : *names) {
            std::smatch match;
            if (!std::regex_match(name, match, form)) continue;
            ++members;
            // Numbers are gathered only for a pattern with one gap, where the match has two parts,
            // the whole and the group. The digits are checked because "(.+)" also matches words,
            // on which stoi() would throw.
            if (match.size() == 2 && std::ranges::all_of(match.str(1), ::isdigit))
                numbers.insert(std::stoi(match.str(1)));
        }
    }
    if (members == 0) return "";
    std::string found = engine::format("{} built", members);
    // The range below reads the first and last of the set, so it must not be empty.
    if (numbers.empty()) return found;
    found += engine::format(", numbers {} to {}", *numbers.begin(), *numbers.rbegin());
    // A run without gaps has as many numbers as its ends span: 1, 2 and 4 are three numbers over a
    // span of four, so they are reported with gaps.
    return static_cast<int>(numbers.size()) == *numbers.rbegin() - *numbers.begin() + 1 ? found : found + " with gaps";
}

// Each pattern is settled by the first of these that applies: a reason in kOpen, a row of
// expansions(), the range beside the literal, or the run of its file's rows. What none of them
// settles is only held to its family, and an end of a name fails outright.
TEST(AskedForTest, EveryNameThatTheCodeMakesIsBuilt) {
    std::vector<std::string> missing, families, open;
    std::set<std::string> expanded;
    int names = 0;
    for (const Literal& literal : gameLiterals()) {
        const std::string& pattern = literal.value;
        const bool isText = literal.callee == "text" || (literal.callee == "format" && literal.outer == "text");
        // Picks up the ends that the test of whole names skips, by the same condition; the two
        // must stay alike, or a literal could fall between the tests.
        const bool joined =
            hasExtension(pattern) && (literal.joined || !std::isalnum(static_cast<unsigned char>(pattern.front())));
        // Both kinds of gap count, the plain "{}" and the padded one, as in "{:03}".
        if (!joined && pattern.find("{}") == std::string::npos && pattern.find("{:0") == std::string::npos) continue;
        // A pattern that is neither given to text() nor ends as a file does makes no name of
        // content, so it is passed by.
        if (!isText && !hasExtension(pattern)) continue;
        if (const auto reason = kOpen.find(pattern); reason != kOpen.end()) {
            open.push_back(literal.where + ": " + pattern + ", " + reason->second);
            continue;
        }
        const std::string file = literal.where.substr(0, literal.where.find(':'));
        // The row for this file wins over the general one, because a literal as short as "{}.png"
        // can stand for different names in different files.
        auto expansion = expansions().find(file + "|" + pattern);
        if (expansion == expansions().end()) expansion = expansions().find(pattern);
        std::vector<std::string> asked;
        if (expansion != expansions().end()) {
            asked = expansion->second(pattern);
            expanded.insert(expansion->first);
            // Every row is meant to give names. Without this, a search of the code that no longer
            // matches would let the pattern slip to the weaker check of its family.
            if (asked.empty()) {
                missing.push_back(literal.where + ": " + pattern + " expands to nothing: read the code again");
            }
        } else if (const auto range = rangeInCode(literal); range && !isText) {
            asked = numbered(pattern, range->first, range->second);
        } else if (const auto run = runOfRows(file); run && !isText) {
            asked = numbered(pattern, run->first, run->second);
        }
        // The frames of a row that names its sheet must be that sheet's.
        const auto sheet =
            expansion == expansions().end() ? built().sheets.find(sheetOf(literal)) : built().sheets.end();
        for (const std::string& name : asked) {
            ++names;
            std::string fault = isText ? (built().isText(name) ? "" : "is not in every language")
                                       : built().lacks(name, pattern.starts_with("{") ? "" : literal.callee);
            // The end iterator means that there is no sheet to hold the frame to: the row names
            // none that was built, or the names came from expansions(). Otherwise a frame that
            // exists in some other sheet still fails, since the row plays frames of its own.
            if (fault.empty() && sheet != built().sheets.end() && !sheet->second.contains(name)) {
                fault = "is not a frame of " + sheet->first + " in both folders";
            }
            if (!fault.empty()) missing.push_back(literal.where + ": " + name + " " + fault);
        }
        // The names of this pattern have been checked one by one, so the checks below are for
        // patterns that gave none.
        if (!asked.empty()) continue;
        // An end such as "_x.png" has no gap to match a family by, so it needs a row in
        // expansions().
        if (joined) {
            missing.push_back(literal.where + ": " + pattern + " ends names that the check does not know");
            continue;
        }
        // Not expanded: at least the family must be there.
        if (const auto members = family(pattern, isText); members.empty()) {
            missing.push_back(literal.where + ": nothing is built of the form " + pattern);
        } else {
            families.push_back(literal.where + ": " + pattern + ", " + members);
        }
    }
    // Finds rows left behind by a change of the code, which would otherwise look as if they still
    // checked something.
    for (const auto& [pattern, expansion] : expansions()) {
        EXPECT_TRUE(expanded.contains(pattern)) << pattern << " is no longer in the code";
    }
    std::cout << names << " names made by patterns and joins checked.\n";
    if (!families.empty()) {
        std::cout << "Checked only as families, for want of a row in expansions():\n  "
                  << engine::join(families, "\n  ") << "\n";
    }
    std::cout << "Not checked here:\n  " << engine::join(open, "\n  ") << "\n";
    EXPECT_GT(names, 300);
    EXPECT_TRUE(missing.empty()) << engine::join(missing, "\n");
}

// The downloaded names of cards, skills, equipment, materials and drawings: a list for each language that the code
// chooses, in both folders, with a name for every row of the tables.
TEST(AskedForTest, NameListsCoverTheTables) {
    const std::string getter = "foundation/text/YLocalizedStringGetter.cpp";
    const std::vector<std::string> prefixes = fromCode(getter, R"re(\{\w+, "(\w+_)"\})re"),
                                   suffixes = fromCode(getter, R"re("\w+\.plist", "\w+", "(\w+)"\})re");
    // The counts are asserted because the loops below run over these two lists: if an expression
    // stopped matching, they would check nothing and pass.
    ASSERT_EQ(prefixes.size(), 5u);
    ASSERT_EQ(suffixes.size(), 5u);
    const Json& configuration = built().configuration;
    std::map<std::string, std::vector<std::string>> rows = {
        {"CardName_", keysOf(configuration["cardall"])},
        {"Eq_Name_", keysOf(configuration["eqinfo"])},
        {"Ma_Name_", keysOf(configuration["material"])},
        {"Re_Name_", keysOf(configuration["reel"])},
    };
    // A card has three slots for skills, so the ids of all three are joined under "SkillName_", a
    // row that the map gains here.
    for (const char* slot : {"skil1", "skil2", "skil3"}) {
        std::ranges::move(fieldOf(configuration["cardall"], slot), std::back_inserter(rows["SkillName_"]));
    }
    // A slot that holds "0" asks for no name.
    std::erase(rows["SkillName_"], "0");
    for (const std::string& prefix : prefixes) {
        // Must come before `rows[prefix]`, which would add an empty list for an unknown prefix and
        // so find nothing unnamed.
        ASSERT_TRUE(rows.contains(prefix)) << prefix;
        for (const std::string& suffix : suffixes) {
            const std::string file = prefix + suffix + ".plist";
            if (!built().download.contains(file)) {
                ADD_FAILURE() << file << " is not in both download folders and their list";
                continue;
            }
            // That the file is in both folders says nothing of what it holds, so each copy is read
            // and compared with the table.
            for (const char* folder : {"download/NewResourceNext/", "download/ResourceNarrowNext/"}) {
                const Json names = list(folder + file);
                std::vector<std::string> unnamed;
                std::ranges::copy_if(rows[prefix], std::back_inserter(unnamed),
                                     [&](auto& id) { return !names.has(id); });
                EXPECT_TRUE(unnamed.empty()) << folder << file << " has no name for " << engine::join(unnamed, ", ");
            }
        }
    }
}

// The realm sends names that the client shows: the heads of players and foes, the boss, the rows of the shop.
TEST(AskedForTest, EveryNameThatTheRealmSendsIsBuilt) {
    std::vector<std::string> missing;
    int names = 0;
    for (const Literal& literal : literalsUnder(REALM_SOURCES)) {
        if (!hasExtension(literal.value) || literal.joined) continue;
        std::vector<std::string> asked = {literal.value};
        // The one pattern that is filled in here, from the stages that the realm's own table
        // holds. Other patterns go to family(), which asks only that something of their form is
        // built.
        if (literal.value == "foe-{}.png")
            asked = each(literal.value, fieldOf(realmTable("stages.json")["stages"], "stage"));
        for (const std::string& name : asked) {
            ++names;
            if (name.find('{') != std::string::npos) {
                if (family(name, false).empty())
                    missing.push_back(literal.where + ": nothing is built of the form " + name);
            } else if (const std::string fault = built().lacks(name, ""); !fault.empty()) {
                missing.push_back(literal.where + ": " + name + " " + fault);
            }
        }
    }
    EXPECT_GT(names, 50);
    EXPECT_TRUE(missing.empty()) << engine::join(missing, "\n");
}

// Where each material comes from, in every language that the code asks the list for.
TEST(AskedForTest, EveryMaterialSaysWhereItComesFrom) {
    const std::vector<std::string> languages = fromCode("foundation/model/Items.cpp", R"re(return "(\w+)";)re");
    // Asserted, since the loop over no languages would pass without a look at the list.
    ASSERT_EQ(languages.size(), 5u);
    const Json sources = list("package/MaterialComeFrom.plist")["MaterialComeFrom"];
    for (const std::string& id : keysOf(built().configuration["material"])) {
        for (const std::string& language : languages) {
            // An entry that is there but blank fails too.
            EXPECT_FALSE(sources["MaterialNumber_" + id][language].asString().empty()) << id << " " << language;
        }
    }
}

// What the lists hold names: the story's heads, the map's buttons, the particles' and the sheets' pictures.
TEST(AskedForTest, NamesInTheListsAreBuilt) {
    std::vector<std::string> missing;
    int names = 0;
    // The lambda takes itself as `self`, because it cannot name itself while it is being defined,
    // and its return type is written out because the recursive calls need it before it could be
    // deduced. Only values are looked at, not the keys of objects; strings without a known
    // extension are passed by.
    const auto look = [&](const std::string& where, const Json& data, const auto& self) -> void {
        if (data.isObject()) {
            for (const auto& [key, value] : data.members()) self(where, value, self);
        } else if (data.isArray()) {
            for (const Json& value : data.items()) self(where, value, self);
        } else if (data.isString() && hasExtension(data.asString())) {
            ++names;
            if (const std::string fault = built().lacks(data.asString(), ""); !fault.empty()) {
                missing.push_back(where + ": " + data.asString() + " " + fault);
            }
        }
    };
    for (const char* folder : {"package/", "download/NewResourceNext/", "download/ResourceNarrowNext/"}) {
        for (const auto& entry : fs::directory_iterator(contentPath(folder))) {
            const std::string file = entry.path().filename();
            // FileName.plist lists the downloads themselves, so it is not searched for names as
            // the other lists are.
            if (!file.ends_with(".plist") || file == "FileName.plist") continue;
            const Json data = list(folder + file);
            // Only a sheet has "frames". Its picture is looked for on the disk in the same folder,
            // because finding it in another folder would not do.
            if (data.has("frames")) {
                // A sheet's picture lies beside it.
                EXPECT_TRUE(fs::exists(entry.path().parent_path() / data["texture"].asString())) << folder << file;
            } else {
                look(folder + file, data, look);
            }
        }
    }
    look("configdata/GameConfig.txt", built().configuration, look);
    std::cout << names << " names in lists checked\n";
    // Guards against folders or lists that turn out empty, for which nothing could be missing.
    EXPECT_GT(names, 400);
    EXPECT_TRUE(missing.empty()) << engine::join(missing, "\n");
}

}  // namespace
}  // namespace asked
