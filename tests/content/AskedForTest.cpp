// Every picture, frame, sound, list and text that the game's code names is in the built content: in both download
// folders (and their list), or in the package, and in all five languages. The code is read as text, so that a name on
// a path that no other test reaches is checked too. What the scan cannot settle is printed, never passed over.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <map>
#include <regex>
#include <set>

#include "engine/core/Files.h"
#include "engine/core/PropertyList.h"
#include "engine/core/Text.h"

namespace {

namespace fs = std::filesystem;
using engine::Json;

// A string literal of the game's code, with the calls that it is an argument of, innermost first.
struct Literal {
    std::string where;
    std::string value;
    std::string callee;
    std::string outer;
    bool indexes = false;  ///< As in `entry["name"]`: a member of data, not a name of content.
    bool joined = false;   ///< As in `folder + "name.png"`: the end of a name.
    std::string before, after;  ///< The code around it, on its line and the next.
};

std::string lastWord(std::string_view text) {
    std::size_t end = text.size();
    while (end > 0 && text[end - 1] == ' ') --end;
    if (end == 0 || text[end - 1] != '(') return "";
    --end;
    std::size_t start = end;
    while (start > 0 && (std::isalnum(static_cast<unsigned char>(text[start - 1])) || text[start - 1] == '_')) --start;
    return std::string(text.substr(start, end - start));
}

// Reads comments, character literals and raw strings correctly enough for this code base.
std::vector<Literal> literalsOf(const std::string& file, const std::string& where) {
    std::vector<Literal> found;
    int line = 1;
    for (std::size_t at = 0; at < file.size(); ++at) {
        const char c = file[at];
        if (c == '\n') ++line;
        if (file.compare(at, 2, "//") == 0) {
            at = file.find('\n', at) - 1;
        } else if (file.compare(at, 2, "/*") == 0) {
            const std::size_t end = file.find("*/", at);
            line += static_cast<int>(std::count(file.begin() + at, file.begin() + end, '\n'));
            at = end + 1;
        } else if (c == '\'' && !(at > 0 && std::isalnum(static_cast<unsigned char>(file[at - 1])))) {
            at += file[at + 1] == '\\' ? 3 : 2;
        } else if (file.compare(at, 2, "R\"") == 0) {
            const std::size_t open = file.find('(', at);
            const std::string close = ")" + file.substr(at + 2, open - at - 2) + "\"";
            const std::size_t end = file.find(close, open);
            line += static_cast<int>(std::count(file.begin() + at, file.begin() + end, '\n'));
            at = end + close.size() - 1;
        } else if (c == '"') {
            std::string value;
            std::size_t end = at + 1;
            for (; file[end] != '"'; ++end) {
                if (file[end] == '\\') ++end;
                value += file[end];
            }
            const std::string_view before = std::string_view(file).substr(0, at);
            const std::string callee = lastWord(before);
            const std::size_t calleeStart = before.rfind(callee + "(");
            found.push_back({.where = where + ":" + std::to_string(line),
                             .value = value,
                             .callee = callee,
                             .outer = callee.empty() ? "" : lastWord(before.substr(0, calleeStart)),
                             .indexes = before.ends_with('['),
                             .joined = before.substr(0, before.find_last_not_of(' ') + 1).ends_with('+'),
                             .before = std::string(before.substr(before.rfind('\n', before.rfind('\n') - 1) + 1)),
                             .after = file.substr(end + 1, file.find('\n', file.find('\n', end) + 1) - end - 1)});
            at = end;
        }
    }
    return found;
}

std::vector<Literal> gameLiterals() {
    std::vector<Literal> all;
    for (const auto& entry : fs::recursive_directory_iterator(GAME_SOURCES)) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".cpp" && extension != ".h") continue;
        const std::string where = "Classes/" + fs::relative(entry.path(), GAME_SOURCES).string();
        std::ranges::move(literalsOf(engine::files::read(entry.path().string()).value(), where),
                          std::back_inserter(all));
    }
    return all;
}

std::string contentPath(const std::string& path) { return engine::files::contentFolder() + "/" + path; }

