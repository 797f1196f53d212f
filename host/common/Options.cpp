/*
 * Turns the command line into Options. Each option hands its text to a callback, which checks it,
 * converts it and stores it while the parser runs. A bad value leaves as a std::runtime_error with
 * its own sentence, and the parser's own errors are turned into the same type, so a caller has one
 * kind of failure to handle.
 */
#include "host/common/Options.h"

#include <CLI/CLI.hpp>

#include "engine/core/Text.h"
#include "host/common/Device.h"

namespace host {
namespace {

constexpr int kSmallestSide = 240;
constexpr int kLargestSide = 8192;

engine::Size frameOf(const std::string& text) {
    const std::vector<std::string> sides = engine::split(text, 'x');
    // The pattern ensures that there are two sides and that both fit an int; only then are they
    // read.
    if (engine::matches(text, "[0-9]{3,4}x[0-9]{3,4}")) {
        const int width = engine::toInt(sides[0]);
        const int height = engine::toInt(sides[1]);
        // Height is at most width, so one test at each end bounds both sides. 1136x640 passes,
        // 640x1136 does not, and a square is accepted.
        if (height >= kSmallestSide && width >= height && width <= kLargestSide) return engine::Size(width, height);
    }
    throw std::runtime_error(
        engine::format("--frame takes a landscape size such as 1136x640, with sides from {} to {}, not \"{}\".",
                       kSmallestSide, kLargestSide, text));
}

std::string countryOf(std::string text) {
    if (!engine::matches(text, "[A-Za-z]{2}")) {
        throw std::runtime_error(engine::format("--country takes two letters such as DE, not \"{}\".", text));
    }
    // Only ASCII letters get this far, so no negative char reaches toupper.
    for (char& letter : text) letter = static_cast<char>(std::toupper(letter));
    return text;
}

std::string serverOf(const std::string& text) {
    if (!engine::matches(text, "https?://[^/\\s]+(/\\S*)?")) {
        throw std::runtime_error(engine::format("--server takes an http or https address, not \"{}\".", text));
    }
    // Adds the closing "/" that Options::server promises.
    return text.ends_with('/') ? text : text + '/';
}

}  // namespace

std::optional<Options> parseOptions(const Program& program, int argc, const char* const* argv) {
    Options options;
    CLI::App parser(program.description, program.name);
    // The callbacks hold `options` by reference and run inside parser.parse, so it has to outlive
    // that call.
    const auto add = [&](const char* name, const char* value, const char* help, auto store) {
        parser.add_option_function<std::string>(name, store, help)->type_name(value);
    };
    add("--server", "URL", "Play on the realm at this address instead of starting one",
        [&](const std::string& text) { options.server = serverOf(text); });
    add("--data-dir", "DIR", "Keep settings, downloads and the realm's state here", [&](const std::string& text) {
        // An empty name would look the same as an option that was not given.
        if (text.empty()) throw std::runtime_error("--data-dir takes the name of a folder.");
        options.dataDir = text;
    });
    add("--frame", "WxH", "The screen's size in pixels (default 1136x640)",
        [&](const std::string& text) { options.frame = frameOf(text); });
    add("--country", "CC", "Chooses the language: CN, TW, DE, RU, or any other for English",
        [&](const std::string& text) { options.country = countryOf(text); });
    // For a program that takes no seed the option is never registered, so giving it is a parse
    // error.
    if (program.takesSeed) {
        add("--seed", "N", "Makes every roll repeatable", [&](const std::string& text) {
            // Eighteen digits stay below the largest signed 64-bit number, which has nineteen.
            if (!engine::matches(text, "[0-9]{1,18}")) {
                throw std::runtime_error(engine::format("--seed takes a whole number, not \"{}\".", text));
            }
            options.seed = engine::toInt64(text);
        });
    }
    parser.add_flag("--verbose", options.verbose, "Write the game's log to standard error");
    parser.set_version_flag("--version", engine::format("{} {}", program.name, kAppVersion));
    parser.footer(program.footer);

    try {
        parser.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // --help and --version arrive as exceptions too. Success derives from ParseError, so its
        // handler must come first or they would be reported as errors.
        parser.exit(request);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(engine::format("{} (see --help).", error.what()));
    }
    return options;
}

}  // namespace host
