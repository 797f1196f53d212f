// The vector icons of the icon package, each a path in a box of 512 by 512.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace builder {

class Icons {
public:
    explicit Icons(const std::string& file);

    // SVG elements that take the fill of their parent. An unknown name fails with suggestions.
    const std::string& body(const std::string& name) const;
    std::vector<std::string> search(const std::string& word) const;

private:
    std::map<std::string, std::string> bodies_;
};

}  // namespace builder
