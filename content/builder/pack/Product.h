// One file to make. Equal fingerprints promise equal bytes.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace builder {

struct Product {
    std::string fingerprint;
    std::function<std::string()> make;
    std::string place;
};

// By path below the output folder.
using Products = std::map<std::string, Product>;

inline const std::string kPackage = "package/";
inline const std::string kLongFolder = "download/NewResourceNext/";
inline const std::string kNarrowFolder = "download/ResourceNarrowNext/";
inline const std::string kConfigFolder = "download/configdata/";

}  // namespace builder
