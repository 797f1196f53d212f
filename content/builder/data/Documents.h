// The files that hold data: property lists and JSON texts, which any number of rows may add to.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "content/builder/picture/Colour.h"
#include "content/builder/source/Row.h"

namespace builder {

using Json = nlohmann::json;

std::string propertyList(const Json& value);

class Documents {
public:
    struct Document {
        std::string home;  // "package", "download", "both" or "config"
        std::string place;
        Json value;
    };

    void addText(const Row& row);
    void addName(const Row& row);
    void addEntry(const Row& row);
    void addParticles(const Row& row, const Styles& styles, const Palette& palette);
    // `file` is a JSON file in a lists/ folder.
    void addList(const std::string& file, const std::string& contents);

    const std::map<std::string, Document>& all() const { return documents_; }

private:
    // Puts a value at a path such as "a/b/[3]"; the empty path is the whole document.
    void set(const std::string& file, const std::string& home, const std::string& path, Json value,
             const std::string& place);

    std::map<std::string, Document> documents_;
    Claims claims_;
};

}  // namespace builder
