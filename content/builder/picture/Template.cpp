/*
 * Compiles a template once into nested closures, which can then run for any number of drawings.
 * parseBlock and parseInstruction call each other and eat from the same view of the source;
 * parameters are collected on the way, and the rest becomes steps. At run time the steps share one
 * scope, so each sees what earlier ones have set, and they append to the target's SVG in source
 * order.
 */
#include "content/builder/picture/Template.h"

#include "content/builder/source/Text.h"

namespace builder {
namespace {

// Comments go, and ids get the prefix of the layer, since one picture may draw a template many times.
std::string prepare(std::string source) {
    // Done before parsing, so an instruction inside a comment disappears with it.
    for (size_t open; (open = source.find("<!--")) != source.npos;) {
        const size_t close = source.find("-->", open);
        if (close == source.npos) fail("a comment is not closed");
        source.erase(open, close + 3 - open);
    }
    // With the layer id l3, an id of "a" ends up as "l3a", and references to it change the same
    // way, so they still meet. A reference returned by an expression at run time, such as a
    // gradient's, gets no prefix.
    for (const std::string reference : {" id=\"", "url(#", "href=\"#"}) {
        source = replaceAll(source, reference, reference + "{id}");
    }
    return source;
}

// The first equals sign splits, so the value may contain more of them: "a=b==c" gives "a" and
// "b==c".
std::pair<std::string, std::string> assignment(std::string_view text) {
    const size_t equals = text.find('=');
    if (equals == text.npos) fail("\"{}\" is not name=value", text);
    return {std::string(trim(text.substr(0, equals))), unquote(trim(text.substr(equals + 1)))};
}

}  // namespace

Template::Template(std::string_view source) {
    const std::string prepared = prepare(std::string(source));
    // A view into prepared, which must therefore live until parsing ends.
    std::string_view rest = prepared;
    std::string closedBy;
    body_ = parseBlock(rest, closedBy);
    if (!closedBy.empty()) fail("<?{}?> closes nothing", closedBy);
}

// Reads to the end or else instruction that closes this block, or to the end of the source. The
// closing instruction is consumed and named in closedBy, which stays empty if the source ran out;
// the caller decides whether that is an error.
Template::Step Template::parseBlock(std::string_view& rest, std::string& closedBy) {
    std::vector<Step> steps;
    closedBy.clear();
    while (!rest.empty() && closedBy.empty()) {
        // Without another instruction find gives npos, which min turns into the whole remainder.
        const size_t open = std::min(rest.find("<?"), rest.size());
        // Text of nothing but white space between instructions is dropped.
        if (!trim(rest.substr(0, open)).empty()) {
            steps.push_back([text = compileText(rest.substr(0, open))](Scope& scope, const Target& target) {
                target.svg += text(scope).text();
            });
        }
        rest.remove_prefix(open);
        if (rest.empty()) break;
        const size_t close = rest.find("?>");
        if (close == rest.npos) fail("an instruction is not closed");
        std::string_view argument = rest.substr(2, close - 2);
        rest.remove_prefix(close + 2);
        const std::string instruction = takeWord(argument);
        if (instruction == "end" || instruction == "else") {
            closedBy = instruction;
        } else if (Step step = parseInstruction(instruction, argument, rest)) {
            steps.push_back(std::move(step));
        }
    }
    return [steps](Scope& scope, const Target& target) {
        for (const Step& step : steps) step(scope, target);
    };
}

Template::Step Template::parseInstruction(const std::string& instruction, std::string_view argument,
                                          std::string_view& rest) {
    if (instruction == "param" || instruction == "colour") {
        for (const std::string& word : words(argument)) {
            const auto [name, fallback] = assignment(word);
            // The order of declaration matters, because bare arguments are matched to parameters
            // by position.
            parameters_.push_back({name, compileText(fallback), instruction == "colour"});
        }
        // A declaration does nothing at run time. The empty step tells parseBlock to add none.
        return nullptr;
    }
    if (instruction == "let") {
        std::vector<std::pair<std::string, Expression>> assignments;
        for (const std::string& part : split(argument, ';')) {
            const auto [name, value] = assignment(part);
            assignments.emplace_back(name, compileExpression(value));
        }
        // Assignments run from left to right, so a later one can use a name set by an earlier one.
        return [assignments](Scope& scope, const Target&) {
            for (const auto& [name, value] : assignments) scope.variables[name] = value(scope);
        };
    }
    if (instruction == "draw") {
        // Expressions in the layer text are filled in from this template's scope first, since the
        // layers drawn do not see its variables.
        return
            [layers = compileText(argument)](Scope& scope, const Target& target) { target.draw(layers(scope).text()); };
    }
    if (instruction != "for" && instruction != "if") fail("unknown instruction <?{}?>", instruction);

    std::string closedBy;
    const Step body = parseBlock(rest, closedBy);
    // Only an if may have an else. After a for, closedBy stays "else" and the check below fails,
    // as it does for a second else, which the second parseBlock leaves there.
    const Step otherwise = instruction == "if" && closedBy == "else" ? parseBlock(rest, closedBy) : nullptr;
    if (closedBy != "end") fail("<?{} {}?> has no <?end?>", instruction, argument);
    if (instruction == "if") {
        return [test = compileExpression(argument), body, otherwise](Scope& scope, const Target& target) {
            // Without an else the other branch is an empty step, and a false test does nothing.
            if (const Step& branch = test(scope).truth() ? body : otherwise) branch(scope, target);
        };
    }
    const std::string counter = takeWord(argument);
    return [counter, count = compileExpression(argument), body](Scope& scope, const Target& target) {
        // Evaluated once, so the body cannot change the number of rounds. A count of 3 runs the
        // body with 0, 1 and 2, and the counter keeps its last value after the loop.
        const double end = count(scope).number();
        for (int index = 0; index < end; ++index) {
            scope.variables[counter] = index;
            body(scope, target);
        }
    };
}

}  // namespace builder
