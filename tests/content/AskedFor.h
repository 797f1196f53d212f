// Reads the game's code as text, and the built content as the game finds it, for the checks that every name the code
// can ask for is built.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

namespace asked {

using engine::Json;

/// A string literal of the game's code, with the calls that it is an argument of, innermost first.
struct Literal {
    std::string where;  ///< As "Classes/hub/home/MainScene.cpp:12".
    std::string value;
    std::string callee;
    std::string outer;
    bool indexes = false;       ///< As in `entry["name"]`: a member of data, not a name of content.
    bool joined = false;        ///< As in `folder + "name.png"`: the end of a name.
    std::string before, after;  ///< The code around it, on its line and the next.
};

/// Reads comments, character literals and raw strings correctly enough for this code base.
std::vector<Literal> literalsOf(const std::string& code, const std::string& where);
/// Those of every source under the folder, with paths from the folder's parent.
std::vector<Literal> literalsUnder(const std::string& folder);
/// Those of the game's code, Classes/.
std::vector<Literal> gameLiterals();

/// The code of a file under Classes/, from the first `from` to the next `to`.
std::string codeBetween(const std::string& file, std::string_view from, std::string_view to);
/// The values that the code's own tables give a field: the first group of each match of `shape` in the file.
std::vector<std::string> fromCode(const std::string& file, const std::string& shape);
/// A number that the code defines as `name = 12` (a constant or an enumerator) or counts as the items of `name[] =
/// {…}`.
int constantOf(const std::string& file, const std::string& name);
/// The ranges that the code itself gives a run of frames: `frames(pattern, first, last)`, a `Reel` (`{sheet, pattern,
/// delay, first, end}`, `end` one past the last and the sheet's size by default) and a `SheetEffect` (`{sheet, pattern,
/// last}` or `.pattern = …, .last = …`, from 0).
std::optional<std::pair<int, int>> rangeInCode(const Literal& literal);

/// Stands for the sheets that the battle loads before it starts.
inline constexpr const char* kPreloaded = "preloaded";
/// The sheet whose frames a pattern's row names: `{"a.plist", "a_{}.png", …}`, `.sheet = "a.plist", .pattern = …`, a
/// constant of the file that holds its name, or `nullptr` for kPreloaded; empty when the row names none.
std::string sheetOf(const Literal& literal);

/// What the content builder made, as the game finds it.
struct Built {
    Built();

    bool isText(const std::string& key) const;
    /// Empty when the game finds the file or frame; `callee` says where the code looks for it.
    std::string lacks(const std::string& name, const std::string& callee) const;

    std::set<std::string> download;  ///< In both download folders and their list.
    std::set<std::string> oneFolder, package;
    std::set<std::string> frames;  ///< Of the package's sheets, and of the downloaded ones in both folders.
    std::map<std::string, std::set<std::string>> sheets;  ///< Their frames, by sheet and kPreloaded.
    std::vector<std::set<std::string>> texts;             ///< The interface's keys, in each language.
    std::vector<int> cardPictures;
    Json configuration;
};
const Built& built();

std::string contentPath(const std::string& path);
/// A property list of the built content, by its path in it.
Json list(const std::string& path);
/// A table of the realm, after the comments that open it.
Json realmTable(const std::string& name);
int framesOfSheet(const std::string& sheet);

bool hasExtension(const std::string& name);
std::vector<std::string> numbered(const std::string& pattern, int first, int last);
std::vector<std::string> each(const std::string& pattern, const std::vector<std::string>& values);
std::vector<std::string> keysOf(const Json& table);
/// The different values of a field over the rows of a table, an object or an array.
std::vector<std::string> fieldOf(const Json& rows, const std::string& field);
/// Every value of the member `name`, at any depth.
void collect(const Json& data, const std::string& name, std::set<std::string>& values);

}  // namespace asked
