/*
 * Turns one line of text into an action of the player. runCommand finds the first word in a table
 * and hands the rest of the line to that entry's function, which takes its arguments from the left
 * through Words. Bad input is reported by throwing. Only "tree" returns text, so it is handled
 * apart from the table, and the others give an empty string.
 */
#include "tests/support/drive/Commands.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "engine/core/Text.h"
#include "tests/support/Greetings.h"
#include "tests/support/Player.h"

namespace support {

using namespace engine;

const char* const kCommandHelp =
    R"(Commands, one a line on standard input; each is answered with "ok ..." or "error ...".
Coordinates are design points, y up.
  wait SECONDS
  tap X Y | tap picture NAME | tap text KEY | tap label TEXT
                             of several, the one drawn last; after "first", the top one
  drag X1 Y1 X2 Y2
  type TEXT                  \n is the return key and \b deletes
  back | background | foreground
  until picture NAME | until text KEY | until label TEXT      give up after 60 game seconds
  login ACCOUNT PASSWORD     as the first command: on to the home scene, without the tutorial
  shot FILE.png
  tree                       the visible nodes, as a JSON array)";

namespace {

// Bounds the size of a number on either side of zero.
constexpr double kLargestNumber = 1e6;

/// The words of a command, taken from the left.
class Words {
public:
    // Keeps a view, not a copy, so the line must outlive this object.
    explicit Words(std::string_view line) : rest_(line) {}

    /// Takes the next word only if it is this one.
    bool take(std::string_view expected) {
        // Tries on a copy, so that a different word leaves the line untouched and the next keyword
        // can be tried.
        Words ahead = *this;
        if (ahead.next() != expected) return false;
        *this = ahead;
        return true;
    }

    std::string_view next() {
        // With only spaces left, find_first_not_of gives npos, and min turns that into removing
        // them all; the word is then empty. Just one space after a word is dropped: "tap  text"
        // gives "tap" and leaves " text".
        rest_.remove_prefix(std::min(rest_.find_first_not_of(' '), rest_.size()));
        const std::string_view word = rest_.substr(0, rest_.find(' '));
        rest_.remove_prefix(std::min(word.size() + 1, rest_.size()));
        return word;
    }

    double number() {
        const std::string_view word = next();
        double value = 0;
        const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
        // The whole word must be a number, so "12px" fails while "1e3" is 1000. The comparison is
        // negated so that "nan", for which it is false, is refused as well.
        if (error != std::errc() || end != word.end() || !(std::abs(value) <= kLargestNumber)) {
            throw std::runtime_error(format("expected a number, not \"{}\"", word));
        }
        return value;
    }

    Point point() {
        const double x = number();
        return {x, number()};
    }

    // Takes all that is left, inner spaces included, so names and texts need no quotes.
    std::string rest() {
        if (rest_.empty()) throw std::runtime_error("an argument is missing");
        return std::string(std::exchange(rest_, {}));
    }

    void expectEnd() {
        if (const auto word = next(); !word.empty()) throw std::runtime_error(format("unexpected \"{}\"", word));
    }

private:
    std::string_view rest_;
};

// Gives nothing, and takes nothing, when no keyword follows; spotOf can then read the same words
// as coordinates.
std::optional<Query> named(Player& player, Words& words) {
    if (words.take("picture")) return player.picture(words.rest());
    if (words.take("text")) return player.text(words.rest());
    if (words.take("label")) return player.label(words.rest());
    return std::nullopt;
}

Spot spotOf(Player& player, Words& words) {
    const bool first = words.take("first");
    // Becoming a Spot runs the query at once, so a missing target throws Stuck before any tap.
    // "first" picks the top match in reading order instead of the one drawn last.
    if (const std::optional<Query> query = named(player, words)) return first ? query->nth(0) : *query;
    if (first) throw std::runtime_error("expected \"picture\", \"text\" or \"label\" after \"first\"");
    const Point point = words.point();
    words.expectEnd();
    return point;
}

void wait(Player& player, Words& words) {
    const double seconds = words.number();
    words.expectEnd();
    if (seconds < 0) throw std::runtime_error("cannot wait a negative time");
    player.wait(seconds);
}

void drag(Player& player, Words& words) {
    const Point from = words.point();
    const Point to = words.point();
    // The line is checked to its end before the player moves, so a malformed command does nothing.
    words.expectEnd();
    player.drag(from, to);
}

void until(Player& player, Words& words) {
    if (words.take("picture")) return player.untilPicture(words.rest());
    if (words.take("text")) return player.untilText(words.rest());
    if (words.take("label")) return player.until(player.labelContaining(words.rest()));
    throw std::runtime_error("expected \"picture\", \"text\" or \"label\"");
}

void logIn(Player& player, Words& words) {
    const std::string account(words.next());
    // The account is a single word, but the password is the rest of the line and may hold spaces.
    player.rememberAccount(account, words.rest());
    player.skipTutorial();
    player.logIn();
    closeGreetings(player);
}

// The action is a template argument, so each use is an ordinary function that fits Command::run.
template <void (Player::*action)()>
void plain(Player& player, Words& words) {
    words.expectEnd();
    (player.*action)();
}

struct Command {
    std::string_view name;
    // A bare function pointer: lambdas in the table must capture nothing.
    void (*run)(Player&, Words&);
};

// Names are compared as whole words, so "back" does not catch "background" and the order is free.
// For "type", a backslash and a letter arrive as two characters and are replaced here by the one
// they stand for.
constexpr Command kCommands[] = {
    {"wait", wait},
    {"tap", [](Player& player, Words& words) { player.tap(spotOf(player, words)); }},
    {"drag", drag},
    {"type",
     [](Player& player, Words& words) { player.type(replaceAll(replaceAll(words.rest(), "\\n", "\n"), "\\b", "\b")); }},
    {"back", plain<&Player::back>},
    {"background", plain<&Player::background>},
    {"foreground", plain<&Player::foreground>},
    {"until", until},
    {"login", logIn},
    {"shot", [](Player& player, Words& words) { player.saveScreenshot(words.rest()); }},
};

}  // namespace

std::string runCommand(Player& player, std::string_view line) {
    Words words(line);
    if (words.take("tree")) {
        words.expectEnd();
        return screenTree().dump();
    }
    for (const Command& command : kCommands) {
        if (!words.take(command.name)) continue;
        command.run(player, words);
        return {};
    }
    // Failed takes have left the line as it was, so next still gives the unknown word, or an empty
    // one for a blank line.
    throw std::runtime_error(format("unknown command \"{}\"", words.next()));
}

}  // namespace support