Json list(const std::string& path) {
    return engine::parsePropertyList(engine::files::read(contentPath(path)).value_or(""));
}

std::set<std::string> filesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(contentPath(folder))) names.insert(entry.path().filename());
    return names;
}

std::set<std::string> framesIn(const std::string& folder, const std::set<std::string>& files) {
    std::set<std::string> frames;
    for (const std::string& name : files) {
        if (!name.ends_with(".plist")) continue;
        const Json sheet = list(folder + name);
        for (const auto& [frame, place] : sheet["frames"].members()) frames.insert(frame);
    }
    return frames;
}

// The interface's five dictionaries, as the game chooses them by language.
constexpr const char* kInterfaceLists[] = {"English.plist", "Chinas.plist", "Chinas_tiwan.plist", "German_De.plist",
                                           "Russian.plist"};

// What the content builder made, as the game finds it.
struct Built {
    Built() {
        const std::set<std::string> wide = filesIn("download/NewResourceNext"),
                                    narrow = filesIn("download/ResourceNarrowNext");
        package = filesIn("package");
        // A download is fetched by its line in the list, in the folder of the screen's shape.
        std::set<std::string> listed;
        const Json fileList = list("download/NewResourceNext/FileName.plist");
        for (const char* kind : {"UIImage", "Music"}) {
            for (const Json& name : fileList[kind].items()) listed.insert(name.asString());
        }
        for (const Json& card : fileList["CardID"].items()) {
            cardPictures.push_back(std::stoi(card.asString()));
            for (const char* ending : {"_x.png", ".png", "_s.png", "-m.png"}) {
                listed.insert(engine::format("cards-{:03}{}", cardPictures.back(), ending));
            }
        }
        for (const std::string& name : wide) {
            if (narrow.contains(name) && (listed.contains(name) || name == "FileName.plist")) download.insert(name);
            if (!narrow.contains(name) || !listed.contains(name)) oneFolder.insert(name);
        }
        for (const std::string& name : narrow) {
            if (!wide.contains(name)) oneFolder.insert(name);
        }
        const std::set<std::string> wideFrames = framesIn("download/NewResourceNext/", wide),
                                    narrowFrames = framesIn("download/ResourceNarrowNext/", narrow);
        std::ranges::set_intersection(wideFrames, narrowFrames, std::inserter(frames, frames.end()));
        frames.merge(framesIn("package/", package));
        for (const char* file : kInterfaceLists) {
            const Json dictionary = list(std::string("package/") + file);
            texts.emplace_back();
            for (const auto& [key, text] : dictionary.members()) texts.back().insert(key);
        }
        configuration = Json::parse(engine::files::read(contentPath("download/configdata/GameConfig.txt")).value_or(""))
                            .value_or(Json());
    }

    bool isText(const std::string& key) const {
        return std::ranges::all_of(texts, [&](const std::set<std::string>& language) { return language.contains(key); });
    }
    /// Empty when the game finds the file or frame.
    std::string lacks(const std::string& name, const std::string& callee) const {
        static const std::set<std::string> kFromPackage = {"packaged", "atPath", "loadPropertyList"};
        static const std::set<std::string> kFromDownload = {"sprite",   "tinted",    "pictureSize", "button",
                                                             "silentButton", "loadSheet", "playSound", "downloadPath"};
        const bool downloaded = download.contains(name), packaged = package.contains(name);
        if (kFromPackage.contains(callee)) return packaged ? "" : "is not in the package";
        if (kFromDownload.contains(callee) || !packaged) {
            if (downloaded || (!kFromDownload.contains(callee) && frames.contains(name))) return "";
            return oneFolder.contains(name) ? "is not in both download folders and their list" : "is nowhere";
        }
        return "";
    }

    std::set<std::string> download, oneFolder, package, frames;
    std::vector<std::set<std::string>> texts;
    std::vector<int> cardPictures;
    Json configuration;
};

const Built& built() {
    static const Built content;
    return content;
}

bool hasExtension(const std::string& name) {
    static const std::regex kAsset(R"(.*\.(png|jpg|plist|wav|mp3))");
    return std::regex_match(name, kAsset);
}

