// The player's ways of naming what he sees.
#include "Classes/foundation/text/YLocalizedStringGetter.h"
#include "engine/widgets/TextInput.h"
#include "tests/support/Player.h"

namespace support {

using namespace engine;

namespace {

bool fits(std::string_view name, std::string_view pattern) {
    const std::size_t star = pattern.find('*');
    if (star == std::string_view::npos) return name == pattern;
    // The length check keeps the parts before and after the star from sharing characters: "ab*ba"
    // needs four, so "aba" does not fit although it starts and ends rightly. The star may stand
    // for nothing, and a second star is taken literally.
    return name.size() + 1 >= pattern.size() && name.starts_with(pattern.substr(0, star)) &&
           name.ends_with(pattern.substr(star + 1));
}

/// An unknown key must not pass for a text that is merely absent.
std::string wordsOf(std::string_view key) {
    std::string words = game::YLocalizedStringGetter::share().getStringByKey(key);
    if (words.empty()) throw Stuck(format("there is no text with the key {}", key));
    return words;
}

bool showsPart(const Node& node, std::string_view part) {
    const std::string* shown = textOf(node);
    return shown && shown->find(part) != std::string::npos;
}

Query labelHolding(std::string_view key) {
    // The words are looked up once, while the query is built, so an unknown key throws at once.
    return {format("a label with text {}", key), [words = wordsOf(key)](Node& node) { return showsPart(node, words); }};
}

}  // namespace

Query Player::picture(std::string_view name) const {
    return {format("picture {}", name), [pattern = std::string(name)](Node& node) {
                const std::string_view shown = pictureOf(node);
                // Without the check for empty, the pattern "*" would also match nodes that show no
                // picture.
                return !shown.empty() && fits(shown, pattern);
            }};
}

Query Player::text(std::string_view key) const {
    // The key is copied because the query may outlive the caller's view. The words are looked up
    // at each comparison, so an unknown key throws only when a node with text is met.
    return {format("text {}", key), [key = std::string(key)](Node& node) {
                const std::string* shown = textOf(node);
                return shown && *shown == wordsOf(key);
            }};
}

Query Player::label(std::string_view literal) const {
    return {format("label \"{}\"", literal), [literal = std::string(literal)](Node& node) {
                const std::string* shown = textOf(node);
                return shown && *shown == literal;
            }};
}

Query Player::labelContaining(std::string_view part) const {
    return {format("a label containing \"{}\"", part),
            [part = std::string(part)](Node& node) { return showsPart(node, part); }};
}

// Pads the id to three digits: "7" becomes "cards-007*.png".
Query Player::card(std::string_view listId) const { return picture(format("cards-{:03}*.png", toInt(listId))); }

Query Player::input() const { return the<TextInput>(); }

Query Player::ofClass(std::string_view name) const {
    // A mangled name holds the class name after its length, and that is much quicker to look for than to demangle.
    return {std::string(name), [name = std::string(name), mangled = format("{}{}", name.size(), name)](Node& node) {
                // For "MainScene" this looks for "9MainScene". That can also occur inside a longer
                // name, such as a template's argument, so the full class name then decides.
                return std::string_view(typeid(node).name()).find(mangled) != std::string_view::npos &&
                       className(typeid(node)) == name;
            }};
}

bool Player::seesText(std::string_view key) const { return sees(labelHolding(key)); }

void Player::untilText(std::string_view key, double limit) { until(labelHolding(key), limit); }

std::string Player::screen() const { return describeScreen(); }

}  // namespace support
