// An SVG file with parameters, {expressions} and the instructions <?let?>, <?if?>, <?for?> and <?draw?>.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/builder/source/Expression.h"

namespace builder {

class Template {
public:
    struct Parameter {
        std::string name;
        Expression fallback;
        bool isColour = false;
    };

    // Where a running template puts its SVG, and how it draws other templates.
    struct Target {
        std::string& svg;
        std::function<void(const std::string& layers)> draw;
    };
    using Step = std::function<void(Scope&, const Target&)>;

    explicit Template(std::string_view source);

    const std::vector<Parameter>& parameters() const { return parameters_; }
    void run(Scope& scope, const Target& target) const { body_(scope, target); }

private:
    Step parseBlock(std::string_view& rest, std::string& closedBy);
    Step parseInstruction(const std::string& instruction, std::string_view argument, std::string_view& rest);

    std::vector<Parameter> parameters_;
    Step body_;
};

}  // namespace builder
