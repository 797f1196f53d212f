/*
 * Gathers the names of files, frames and texts that the game's code asks for, and those that the
 * built content offers, so that the two can be compared. The sources are read as plain text:
 * literalsOf cuts out each ordinary string literal with the code around it, and regular
 * expressions over that code find the sheet or the range of numbers that belongs to it. Built
 * reads the content's folders, sheets and dictionaries once, and lacks answers from these sets.
 * The patterns fit the way the game's code is written, not C++ in general.
 */
#include "tests/content/AskedFor.h"

#include <algorithm>
#include <filesystem>
#include <regex>

#include "engine/core/Files.h"
#include "engine/core/PropertyList.h"
#include "engine/core/Text.h"

namespace asked {
namespace {

namespace fs = std::filesystem;

// The function whose call the text ends in, as "sprite" or "make<Particles>".
std::string lastWord(std::string_view text) {
    std::size_t end = text.size();
    while (end > 0 && text[end - 1] == ' ') --end;
    // Text that does not end in an opening bracket is no call, and the name is empty.
    if (end == 0 || text[end - 1] != '(') return "";
    --end;
    const auto inName = [&](std::size_t at) {
        // std::isalnum is undefined for negative values, so a char has to be converted first.
        return std::isalnum(static_cast<unsigned char>(text[at])) || text[at] == '_' || text[at] == '<' ||
               text[at] == '>';
    };
    std::size_t start = end;
    while (start > 0 && inName(start - 1)) --start;
    return std::string(text.substr(start, end - start));
}

// Takes the folder without a closing slash and does not look into subfolders. A missing folder
// throws instead of passing for an empty one.
std::set<std::string> filesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(contentPath(folder))) names.insert(entry.path().filename());
    return names;
}

// The folder needs its closing slash here, because the names are added to it directly. A list
// without frames gets no entry.
std::map<std::string, std::set<std::string>> sheetsIn(const std::string& folder, const std::set<std::string>& files) {
    std::map<std::string, std::set<std::string>> sheets;
    for (const std::string& name : files) {
        if (!name.ends_with(".plist")) continue;
        const Json sheet = list(folder + name);
        for (const auto& [frame, place] : sheet["frames"].members()) sheets[name].insert(frame);
    }
    return sheets;
}

// The interface's five dictionaries, as the game chooses them by language.
constexpr const char* kInterfaceLists[] = {"English.plist", "Chinas.plist", "Chinas_tiwan.plist", "German_De.plist",
                                           "Russian.plist"};

}  // namespace

