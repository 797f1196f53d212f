/*
 * Compiles the source of an expression into a nested std::function that can be run again and again
 * with different scopes. Parser reads the source once, from left to right, and combines small
 * closures; syntax errors show up then, while unknown names and texts that are no numbers show up
 * when the closure runs. compileText() does this for the braces within a longer text. The closures
 * own copies of their names and constants, so the source need not outlive the compilation.
 */
#include "content/builder/source/Expression.h"

#include <cctype>
#include <cmath>

#include "content/builder/source/Arithmetic.h"
#include "content/builder/source/Text.h"

namespace builder {

// Parses the member, since the parameter has been moved from. The spelling is kept beside the
// number: "007" calculates as 7 but still prints as 007.
Value::Value(std::string text) : text_(std::move(text)) {
    const auto number = parseNumber(text_);
    isNumber_ = number.has_value();
    number_ = number.value_or(0);
}

// For a text that is no number, toNumber() fails with a message that quotes it.
double Value::number() const { return isNumber_ ? number_ : toNumber(text_); }

// A number with an empty text_ was made from a double, since an empty text does not parse as a
// number; only such a value needs formatting.
std::string Value::text() const { return isNumber_ && text_.empty() ? formatNumber(number_) : text_; }

namespace {

struct Operator {
    std::string_view sign;
    int precedence;
    Value (*apply)(const Value&, const Value&);
};

using V = const Value&;
// A higher precedence binds tighter. The first sign that matches wins, so "<=" must stand before
// "<", or "a <= b" would be read as "<" followed by a stray "=". Equality compares texts: a
// variable holding "007" is not equal to 7. "||" returns one of its operands rather than 0 or 1,
// so it can supply a default.
constexpr Operator kOperators[] = {
    {"||", 1, [](V a, V b) { return a.truth() ? a : b; }},
    {"&&", 2, [](V a, V b) { return Value(a.truth() && b.truth()); }},
    {"==", 3, [](V a, V b) { return Value(a.text() == b.text()); }},
    {"!=", 3, [](V a, V b) { return Value(a.text() != b.text()); }},
    {"<=", 3, [](V a, V b) { return Value(a.number() <= b.number()); }},
    {">=", 3, [](V a, V b) { return Value(a.number() >= b.number()); }},
    {"<", 3, [](V a, V b) { return Value(a.number() < b.number()); }},
    {">", 3, [](V a, V b) { return Value(a.number() > b.number()); }},
    {"+", 4, [](V a, V b) { return Value(a.number() + b.number()); }},
    {"-", 4, [](V a, V b) { return Value(a.number() - b.number()); }},
    {"*", 5, [](V a, V b) { return Value(a.number() * b.number()); }},
    {"/", 5, [](V a, V b) { return Value(a.number() / b.number()); }},
    {"%", 5, [](V a, V b) { return Value(std::fmod(a.number(), b.number())); }},
};

Expression constant(Value value) {
    return [value](const Scope&) { return value; };
}

// The name is looked up at each run, not at compilation, so one expression serves many scopes.
Expression variable(std::string name) {
    return [name](const Scope& scope) {
        const auto found = scope.variables.find(name);
        if (found == scope.variables.end()) fail("unknown variable \"{}\"", name);
        return found->second;
    };
}

Expression call(std::string name, std::vector<Expression> parameters) {
    return [name, parameters](const Scope& scope) {
        Arguments arguments;
        for (const Expression& parameter : parameters) arguments.push_back(parameter(scope));
        // The scope's own functions come first, so they win over an arithmetic one of the same
        // name.
        for (const Functions* functions : {scope.functions, &arithmetic()}) {
            if (!functions) continue;
            const auto found = functions->find(name);
            if (found == functions->end()) continue;
            // Only the function itself runs inside the try; the parameters were evaluated before
            // it.
            try {
                return found->second(arguments);
            } catch (const std::out_of_range&) {
                fail("{}() lacks an argument", name);
            }
        }
        fail("unknown function \"{}\"", name);
    };
}

// A recursive descent: choice() calls binary(), which calls operand(), which goes back to choice()
// for brackets and parameters. They all consume rest_ from the front, while source_ stays whole
// for the error message.
class Parser {
public:
    explicit Parser(std::string_view source) : source_(source), rest_(source) {}

    Expression whole() {
        Expression result = choice();
        // Without this check "1 2" would compile as 1 and the rest would be lost.
        if (!trim(rest_).empty()) reject();
        return result;
    }

private:
    [[noreturn]] void reject() const { fail("cannot read the expression \"{}\"", source_); }

