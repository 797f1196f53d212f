/*
 * Loads an icon package from JSON into a sorted map of SVG bodies and answers lookups from it.
 * When a name is missing, each of its words is searched for, to offer names that do exist.
 */
#include "content/builder/picture/Icons.h"

#include <nlohmann/json.hpp>

#include "content/builder/source/Text.h"

namespace builder {

Icons::Icons(const std::string& file) {
    const auto package = nlohmann::json::parse(readFile(file));
    for (const auto& [name, icon] : package.at("icons").items()) {
        // Without a fill of its own, a path inherits the one set on the element around it.
        bodies_[name] = replaceAll(icon.at("body"), " fill=\"currentColor\"", "");
    }
}

// The reference points into the map, which does not change after construction, so it lasts as long
// as this object.
const std::string& Icons::body(const std::string& name) const {
    if (const auto found = bodies_.find(name); found != bodies_.end()) return found->second;
    constexpr size_t kSuggestionsPerWord = 8;
    std::string suggestions;
    // For "red-sword", up to eight names containing "red" are followed by up to eight containing
    // "sword".
    for (const std::string& word : split(name, '-')) {
        const auto similar = search(word);
        for (size_t i = 0; i < std::min(similar.size(), kSuggestionsPerWord); ++i) suggestions += " " + similar[i];
    }
    fail("unknown icon \"{}\"{}{}", name, suggestions.empty() ? "" : "; there are:", suggestions);
}

std::vector<std::string> Icons::search(const std::string& word) const {
    std::vector<std::string> names;
    for (const auto& [name, body] : bodies_) {
        if (name.find(word) != name.npos) names.push_back(name);
    }
    return names;
}

}  // namespace builder