// The members of data and settings that look like text keys. Each is read or written as itself, never shown.
const std::set<std::string> kNotTexts = {
    "Card_eide_3", "Card_eide_5", "Card_eide_10_end", "Card_up_end", "Card_Help_end",  // the tutorial's settings
};

// A key has the shape of those of the dictionaries: a prefix that several keys share, an underscore, and more.
bool looksLikeKey(const std::string& value) {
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
    static const std::regex kShape(R"(([A-Za-z]+)_[A-Za-z0-9_\-]*)");
    std::smatch match;
    return std::regex_match(value, match, kShape) && prefixes.contains(match.str(1));
}

TEST(AskedForTest, EveryNamedPictureFrameSoundListAndTextIsBuilt) {
    std::vector<std::string> missing;
    int names = 0, keys = 0;
    for (const Literal& literal : gameLiterals()) {
        const std::string& value = literal.value;
        if (value.find('{') != std::string::npos) continue;
        if (hasExtension(value) && (literal.joined || !std::isalnum(static_cast<unsigned char>(value.front())))) {
            continue;  // the end of a name, which the next test follows
        }
        if (hasExtension(value)) {
            ++names;
            if (const std::string fault = built().lacks(value, literal.callee); !fault.empty()) {
                missing.push_back(literal.where + ": " + value + " " + fault);
            }
        } else if (literal.callee == "text" || literal.callee == "textOrItself" ||
                   (!literal.indexes && !kNotTexts.contains(value) && looksLikeKey(value))) {
            ++keys;
            if (!built().isText(value)) missing.push_back(literal.where + ": text " + value + " is not in every language");
        }
    }
    std::cout << names << " names of content and " << keys << " text keys checked\n";
    EXPECT_GT(names, 500);
    EXPECT_GT(keys, 500);
    EXPECT_TRUE(missing.empty()) << engine::join(missing, "\n");
}


// A name that the code makes: the pattern, and each name that it can make, or none when the pattern stands for a family.
struct Made {
    std::string where;
    std::string pattern;
    std::vector<std::string> names;
    std::string how;
};

std::vector<std::string> numbered(const std::string& pattern, int first, int last) {
    std::vector<std::string> names;
    for (int number = first; number <= last; ++number) names.push_back(fmt::format(fmt::runtime(pattern), number));
    return names;
}

int framesOfSheet(const std::string& sheet) {
    return static_cast<int>(list("download/NewResourceNext/" + sheet)["frames"].members().size());
}

// Files whose table rows hold patterns that one call plays, with the numbers it plays: a `Reel` (first, one past the
// last) or a `SheetEffect` (the last, from 0).
const std::map<std::string, std::pair<std::string, bool>> kRunsOfRows = {
    {"battle/effects/CardMarks.cpp", {R"re(->pattern, [\d.]+f, (\d+), (\d+)\})re", true}},
    {"shop/offers/GemExchangeGoldLayer.cpp", {R"re(\{kSheet, \w+\.frames, ()(\d+),)re", false}},
};

std::optional<std::pair<int, int>> runOfRows(const std::string& file) {
    const auto run = kRunsOfRows.find(file.substr(file.find('/') + 1));
    if (run == kRunsOfRows.end()) return std::nullopt;
    const std::string code = engine::files::read(std::string(GAME_SOURCES) + "/" + run->first).value();
    std::smatch match;
    if (!std::regex_search(code, match, std::regex(run->second.first))) return std::nullopt;
    const int first = match.str(1).empty() ? 0 : std::stoi(match.str(1)), last = std::stoi(match.str(2));
    return std::pair(first, run->second.second ? last - 1 : last);
}

