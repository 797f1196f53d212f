// Definitions by name. A name is defined once; a second definition fails and names the first.
#pragma once

#include <map>
#include <string>

#include "content/builder/source/Text.h"

namespace builder {

class Claims {
public:
    void claim(const std::string& name, const std::string& place) {
        const auto [entry, isNew] = places_.emplace(name, place);
        if (!isNew) fail("{} is already defined at {}", name, entry->second);
    }

private:
    std::map<std::string, std::string> places_;
};

template <class Definition>
class Names {
public:
    void define(const std::string& name, const std::string& place, Definition definition) {
        claims_.claim(name, place);
        definitions_.emplace(name, std::move(definition));
    }

    const Definition* find(const std::string& name) const {
        const auto found = definitions_.find(name);
        return found == definitions_.end() ? nullptr : &found->second;
    }

    const std::map<std::string, Definition>& all() const { return definitions_; }

private:
    Claims claims_;
    std::map<std::string, Definition> definitions_;
};

// Named runs of layers, for pictures, sounds and particles alike.
using Styles = Names<std::string>;
constexpr int kDeepestNesting = 24;

}  // namespace builder