    // Drops leading blanks even when the sign does not follow. operand() relies on this before it
    // reads a word.
    bool accept(std::string_view sign) {
        rest_ = trim(rest_);
        if (!rest_.starts_with(sign)) return false;
        rest_.remove_prefix(sign.size());
        return true;
    }

    void expect(std::string_view sign) {
        if (!accept(sign)) reject();
    }

    // Does not skip blanks, so a quoted text keeps those after its opening quote. The cast to
    // unsigned char is needed because std::isalnum() is undefined for negative values.
    template <class Predicate>
    std::string takeWhile(Predicate belongs) {
        size_t length = 0;
        while (length < rest_.size() && belongs(static_cast<unsigned char>(rest_[length]))) ++length;
        std::string taken(rest_.substr(0, length));
        rest_.remove_prefix(length);
        return taken;
    }

    Expression choice() {
        Expression test = binary(1);
        if (!accept("?")) return test;
        Expression yes = choice();
        expect(":");
        // The captured choice() parses the last branch here, after the colon. As it takes a whole
        // choice, "a ? b : c ? d : e" groups to the right. Only the branch that is chosen gets
        // evaluated.
        return [test, yes, no = choice()](const Scope& scope) { return test(scope).truth() ? yes(scope) : no(scope); };
    }

    const Operator* acceptOperator(int precedence) {
        for (const Operator& candidate : kOperators) {
            // Precedence is tested first, because accept() would consume a sign that belongs to an
            // outer binary().
            if (candidate.precedence >= precedence && accept(candidate.sign)) return &candidate;
        }
        return nullptr;
    }

    Expression binary(int precedence) {
        Expression left = operand();
        while (const Operator* found = acceptOperator(precedence)) {
            // Parsing the right side one level higher groups equal operators to the left: in 10 -
            // 4 - 3 it takes only the 4, and the loop then subtracts 3 from 6. Both sides are
            // evaluated, for "&&" and "||" too.
            left = [found, left, right = binary(found->precedence + 1)](const Scope& scope) {
                const Value first = left(scope);
                return found->apply(first, right(scope));
            };
        }
        return left;
    }

    Expression operand() {
        // Takes an operand, not a whole calculation, so -2 + 3 is 1.
        if (accept("-")) return [inner = operand()](const Scope& scope) { return Value(-inner(scope).number()); };
        if (accept("!")) return [inner = operand()](const Scope& scope) { return Value(!inner(scope).truth()); };
        if (accept("(")) {
            Expression inner = choice();
            expect(")");
            return inner;
        }
        if (accept("'")) {
            std::string text = takeWhile([](int letter) { return letter != '\''; });
            expect("'");
            return constant(text);
        }
        const std::string word = takeWhile([](int c) { return std::isalnum(c) || c == '_' || c == '.'; });
        if (word.empty()) reject();
        if (const auto number = parseNumber(word)) return constant(*number);
        if (!accept("(")) return variable(word);
        std::vector<Expression> parameters;
        // Reads a parameter before looking for the bracket, so a call needs at least one: "rand()"
        // is rejected.
        do parameters.push_back(choice());
        while (accept(","));
        expect(")");
        return call(word, parameters);
    }

    std::string_view source_;
    std::string_view rest_;
};

}  // namespace

Expression compileExpression(std::string_view source) { return Parser(source).whole(); }

Expression compileText(std::string_view source) {
    std::vector<std::pair<std::string, Expression>> pieces;
    for (size_t open; (open = source.find('{')) != source.npos;) {
        const size_t close = source.find('}', open);
        if (close == source.npos) fail("a brace is not closed in \"{}\"", source);
        // Stores the literal before the brace with the expression inside it: "a{1+1}b" gives the
        // piece "a" with 1+1, and the tail "b". The first closing brace ends the expression, even
        // within quotes.
        pieces.emplace_back(source.substr(0, open), compileExpression(source.substr(open + 1, close - open - 1)));
        source.remove_prefix(close + 1);
    }
    return [pieces, tail = std::string(source)](const Scope& scope) {
        std::string text;
        for (const auto& [literal, expression] : pieces) text += literal + expression(scope).text();
        // The joined text becomes a Value again, so "{1}{2}" counts as the number 12.
        return Value(text + tail);
    };
}

std::string interpolate(std::string_view source, const Scope& scope) { return compileText(source)(scope).text(); }

}  // namespace builder