// The ranges that the code itself gives a run of frames: `frames(pattern, first, last)`, a `Reel` (`{sheet, pattern,
// delay, first, end}`, `end` one past the last and the sheet's size by default) and a `SheetEffect` (`{sheet, pattern,
// last}` or `.pattern = …, .last = …`, from 0).
std::optional<std::pair<int, int>> rangeInCode(const Literal& literal) {
    static const std::regex kCall(R"re(^\s*,\s*(\d+)\s*,\s*(\d+)\s*\))re"), kNamedLast(R"re(^\s*,\s*\.last\s*=\s*(\d+))re"),
        kRow(R"re(\{\s*(nullptr|\w+|"([^"]+)")\s*,\s*$)re"), kLast(R"re(^\s*,\s*(\d+)\s*[,}])re"),
        kReel(R"re(^\s*,\s*[\d.]+f(?:\s*/\s*\d+)?\s*(?:,\s*(\d+)\s*(?:,\s*(\d+)\s*)?)?\})re");
    std::smatch match, row;
    if (literal.callee == "frames" && std::regex_search(literal.after, match, kCall)) {
        return std::pair(std::stoi(match.str(1)), std::stoi(match.str(2)));
    }
    if (std::regex_search(literal.after, match, kNamedLast)) return std::pair(0, std::stoi(match.str(1)));
    if (!std::regex_search(literal.before, row, kRow)) return std::nullopt;
    if (std::regex_search(literal.after, match, kLast)) return std::pair(0, std::stoi(match.str(1)));
    if (std::regex_search(literal.after, match, kReel)) {
        const int first = match[1].matched ? std::stoi(match.str(1)) : 0;
        if (match[2].matched) return std::pair(first, std::stoi(match.str(2)) - 1);
        if (row[2].matched) return std::pair(first, framesOfSheet(row.str(2)) - 1);
    }
    return std::nullopt;
}

std::vector<std::string> keysOf(const Json& table) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : table.members()) keys.push_back(key);
    return keys;
}

// The values that the code's own tables give a field: each first match of `shape` in the file.
std::vector<std::string> fromCode(const std::string& file, const std::string& shape) {
    const std::string code = engine::files::read(std::string(GAME_SOURCES) + "/" + file).value();
    const std::regex pattern(shape);
    std::vector<std::string> values;
    for (std::sregex_iterator match(code.begin(), code.end(), pattern), end; match != end; ++match) {
        values.push_back(match->str(1));
    }
    return values;
}

std::vector<std::string> each(const std::string& pattern, const std::vector<std::string>& values) {
    std::vector<std::string> names;
    for (const std::string& value : values) names.push_back(fmt::format(fmt::runtime(pattern), value));
    return names;
}

// A number that the code defines as `name = 12` (a constant or an enumerator) or counts as the items of `name[] = {…}`.
int constantOf(const std::string& file, const std::string& name) {
    const std::vector<std::string> value = fromCode(file, R"re(\b)re" + name + R"re( = (\d+)[;,])re");
    if (!value.empty()) return std::stoi(value.front());
    const std::vector<std::string> items = fromCode(file, name + R"re(\[\] = \{([^}]*)\})re");
    return items.empty() ? 0 : static_cast<int>(std::ranges::count(items.front(), ',')) + 1;
}

// The frames that GeneralMethod's callers name by a prefix and a count: all of them, or the last.
std::vector<std::string> byGeneralMethod(bool lastOnly) {
    std::vector<std::pair<std::string, int>> runs;
    for (const std::string& call : fromCode("arena/season/Supplies.cpp", R"re(GeneralMethod::create\w+\(("\w+", \d+))re")) {
        runs.emplace_back(call.substr(1, call.find('"', 1) - 1), std::stoi(call.substr(call.rfind(' '))));
    }
    const std::string arena = "arena/result/ArenaGameOver.cpp";
    const int grades = std::stoi(fromCode(arena, R"re(kGradeFrames = (\d+))re").at(0));
    for (const std::string& grade : fromCode(arena, R"re(\{\d+, "(\w+)"\})re")) runs.emplace_back(grade, grades);
    std::vector<std::string> names;
    for (const auto& [prefix, count] : runs) {
        std::ranges::move(numbered(prefix + "{}.png", lastOnly ? count - 1 : 0, count - 1), std::back_inserter(names));
    }
    return names;
}

std::vector<std::string> cardPictures(const std::string& ending) {
    std::vector<std::string> names;
    for (int card : built().cardPictures) names.push_back(engine::format("cards-{:03}{}", card, ending));
    return names;
}

