// Turns the layers of one row into an SVG document.
#pragma once

#include <map>
#include <string>

#include "content/builder/picture/Colour.h"
#include "content/builder/picture/Icons.h"
#include "content/builder/picture/Template.h"
#include "content/builder/source/Row.h"

namespace builder {

// Everything that the sources give to draw with.
struct Studio {
    // Held by reference, unlike the other members, so the icons must outlive the studio.
    const Icons& icons;
    Palette palette;
    Names<Template> templates;
    Styles styles;
};

struct Size {
    double width = 0, height = 0;

    bool operator==(const Size&) const = default;
};

class Drawing {
public:
    Drawing(const Studio& studio, std::string_view layers, Size size, Scope scope);
    // The functions capture this object and scopes point to functions_, so a copy would go on
    // using the original.
    Drawing(const Drawing&) = delete;

    std::string svg() const;

private:
    void addFunctions();
    Colour colour(const Value& value) const { return studio_.palette.parse(value.text()); }
    Value gradient(std::string_view element, std::string_view geometry, const Arguments& colours);

    void drawLayers(const std::vector<Layer>& layers, const Scope& parent);
    void drawLayer(Layer layer, const Scope& parent);
    void drawContents(Layer layer, Scope scope);

    // Must stay alive while the constructor draws, since every style, template, icon and colour is
    // looked up through it.
    const Studio& studio_;
    Size size_;
    Functions functions_;
    // From the text of a definition, without its id, to the number in that id.
    std::map<std::string, size_t> gradients_;
    std::string definitions_;
    std::string body_;
    // Counts the templates run, not the styles, and does not go down again.
    int layers_ = 0;
    int depth_ = 0;
};

}  // namespace builder
