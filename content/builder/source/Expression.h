// The calculations between {braces} in rows and templates.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace builder {

// A number or a text; a text that spells a number counts as that number.
class Value {
public:
    Value(double number = 0) : number_(number) {}
    Value(std::string text);

    bool isNumber() const { return isNumber_; }
    double number() const;
    std::string text() const;
    bool truth() const { return isNumber_ ? number_ != 0 : !text_.empty() && text_ != "none"; }

private:
    double number_ = 0;
    std::string text_;
    bool isNumber_ = true;
};

using Arguments = std::vector<Value>;
using Functions = std::map<std::string, std::function<Value(const Arguments&)>, std::less<>>;

// The variables that an expression sees, and the functions it has beyond the arithmetic ones.
struct Scope {
    std::map<std::string, Value, std::less<>> variables;
    const Functions* functions = nullptr;
};

using Expression = std::function<Value(const Scope&)>;

Expression compileExpression(std::string_view source);
// A text in which each {expression} is replaced by its value.
Expression compileText(std::string_view source);
std::string interpolate(std::string_view source, const Scope& scope);

}  // namespace builder