// Every value of the member `name`, at any depth.
void collect(const Json& data, const std::string& name, std::set<std::string>& values) {
    if (data.isObject()) {
        for (const auto& [key, value] : data.members()) {
            if (key == name && !value.isObject() && !value.isArray()) values.insert(value.toString());
            collect(value, name, values);
        }
    } else if (data.isArray()) {
        for (const Json& value : data.items()) collect(value, name, values);
    }
}

// The battlefields of the story's battles, in every language's story, and that of the prologue.
std::vector<std::string> battlefields() {
    std::set<std::string> scenes = {std::to_string(constantOf("adventure/stages/showMapPointsLayer.cpp", "kPrologueBattlefield"))};
    for (const std::string& story : fromCode("adventure/story/Mission.cpp", R"re(return "(MapMission_\w+\.plist)")re")) {
        collect(list("package/" + story), "attackScene", scenes);
    }
    return each("battleM_{}.png", {scenes.begin(), scenes.end()});
}

// The texts of the tutorial's steps that show one: those whose script has a bubble, and those that its guides name.
std::vector<std::string> tutorialTexts() {
    const std::string scripts = "hub/tutorial/NewHelpLayer.cpp";
    std::vector<std::string> steps = fromCode(scripts, R"re(\{Step::(\w+), [^,]+, MapButtons::\w+, Style::)re");
    std::ranges::move(fromCode(scripts, R"re(\.step = Step::(\w+)[^\n]*\.bubble =)re"), std::back_inserter(steps));
    std::ranges::move(fromCode(scripts, R"re(textOf\(Step::(\w+)\))re"), std::back_inserter(steps));
    std::string codes = engine::files::read(std::string(GAME_SOURCES) + "/hub/HubCodes.h").value();
    codes = codes.substr(codes.find("enum class TutorialStep"));
    codes.resize(codes.find("};"));
    std::vector<std::string> keys;
    for (const std::string& step : steps) {
        std::smatch number;
        if (std::regex_search(codes, number, std::regex(R"re(\b)re" + step + R"re( = (\d+))re"))) {
            keys.push_back("addHelpNum" + number.str(1));
        }
    }
    return keys;
}

// A table of the realm, after the comments that open it.
Json realmTable(const std::string& name) {
    std::string json = engine::files::read(contentPath("tables/" + name)).value_or("");
    while (json.starts_with("//")) json.erase(0, json.find('\n') + 1);
    return Json::parse(json).value_or(Json());
}

std::vector<std::string> fieldOf(const Json& rows, const std::string& field) {
    std::set<std::string> values;
    if (rows.isObject()) {
        for (const auto& [key, row] : rows.members()) values.insert(row[field].toString());
    } else {
        for (const Json& row : rows.items()) values.insert(row[field].toString());
    }
    return {values.begin(), values.end()};
}

