// Colours as the sources spell them, and the palette that names them.
#pragma once

#include <string>

#include "content/builder/source/Names.h"

namespace builder {

struct Colour {
    double red = 0, green = 0, blue = 0, alpha = 1;  // 0 to 1

    Colour mixedWith(const Colour& other, double share) const;
    std::string text() const;
};

class Palette {
public:
    void define(const std::string& name, const std::string& place, const std::string& colour);
    // Takes a name, "none", #rgb, #rrggbb, #rrggbbaa or r,g,b in bytes; ":0.5" after any of them halves its opacity.
    Colour parse(const std::string& text) const;

private:
    Names<Colour> colours_;
};

}  // namespace builder