// Walks the text once. Each branch leaves "at" on the last character it has used, because the loop
// then steps on by one; every jump over several lines has to add them to "line".
std::vector<Literal> literalsOf(const std::string& file, const std::string& where) {
    std::vector<Literal> found;
    int line = 1;
    for (std::size_t at = 0; at < file.size(); ++at) {
        const char c = file[at];
        if (c == '\n') ++line;
        if (file.compare(at, 2, "//") == 0) {
            // Stops just before the line's end, so that the next step still counts it.
            at = file.find('\n', at) - 1;
        } else if (file.compare(at, 2, "/*") == 0) {
            const std::size_t end = file.find("*/", at);
            line += static_cast<int>(std::count(file.begin() + at, file.begin() + end, '\n'));
            at = end + 1;
        } else if (c == '\'' && !(at > 0 && std::isalnum(static_cast<unsigned char>(file[at - 1])))) {
            // Skipped so that a quote such as '"' does not open a string. The closing mark is two
            // characters on in 'x' and three in '\n'; a mark after a letter or digit, as in 1'000,
            // separates digits and is left alone.
            at += file[at + 1] == '\\' ? 3 : 2;
        } else if (file.compare(at, 2, "R\"") == 0) {
            // Raw strings are skipped, not collected. For one opened by R"re( the end to look for
            // is )re", so quotes inside it do no harm.
            const std::size_t open = file.find('(', at);
            const std::string close = ")" + file.substr(at + 2, open - at - 2) + "\"";
            const std::size_t end = file.find(close, open);
            line += static_cast<int>(std::count(file.begin() + at, file.begin() + end, '\n'));
            at = end + close.size() - 1;
        } else if (c == '"') {
            std::string value;
            std::size_t end = at + 1;
            for (; file[end] != '"'; ++end) {
                // The character after a backslash is taken as it is, so an escaped quote does not
                // end the literal.
                if (file[end] == '\\') ++end;
                value += file[end];
            }
            const std::string_view before = std::string_view(file).substr(0, at);
            const std::string callee = lastWord(before);
            // The text before the inner call shows the outer one: in frames(sprite("a.png")) the
            // callee is "sprite" and the outer call "frames".
            const std::size_t calleeStart = before.rfind(callee + "(");
            // The code kept in "before" starts with the previous line, and "after" runs to the end
            // of the next one, so that the patterns also match calls that are broken over two
            // lines.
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

// Looks at the code just before a frame's name. A quoted list is the sheet itself, {nullptr,
// stands for the preloaded sheets, and {kName, is a constant that is looked up in the same source
// file. The result is empty if none of these fits.
std::string sheetOf(const Literal& literal) {
    static const std::regex kNamed(R"re("([^"]+\.plist)"\s*,\s*(\.pattern\s*=\s*)?$)re"),
        kNull(R"re(\{\s*nullptr\s*,\s*$)re"), kConstant(R"re(\{\s*(k\w+)\s*,\s*$)re");
    std::smatch match;
    if (std::regex_search(literal.before, match, kNamed)) return match.str(1);
    if (std::regex_search(literal.before, match, kNull)) return kPreloaded;
    if (!std::regex_search(literal.before, match, kConstant)) return "";
    // Drops the first folder and the line number, since fromCode starts from the sources' folder:
    // "Classes/cards/Deck.cpp:12" becomes "cards/Deck.cpp".
    const std::string file =
        literal.where.substr(literal.where.find('/') + 1, literal.where.find(':') - literal.where.find('/') - 1);
    const std::vector<std::string> name = fromCode(file, match.str(1) + R"re( = "([^"]+)")re");
    return name.empty() ? "" : name.front();
}

std::vector<Literal> literalsUnder(const std::string& folder) {
    std::vector<Literal> all;
    // Paths are kept relative to the parent, so each begins with the folder's own name, which
    // sheetOf cuts off again. The folder must come without a closing slash, or its parent would be
    // the folder itself.
    const fs::path root = fs::path(folder).parent_path();
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".cpp" && extension != ".h") continue;
        std::ranges::move(
            literalsOf(engine::files::read(entry.path().string()).value(), fs::relative(entry.path(), root).string()),
            std::back_inserter(all));
    }
    return all;
}

std::vector<Literal> gameLiterals() { return literalsUnder(GAME_SOURCES); }

std::string contentPath(const std::string& path) { return engine::files::contentFolder() + "/" + path; }

Json list(const std::string& path) {
    return engine::parsePropertyList(engine::files::read(contentPath(path)).value_or(""));
}

Built::Built() {
    const std::set<std::string> wide = filesIn("download/NewResourceNext"),
                                narrow = filesIn("download/ResourceNarrowNext");
    package = filesIn("package");
    // A download is fetched by its line in the list, in the folder of the screen's shape.
    std::set<std::string> listed;
    const Json fileList = list("download/NewResourceNext/FileName.plist");
    for (const char* kind : {"UIImage", "Music"}) {
        for (const Json& name : fileList[kind].items()) listed.insert(name.asString());
    }
    // Each card's pictures, by the endings that the download adds to its number.
    const std::string endings = fromCode("foundation/app/DownloadList.cpp", R"re(ending : \{([^}]*)\})re").at(0);
    // The endings are the text between the braces of a loop in the download's code, and each
    // quoted piece is one ending. Number 7 with the ending ".png" becomes "cards-007.png".
    const std::regex quoted(R"re("([^"]*)")re");
    for (const Json& card : fileList["CardID"].items()) {
        cardPictures.push_back(std::stoi(card.asString()));
        for (std::sregex_iterator ending(endings.begin(), endings.end(), quoted), end; ending != end; ++ending) {
            listed.insert(engine::format("cards-{:03}{}", cardPictures.back(), ending->str(1)));
        }
    }
    for (const std::string& name : wide) {
        // FileName.plist is the list itself and counts without being named in it.
        if (narrow.contains(name) && (listed.contains(name) || name == "FileName.plist")) download.insert(name);
        // Despite its name, oneFolder also takes files that lie in both folders but are missing
        // from the list.
        if (!narrow.contains(name) || !listed.contains(name)) oneFolder.insert(name);
    }
    for (const std::string& name : narrow) {
        if (!wide.contains(name)) oneFolder.insert(name);
    }
    const auto wideSheets = sheetsIn("download/NewResourceNext/", wide);
    auto narrowSheets = sheetsIn("download/ResourceNarrowNext/", narrow);
    // Only frames that both shapes of a sheet have are kept: {a, b} and {b, c} leave {b}. A sheet
    // missing from the narrow folder counts as empty, so none of its frames remain.
    for (const auto& [sheet, wideFrames] : wideSheets) {
        std::ranges::set_intersection(wideFrames, narrowSheets[sheet],
                                      std::inserter(sheets[sheet], sheets[sheet].end()));
    }
    // merge leaves existing entries alone, so a download's sheet wins over one of the same name in
    // the package.
    sheets.merge(sheetsIn("package/", package));
    // Comes after the merge, so that the sheets named here are found in either place. Their frames
    // are gathered under the key that sheetOf returns for nullptr.
    const Json preloaded = list("download/NewResourceNext/skill.plist");
    for (const Json& sheet : preloaded.items()) {
        sheets[kPreloaded].insert(sheets[sheet.asString()].begin(), sheets[sheet.asString()].end());
    }
    for (const auto& [sheet, names] : sheets) frames.insert(names.begin(), names.end());
    for (const char* file : kInterfaceLists) {
        const Json dictionary = list(std::string("package/") + file);
        texts.emplace_back();
        for (const auto& [key, text] : dictionary.members()) texts.back().insert(key);
    }
    configuration = Json::parse(engine::files::read(contentPath("download/configdata/GameConfig.txt")).value_or(""))
                        .value_or(Json());
}

// A key has to be in all the dictionaries; one language without it is enough to fail.
bool Built::isText(const std::string& key) const {
    return std::ranges::all_of(texts, [&](const std::set<std::string>& language) { return language.contains(key); });
}

// Returns what is wrong with a name, or an empty text if it can be found where the callee looks.
std::string Built::lacks(const std::string& name, const std::string& callee) const {
    // A bare name is a path in the package, but for an Asset, which the download's functions take.
    static const std::set<std::string> kFromPackage = {"packaged",  "atPath",  "loadPropertyList", "setPicture",
                                                       "playMusic", "emitter", "addWeather"};
    static const std::set<std::string> kFromDownload = {"sprite",       "tinted",    "pictureSize", "button",
                                                        "silentButton", "loadSheet", "playSound",   "downloadPath"};
    const bool downloaded = download.contains(name), packaged = package.contains(name);
    if (kFromPackage.contains(callee) || callee.starts_with("make<")) return packaged ? "" : "is not in the package";
    if (kFromDownload.contains(callee) || !packaged) {
        // A function of the download needs the file itself. Any other callee may also name a frame
        // of some sheet, and a name from the package never gets here with such a callee.
        if (downloaded || (!kFromDownload.contains(callee) && frames.contains(name))) return "";
        return oneFolder.contains(name) ? "is not in both download folders and their list" : "is nowhere";
    }
    return "";
}

const Built& built() {
    // Filled on the first call and shared afterwards, so files changed during the run are not
    // noticed.
    static const Built content;
    return content;
}

bool hasExtension(const std::string& name) {
    // The whole name has to match, in lower case: "a.png" does, "a.png.txt" and "a.PNG" do not.
    static const std::regex kAsset(R"(.*\.(png|jpg|plist|wav|mp3))");
    return std::regex_match(name, kAsset);
}

// Both ends are included: "a{:02}.png" from 1 to 3 gives a01.png, a02.png and a03.png. If first is
// greater than last, there are no names.
std::vector<std::string> numbered(const std::string& pattern, int first, int last) {
    std::vector<std::string> names;
    for (int number = first; number <= last; ++number) names.push_back(fmt::format(fmt::runtime(pattern), number));
    return names;
}

int framesOfSheet(const std::string& sheet) {
    return static_cast<int>(list("download/NewResourceNext/" + sheet)["frames"].members().size());
}

// Reads the first and last number, both included, that the code gives to a pattern.
// frames("a{}.png", 1, 8) gives 1 to 8; where only a last number stands, the range starts at 0.
std::optional<std::pair<int, int>> rangeInCode(const Literal& literal) {
    static const std::regex kCall(R"re(^\s*,\s*(\d+)\s*,\s*(\d+)\s*\))re"),
        kNamedLast(R"re(^\s*,\s*\.last\s*=\s*(\d+))re"), kRow(R"re(\{\s*(nullptr|\w+|"([^"]+)")\s*,\s*$)re"),
        kLast(R"re(^\s*,\s*(\d+)\s*[,}])re"),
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
        // In a row with a duration the second number is the end and not included: 0.1f, 3, 9 gives
        // 3 to 8.
        if (match[2].matched) return std::pair(first, std::stoi(match.str(2)) - 1);
        // Without an end the quoted sheet decides: with 12 frames the last is 11.
        if (row[2].matched) return std::pair(first, framesOfSheet(row.str(2)) - 1);
    }
    return std::nullopt;
}

std::vector<std::string> keysOf(const Json& table) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : table.members()) keys.push_back(key);
    return keys;
}

// The result includes "from" but not "to". If "from" is missing it is empty; if "to" is missing it
// runs to the end of the file.
std::string codeBetween(const std::string& file, std::string_view from, std::string_view to) {
    const std::string code = engine::files::read(std::string(GAME_SOURCES) + "/" + file).value_or("");
    const std::size_t start = code.find(from);
    if (start == std::string::npos) return "";
    return code.substr(start, code.find(to, start) - start);
}

// Returns the first group of every match, in the order of the code, so the shape needs a group. An
// unreadable file gives no values.
std::vector<std::string> fromCode(const std::string& file, const std::string& shape) {
    const std::string code = engine::files::read(std::string(GAME_SOURCES) + "/" + file).value_or("");
    const std::regex pattern(shape);
    std::vector<std::string> values;
    for (std::sregex_iterator match(code.begin(), code.end(), pattern), end; match != end; ++match) {
        values.push_back(match->str(1));
    }
    return values;
}

std::vector<std::string> each(const std::string& pattern, const std::vector<std::string>& values) {
    std::vector<std::string> names;
    names.reserve(values.size());
    for (const std::string& value : values) names.push_back(fmt::format(fmt::runtime(pattern), value));
    return names;
}

// A number written as "name = 12;" gives 12. Otherwise an array's items are counted by their
// commas, so {a, b, c} gives 2 + 1 = 3; if neither is found the result is 0.
int constantOf(const std::string& file, const std::string& name) {
    const std::vector<std::string> value = fromCode(file, R"re(\b)re" + name + R"re( = (\d+)[;,])re");
    if (!value.empty()) return std::stoi(value.front());
    const std::vector<std::string> items = fromCode(file, name + R"re(\[\] = \{([^}]*)\})re");
    return items.empty() ? 0 : static_cast<int>(std::ranges::count(items.front(), ',')) + 1;
}

// Searches at any depth. An object or array under the name is not taken itself but searched in
// turn: {"icon": "a", "rows": [{"icon": "b"}]} gives a and b.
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

// The lines of comment at the head are cut off before parsing, since JSON has none.
Json realmTable(const std::string& name) {
    std::string json = engine::files::read(contentPath("tables/" + name)).value_or("");
    while (json.starts_with("//")) json.erase(0, json.find('\n') + 1);
    return Json::parse(json).value_or(Json());
}

// The rows may be an array or an object with a key for each row. The set drops duplicates and
// sorts the values as text, so "10" comes before "9".
std::vector<std::string> fieldOf(const Json& rows, const std::string& field) {
    std::set<std::string> values;
    if (rows.isObject()) {
        for (const auto& [key, row] : rows.members()) values.insert(row[field].toString());
    } else {
        for (const Json& row : rows.items()) values.insert(row[field].toString());
    }
    return {values.begin(), values.end()};
}

}  // namespace asked
