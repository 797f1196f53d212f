#include "content/builder/data/Documents.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace builder {
namespace {

const Translations kInterfaceFiles = {"English.plist", "Chinas.plist", "Chinas_tiwan.plist", "German_De.plist",
                                      "Russian.plist"};
const Translations kNameSuffixes = {"zhe", "zh", "zht", "De", "Ru"};
const Translations kLanguageKeys = {"English", "Hans", "Hant", "German", "Russian"};
constexpr std::string_view kConfiguration = "GameConfig.txt";
constexpr std::string_view kTranslationMark = "@ ";

const std::vector<std::string> kParticleNumbers = {"duration",   "count",     "life",     "x",        "y",
                                                   "angle",      "speed",     "gravityX", "gravityY", "radial",
                                                   "tangential", "startSize", "endSize",  "spin"};

std::string escape(const std::string& text) {
    return replaceAll(replaceAll(replaceAll(text, "&", "&amp;"), "<", "&lt;"), ">", "&gt;");
}

void writeValue(std::string& xml, const Json& value) {
    if (value.is_object()) {
        xml += "<dict>\n";
        for (const auto& [key, member] : value.items()) {
            xml += "<key>" + escape(key) + "</key>";
            writeValue(xml, member);
        }
        xml += "</dict>\n";
    } else if (value.is_array()) {
        xml += "<array>\n";
        for (const Json& element : value) writeValue(xml, element);
        xml += "</array>\n";
    } else if (value.is_boolean()) {
        xml += "<" + value.dump() + "/>\n";
    } else if (value.is_number()) {
        xml += fmt::format("<{0}>{1}</{0}>\n", value.is_number_integer() ? "integer" : "real", value.dump());
    } else {
        xml += "<string>" + (value.is_null() ? "" : escape(value.get<std::string>())) + "</string>\n";
    }
}

std::string homeOf(const Row& row, const std::string& fallback) { return row.flags.empty() ? fallback : row.flags[0]; }

// Splits "key | five languages".
std::pair<std::string, Translations> keyAndTexts(std::string_view text) {
    const size_t bar = std::min(text.find('|'), text.size());
    return {std::string(trim(text.substr(0, bar))), parseTranslations(text.substr(std::min(bar + 1, text.size())))};
}

// Replaces each "@ five | languages" text in a value by what `choose` makes of it.
Json translate(Json value, const std::function<Json(const Translations&)>& choose) {
    if (value.is_structured()) {
        for (Json& member : value) member = translate(std::move(member), choose);
    } else if (value.is_string() && value.get<std::string>().starts_with(kTranslationMark)) {
        return choose(parseTranslations(value.get<std::string>().substr(kTranslationMark.size())));
    }
    return value;
}

Json byLanguage(const Translations& keys, const Translations& texts) {
    Json dictionary;
    for (size_t language = 0; language < kLanguages; ++language) dictionary[keys[language]] = texts[language];
    return dictionary;
}

Json particleValue(const std::string& key, const std::string& text, const Palette& palette) {
    const std::string base = replaceAll(key, "Variance", "");
    if (key == "texture") return text;
    if (key == "additive") return text == "true" || text == "1";
    if (base == "startColour" || base == "endColour") {
        const Colour c = palette.parse(text);
        return fmt::format("{:.0f},{:.0f},{:.0f},{:.0f}", 255 * c.red, 255 * c.green, 255 * c.blue, 255 * c.alpha);
    }
    if (std::ranges::count(kParticleNumbers, base) == 0) fail("particles have no \"{}\"", key);
    return toNumber(text);
}

}  // namespace

std::string propertyList(const Json& value) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n";
    writeValue(xml, value);
    return xml + "</plist>\n";
}

void Documents::set(const std::string& file, const std::string& home, const std::string& path, Json value,
                    const std::string& place) {
    claims_.claim(path.empty() ? file : path + " of " + file, place);
    Document& document = documents_.try_emplace(file, Document{home, place, {}}).first->second;
    Json* slot = &document.value;
    for (const std::string& step : path.empty() ? std::vector<std::string>() : split(path, '/')) {
        const bool isIndex = step.starts_with('[') && step.ends_with(']');
        slot = isIndex ? &(*slot)[static_cast<size_t>(toNumber(step.substr(1, step.size() - 2)))] : &(*slot)[step];
    }
    if (!slot->is_null()) fail("{} is already defined at {}", file, document.place);
    *slot = std::move(value);
}

void Documents::addText(const Row& row) {
    const auto [key, texts] = keyAndTexts(row.text);
    for (size_t language = 0; language < kLanguages; ++language) {
        set(kInterfaceFiles[language], "package", key, texts[language], row.place);
    }
}

void Documents::addName(const Row& row) {
    std::string_view rest = row.text;
    const std::string prefix = takeWord(rest);
    const auto [path, texts] = keyAndTexts(rest);
    for (size_t language = 0; language < kLanguages; ++language) {
        set(prefix + kNameSuffixes[language] + ".plist", "download", path, texts[language], row.place);
    }
}

void Documents::addEntry(const Row& row) {
    std::string_view rest = row.text;
    const std::string file = takeWord(rest);
    const std::string home = file == kConfiguration ? "config" : homeOf(row, "package");
    const std::string pattern = takeWord(rest);
    for (const auto& [path, scope] : instances(pattern)) {
        if (rest.starts_with('|')) {
            set(file, home, path, byLanguage(kLanguageKeys, parseTranslations(rest.substr(1))), row.place);
            continue;
        }
        const Layer values = parseLayers("values " + interpolate(rest, scope)).front();
        for (const std::string& value : values.bare) set(file, home, path, value, row.place);
        for (const auto& [key, value] : values.named) set(file, home, path + "/" + key, value, row.place);
    }
}

void Documents::addParticles(const Row& row, const Styles& styles, const Palette& palette) {
    std::string_view rest = row.text;
    const std::string file = takeWord(rest);
    Layer layer = parseLayers(rest).front();
    for (int depth = 0; layer.name != "emitter"; ++depth) {
        const std::string* style = styles.find(layer.name);
        if (!style || depth > kDeepestNesting) fail("\"{}\" is not a style of particles", layer.name);
        layer = applyStyle(*style, layer).front();
    }
    // One bare colour stands for that colour fading away.
    for (const std::string& colour : layer.bare) {
        layer.named["startColour"] = colour;
        layer.named["endColour"] = colour + ":0";
    }
    Json list = Json::object();
    for (const auto& [key, text] : layer.named) list[key] = particleValue(key, text, palette);
    set(file, homeOf(row, "package"), "", list, row.place);
}

void Documents::addList(const std::string& file, const std::string& contents) {
    Json list = Json::parse(contents, nullptr, true, true);
    const auto take = [&](const char* key, const Json& fallback) {
        if (!list.is_object() || !list.contains(key)) return fallback;
        Json value = list[key];
        list.erase(key);
        return value;
    };
    const std::string home = take("@in", "package");
    const Json files = take("@files", nullptr);
    const Translations keys = take("@keys", kLanguageKeys);
    const Json root = take("@root", nullptr);
    if (!root.is_null()) list = root;

    if (files.is_null()) {
        const Json value = translate(list, [&](const Translations& texts) { return byLanguage(keys, texts); });
        return set(std::filesystem::path(file).stem().string() + ".plist", home, "", value, file);
    }
    for (size_t language = 0; language < kLanguages; ++language) {
        set(files.at(language), home, "", translate(list, [&](const Translations& texts) { return texts[language]; }),
            file);
    }
}

}  // namespace builder
