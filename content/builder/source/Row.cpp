/*
 * Turns the contents of a source file into rows, and the text of rows into instances, layers and
 * translations. readRows() joins and filters the lines, then applies the @ lines, whose effect
 * lasts for the lines below them. The remaining public functions each take apart one text and
 * share no state. Of the faults raised here, only a wrong number of cells names the row's place; a
 * caller has to add it to the others.
 */
#include "content/builder/source/Row.h"

#include <algorithm>
#include <numeric>

#include "content/builder/source/Text.h"

namespace builder {
namespace {

// The lines that count, with those that start with "+" joined to the one before.
std::vector<Row> readLines(const std::string& file, std::string_view contents) {
    // Without a dot, rfind() gives npos, which plus one is 0, so the whole file name becomes the
    // kind.
    const std::string kind = file.substr(file.rfind('.') + 1);
    std::vector<Row> lines;
    int number = 0;
    for (const std::string& line : split(contents, '\n')) {
        // Counts skipped lines too, so that places match the file.
        ++number;
        if (line.empty() || line[0] == '#') continue;
        if (line.starts_with("+ ") && !lines.empty()) {
            // The "+" stays in the text, where parseLayers() needs it as a separator. Blank lines
            // and comments in between do not break the join, and the row keeps the place of its
            // first line.
            lines.back().text += " " + line;
        } else {
            lines.push_back({kind, fmt::format("{}:{}", file, number), line, {}});
        }
    }
    return lines;
}

std::string fillColumns(std::string pattern, const std::vector<std::string>& columns, const Row& row) {
    const auto cells = split(row.text, '|');
    if (cells.size() != columns.size()) fail("{}: {} cells for {} columns", row.place, cells.size(), columns.size());
    // Longer names first, so that $zht is not read as $zh.
    std::vector<size_t> order(columns.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, std::greater(), [&](size_t column) { return columns[column].size(); });
    for (size_t column : order) pattern = replaceAll(pattern, "$" + columns[column], cells[column]);
    return pattern;
}

// Four hexadecimal digits give 0 to 65535. The digest depends on the name alone, so the seed is
// the same in every run.
double seedOf(const std::string& name) { return std::stoi(md5(name).substr(0, 4), nullptr, 16); }

}  // namespace

std::vector<Row> readRows(const std::string& file, std::string_view contents) {
    std::vector<Row> rows;
    std::vector<std::string> flags, columns, patterns;
    for (Row& line : readLines(file, contents)) {
        std::string_view rest = line.text;
        const std::string first = takeWord(rest);
        // From here on, plain lines are table rows up to the end of the file, since split() never
        // leaves the columns empty. Patterns of an earlier table are dropped, but flags stay in
        // force.
        if (first == "@columns") {
            columns = split(rest, '|');
            patterns.clear();
        } else if (first == "@each") {
            patterns.emplace_back(rest);
        } else if (first[0] == '@') {
            // Replaces the earlier flags rather than adding to them; a lone "@" clears them.
            flags = words(line.text.substr(1));
        } else if (columns.empty()) {
            line.flags = flags;
            rows.push_back(line);
        } else {
            // The loop variable is a view, so takeWord() shortens only that and the pattern stays
            // whole for the next line. A line gives one row per pattern, and none if there is no
            // @each yet.
            for (std::string_view pattern : patterns) {
                const std::string kind = takeWord(pattern);
                rows.push_back({kind, line.place, fillColumns(std::string(pattern), columns, line), flags});
            }
        }
    }
    return rows;
}

// In "hit_{0..2}.png" the braces around the dots enclose "0" and "2". A name without a range gives
// one instance, with i 0, n 1 and t 0.5.
std::vector<Instance> instances(const std::string& pattern) {
    const size_t dots = pattern.find("..");
    const size_t open = pattern.rfind('{', dots);
    const size_t close = pattern.find('}', dots);
    const bool ranged = dots != pattern.npos && open != pattern.npos && close != pattern.npos;
    const std::string from = ranged ? pattern.substr(open + 1, dots - open - 1) : "0";
    const int first = static_cast<int>(toNumber(from));
    const int last = ranged ? static_cast<int>(toNumber(pattern.substr(dots + 2, close - dots - 2))) : 0;
    if (last < first) fail("the range of {} is empty", pattern);

    std::vector<Instance> result;
    const double count = last - first + 1;
    for (int i = first; i <= last; ++i) {
        // Frames are sampled at their middles: none is blank, and a loop repeats none.
        Scope scope{{{"i", double(i)}, {"n", count}, {"t", (i - first + 0.5) / count}, {"seed", seedOf(pattern)}}};
        std::string name = pattern;
        // The range must go before interpolate(), which would take "0..2" for a variable. The
        // width of the first number sets the padding: {08..10} gives 08, 09, 10.
        if (ranged) name.replace(open, close - open + 1, fmt::format("{:0{}}", i, from.size()));
        result.push_back({interpolate(name, scope), scope});
    }
    return result;
}

std::string Layer::take(const std::string& key, std::string_view fallback) {
    auto entry = named.extract(key);
    return entry ? entry.mapped() : std::string(fallback);
}

// A "+" opens a layer only after a named one, so a leading or doubled "+" is ignored, while a
// trailing one or an empty text fails.
std::vector<Layer> parseLayers(std::string_view text) {
    std::vector<Layer> layers(1);
    for (const std::string& word : words(text)) {
        Layer& layer = layers.back();
        // Whichever of these comes first decides: icon="a b" is a named argument, but "a=b" in
        // quotes and {i==0} are bare.
        const size_t equals = word.find_first_of("=\"{");
        if (word == "+") {
            if (!layer.name.empty()) layers.emplace_back();
        } else if (layer.name.empty()) {
            layer.name = word;
        } else if (equals != word.npos && word[equals] == '=') {
            layer.named[word.substr(0, equals)] = unquote(word.substr(equals + 1));
        } else {
            layer.bare.push_back(unquote(word));
        }
    }
    if (layers.back().name.empty()) fail("a layer is missing");
    return layers;
}

std::vector<Layer> applyStyle(std::string_view style, const Layer& use) {
    std::vector<Layer> layers = parseLayers(style);
    Layer& first = layers.front();
    // Bare arguments of the use follow those of the style, while named ones replace them: "button
    // red icon=check" used with "big icon=cross" has red and big, and the icon cross.
    first.bare.insert(first.bare.end(), use.bare.begin(), use.bare.end());
    for (const auto& [key, value] : use.named) first.named[key] = value;
    return layers;
}

Translations parseTranslations(std::string_view cells) {
    constexpr std::string_view kEscapedBar = "\x01";
    // An escaped bar is hidden behind a control character during the split and put back last.
    // Cells are checked before unquoting, so an empty text can still be given as "".
    const auto parts = split(replaceAll(std::string(cells), "\\|", kEscapedBar), '|');
    if (parts.size() != kLanguages || std::ranges::count(parts, "") > 0) {
        fail("five languages are needed: English | simplified | traditional | German | Russian");
    }
    Translations texts;
    for (size_t language = 0; language < kLanguages; ++language) {
        // Copies the finished text before it, so dittos can follow each other: "A | = | = | B | C"
        // gives A three times. A quoted "=" stands for the sign itself.
        const bool ditto = language > 0 && parts[language] == "=";
        texts[language] = ditto ? texts[language - 1]
                                : replaceAll(replaceAll(unquote(parts[language]), "\\n", "\n"), kEscapedBar, "|");
    }
    return texts;
}

}  // namespace builder