// The patterns whose values come from the built tables or the code's tables, by the literal that the code holds.
const std::map<std::string, std::function<std::vector<std::string>()>>& expansions() {
    static const std::map<std::string, std::function<std::vector<std::string>()>> table = {
        {"equipment-{}.png", [] { return each("equipment-{}.png", keysOf(built().configuration["eqinfo"])); }},
        {"martial-{}.png", [] { return each("martial-{}.png", keysOf(built().configuration["material"])); }},
        {"Reel-{}.png",
         [] {
             std::vector<std::string> types;
             for (const auto& [id, drawing] : built().configuration["reel"].members()) {
                 types.push_back(drawing["type"].asString());
             }
             return each("Reel-{}.png", types);
         }},
        {"cards-{:03}_x.png", [] { return cardPictures("_x.png"); }},
        {"_x.png", [] { return cardPictures("_x.png"); }},
        {"_s.png", [] { return cardPictures("_s.png"); }},
        {"-m.png", [] { return cardPictures("-m.png"); }},
        {"Classes/foundation/model/CardProfile.h|.png", [] { return cardPictures(".png"); }},
        {"Classes/foundation/app/DownloadList.cpp|.png", [] { return cardPictures(".png"); }},
        {"chapte0{}-map1136.png",
         [] {
             const int sets = static_cast<int>(list("package/MapBtn_1_60.plist").items().size());
             return numbered("chapte0{}-map1136.png", 1, sets);
         }},
        {"MBN-{}.png", [] { return each("MBN-{}.png", fromCode("hub/bar/FrameRows.cpp", R"re(Row k\w+\{"([^"]+)")re")); }},
        {"battle-{}.png",
         [] { return each("battle-{}.png", fromCode("battle/hud/ShowFightingUI.cpp", R"re(addButton\(\w+, "([^"]+)")re")); }},
        {"battle-{}-off.png",
         [] {
             return each("battle-{}-off.png", fromCode("battle/hud/ShowFightingUI.cpp", R"re(addButton\(\w+, "([^"]+)")re"));
         }},
        {"L_GroomTips{}",
         [] { return each("L_GroomTips{}", fieldOf(realmTable("tower.json")["floors"], "condition")); }},
        {"P_groom{}",
         [] {
             std::vector<std::string> kinds = fieldOf(realmTable("tower.json")["floors"], "groom");
             for (const std::string& kind : keysOf(built().configuration["pro"])) {
                 if (std::ranges::all_of(kind, ::isdigit)) kinds.push_back(kind);
             }
             return each("P_groom{}", kinds);
         }},
        {"L_xj{}", [] { return each("L_xj{}", fieldOf(built().configuration["cardall"], "star")); }},
        {"levelLimit{}",
         [] {
             std::vector<std::string> levels;
             for (const std::string& name : fromCode("battle/scene/GameScene.cpp", R"re(isUnlocked\(unlockLevel::(\w+)\))re")) {
                 std::ranges::move(fromCode("hub/navigator/Jumplogic.h", name + R"re( = (\d+);)re"), std::back_inserter(levels));
             }
             return each("levelLimit{}", levels);
         }},
        {"Classes/foundation/ui/GeneralMethod.cpp|{}.png", [] { return byGeneralMethod(false); }},
        {"Classes/foundation/ui/GeneralMethod.cpp|{}{}.png", [] { return byGeneralMethod(true); }},
        {"Classes/arena/result/ArenaGameOver.cpp|.plist",
         [] { return each("{}.plist", fromCode("arena/result/ArenaGameOver.cpp", R"re(\{\d+, "(\w+)"\})re")); }},
        {"Classes/hub/guide/GameRaidersLayer.cpp|{}{}",
         [] {
             const std::string guide = "hub/guide/GameRaidersLayer.cpp";
             const int lines = std::stoi(fromCode(guide, R"re(kFurtherLines = (\d+))re").at(0));
             std::vector<std::string> keys;
             for (const std::string& key : fromCode(guide, R"re(\{"\w+", "(\w+)"\})re")) {
                 std::ranges::move(numbered(key + "{}", 1, lines), std::back_inserter(keys));
             }
             return keys;
         }},
        {"Srank-{:02}.png", [] { return numbered("Srank-{:02}.png", 1, constantOf("arena/ladder/LadderRows.cpp", "kMedals")); }},
        {"Spvp-Rankicon{:02}.png",
         [] { return numbered("Spvp-Rankicon{:02}.png", 1, constantOf("arena/season/ArenaRankLayer.cpp", "kLastRanks") + 1); }},
        {"loading_{:04}.png",
         [] { return numbered("loading_{:04}.png", 1, constantOf("foundation/ui/CutomWaitingView.cpp", "kPictures")); }},
        {"headpic{:02}.png",
         [] { return numbered("headpic{:02}.png", 1, 2 * constantOf("account/login/HeadPicker.cpp", "kHeadsPerGender")); }},
        {"equip-icon{:02}.png",
         [] { return numbered("equip-icon{:02}.png", 1, constantOf("foundation/ui/EquipmentShelf.cpp", "kTabTypes")); }},
        {"equip-icon{:02}-off.png",
         [] { return numbered("equip-icon{:02}-off.png", 1, constantOf("foundation/ui/EquipmentShelf.cpp", "kTabTypes")); }},
        {"UPhp-lv{}.png",
         [] { return numbered("UPhp-lv{}.png", 0, constantOf("adventure/tower/FloorPanel.cpp", "kTrainingSteps") - 1); }},
        {"UPatk-lv{}.png",
         [] { return numbered("UPatk-lv{}.png", 0, constantOf("adventure/tower/FloorPanel.cpp", "kTrainingSteps") - 1); }},
        {"server_status_{}",
         [] {
             return numbered("server_status_{}", 1, std::stoi(fromCode("account/login/Register.cpp", R"re(load > (\d+))re").at(0)));
         }},
        {"{}-lv{}{}.png",
         [] {
             std::vector<std::string> names;
             const int strengths = constantOf("foundation/model/CardParts.h", "kStepCount");
             for (const char* kind : {"UPhp", "UPatk"}) {
                 for (const char* state : {"", "-off"}) {
                     std::ranges::move(numbered(engine::format("{}-lv{{}}{}.png", kind, state), 0, strengths - 1),
                                       std::back_inserter(names));
                 }
             }
             return names;
         }},
        {"battleM_{}.png", battlefields},
        {"addHelpNum{}", tutorialTexts},
        {"dmgNUM{}.png", [] { return numbered("dmgNUM{}.png", 0, 9); }},  // one for each digit
        {"{}-{}.png",
         [] {
             std::vector<std::string> names;
             for (const std::string& hand : fromCode("hub/tutorial/HelpLayer.cpp", R"re(k\w+Hand = "([^"]+)")re")) {
                 names.push_back(hand + "-0.png");
                 names.push_back(hand + "-1.png");
             }
             return names;
         }},
    };
    return table;
}

// Patterns and ends of names that are not expanded here, and why.
const std::map<std::string, std::string> kOpen = {
    {"{}{}.plist", "the name lists, which NameListsCoverTheTables checks"},
    {"cardPic.png", "the game writes it"},
    {"FileName.plist", "the end of the download's address"},
};

std::regex familyOf(const std::string& pattern) {
    std::string shape = std::regex_replace(pattern, std::regex(R"re([.^$|()\[\]*+?\\{}])re"), R"re(\$&)re");
    shape = std::regex_replace(shape, std::regex(R"re(\\\{\\\})re"), "(.+)");
    shape = std::regex_replace(shape, std::regex(R"re(\\\{:0?(\d)\\\})re"), R"re((\d{$1}))re");
    return std::regex(shape);
}

TEST(AskedForTest, EveryNameThatTheCodeMakesIsBuilt) {
    std::vector<std::string> missing, families, open;
    std::set<std::string> expanded;
    int names = 0;
    for (const Literal& literal : gameLiterals()) {
        const std::string& pattern = literal.value;
        const bool isText = literal.callee == "text" || (literal.callee == "format" && literal.outer == "text");
        const bool joined = hasExtension(pattern) && (literal.joined || !std::isalnum(static_cast<unsigned char>(pattern.front())));
        if (!joined && pattern.find("{}") == std::string::npos && pattern.find("{:0") == std::string::npos) continue;
        if (!isText && !hasExtension(pattern)) continue;
        if (const auto reason = kOpen.find(pattern); reason != kOpen.end()) {
            open.push_back(literal.where + ": " + pattern + ", " + reason->second);
            continue;
        }
        const std::string file = literal.where.substr(0, literal.where.find(':'));
        auto expansion = expansions().find(file + "|" + pattern);
        if (expansion == expansions().end()) expansion = expansions().find(pattern);
        std::vector<std::string> asked;
        if (expansion != expansions().end()) {
            asked = expansion->second();
            expanded.insert(expansion->first);
            if (asked.empty()) missing.push_back(literal.where + ": " + pattern + " expands to nothing: read the code again");
        } else if (const auto range = rangeInCode(literal); range && !isText) {
            asked = numbered(pattern, range->first, range->second);
        } else if (const auto run = runOfRows(file); run && !isText) {
            asked = numbered(pattern, run->first, run->second);
        }
        for (const std::string& name : asked) {
            ++names;
            const std::string fault = isText ? (built().isText(name) ? "" : "is not in every language")
                                             : built().lacks(name, pattern.starts_with("{") ? "" : literal.callee);
            if (!fault.empty()) missing.push_back(literal.where + ": " + name + " " + fault);
        }
        if (!asked.empty()) continue;
        if (joined) {
            missing.push_back(literal.where + ": " + pattern + " ends names that the check does not know");
            continue;
        }
        // The range comes from the server or a number of the code: at least the family must be there.
        const std::regex family = familyOf(pattern);
        std::set<int> numbers;
        int members = 0;
        const auto look = [&](const std::set<std::string>& where) {
            for (const std::string& name : where) {
                std::smatch match;
                if (!std::regex_match(name, match, family)) continue;
                ++members;
                if (match.size() == 2 && std::ranges::all_of(match.str(1), ::isdigit)) numbers.insert(std::stoi(match.str(1)));
            }
        };
        if (isText) {
            look(built().texts.front());
        } else {
            look(built().download);
            look(built().package);
            look(built().frames);
        }
        std::string run = numbers.empty() ? "" : engine::format(", numbers {} to {}", *numbers.begin(), *numbers.rbegin());
        if (!numbers.empty() && static_cast<int>(numbers.size()) != *numbers.rbegin() - *numbers.begin() + 1) {
            run += " with gaps";
        }
        if (members == 0) {
            missing.push_back(literal.where + ": nothing is built of the form " + pattern);
        } else {
            families.push_back(engine::format("{}: {}, {} built{}", literal.where, pattern, members, run));
        }
    }
    for (const auto& [pattern, expansion] : expansions()) {
        EXPECT_TRUE(expanded.contains(pattern)) << pattern << " is no longer in the code";
    }
    std::cout << names << " names made by patterns and joins checked.\nChecked only as families, since the range is the "
              << "server's or a number of the code:\n  " << engine::join(families, "\n  ")
              << "\nNot checked here:\n  " << engine::join(open, "\n  ") << "\n";
    EXPECT_GT(names, 300);
    EXPECT_TRUE(missing.empty()) << engine::join(missing, "\n");
}


// The downloaded names of cards, skills, equipment, materials and drawings: a list for each language that the code
// chooses, in both folders, with a name for every row of the tables.
TEST(AskedForTest, NameListsCoverTheTables) {
    const std::string getter = "foundation/text/YLocalizedStringGetter.cpp";
    const std::vector<std::string> prefixes = fromCode(getter, R"re(\{\w+, "(\w+_)"\})re"),
                                   suffixes = fromCode(getter, R"re("\w+\.plist", "\w+", "(\w+)"\})re");
    ASSERT_EQ(prefixes.size(), 5u);
    ASSERT_EQ(suffixes.size(), 5u);
    const Json& configuration = built().configuration;
    std::map<std::string, std::vector<std::string>> rows = {
        {"CardName_", keysOf(configuration["cardall"])},
        {"Eq_Name_", keysOf(configuration["eqinfo"])},
        {"Ma_Name_", keysOf(configuration["material"])},
        {"Re_Name_", keysOf(configuration["reel"])},
    };
    for (const char* slot : {"skil1", "skil2", "skil3"}) {
        std::ranges::move(fieldOf(configuration["cardall"], slot), std::back_inserter(rows["SkillName_"]));
    }
    std::erase(rows["SkillName_"], "0");
    for (const std::string& prefix : prefixes) {
        ASSERT_TRUE(rows.contains(prefix)) << prefix;
        for (const std::string& suffix : suffixes) {
            const std::string file = prefix + suffix + ".plist";
            EXPECT_TRUE(built().download.contains(file)) << file;
            for (const char* folder : {"download/NewResourceNext/", "download/ResourceNarrowNext/"}) {
                const Json names = list(folder + file);
                for (const std::string& id : rows[prefix]) EXPECT_TRUE(names.has(id)) << folder << file << " " << id;
            }
        }
    }
}


// What the lists hold names: the story's heads, the map's buttons, the particles' and the sheets' pictures.
TEST(AskedForTest, NamesInTheListsAreBuilt) {
    std::vector<std::string> missing;
    int names = 0;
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
            if (!file.ends_with(".plist") || file == "FileName.plist") continue;
            const Json data = list(folder + file);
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
    EXPECT_GT(names, 400);
    EXPECT_TRUE(missing.empty()) << engine::join(missing, "\n");
}

}  // namespace
