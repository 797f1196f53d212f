/*
 * Turns layer text into SVG elements by recursion, all within the constructor. It registers the
 * functions that expressions may call, then places each layer and either expands it as a style
 * into more layers or runs it as a template, which can ask for further layers itself. Elements
 * collect in body_ and gradients in definitions_ along the way; svg() just wraps both in a
 * document.
 */
#include "content/builder/picture/Drawing.h"

#include <algorithm>

namespace builder {
namespace {

// White comes out as 0.72, 0.72, 0.74, so the result is darker than the source and slightly blue.
// Alpha is kept.
constexpr std::string_view kGreyFilter =
    R"(<filter id="grey" color-interpolation-filters="sRGB">)"
    R"(<feColorMatrix values=".22 .42 .08 0 0 .22 .42 .08 0 0 .22 .42 .1 0 0 0 0 0 1 0"/></filter>)";

// Without a separator the one part is both front and back, so "2" gives the pair 2 and 2.
std::pair<std::string, std::string> halves(const std::string& text, char separator) {
    const auto parts = split(text, separator);
    if (parts.size() > 2) fail("\"{}\" is not a pair", text);
    return {parts.front(), parts.back()};
}

// A place is a fraction of the parent, or pixels when it ends in "px".
Size offset(const std::string& text, Size parent) {
    // In a parent of 200 by 100, "0.25,10px" gives 50 and 10.
    const auto length = [](std::string_view part, double whole) {
        return part.ends_with("px") ? toNumber(part.substr(0, part.size() - 2)) : toNumber(part) * whole;
    };
    const auto [x, y] = halves(text, ',');
    return {length(x, parent.width), length(y, parent.height)};
}

// A size is pixels, or a fraction of the parent up to 1. One number gives a square, measured on the shorter side.
Size extent(const std::string& text, Size parent) {
    // In a parent of 200 by 100, "0.5" gives 50 by 50, but "0.5x0.5" gives 100 by 50. Exactly 1
    // means the whole side, not one pixel.
    const auto length = [](double number, double whole) { return number <= 1 ? number * whole : number; };
    if (text.find('x') == text.npos) parent.width = parent.height = std::min(parent.width, parent.height);
    const auto [width, height] = halves(text, 'x');
    return {length(toNumber(width), parent.width), length(toNumber(height), parent.height)};
}

}  // namespace

// The given scope must hold t, i, n and seed, since drawLayer takes them from the parent when a
// layer does not set them. w and h are added here.
Drawing::Drawing(const Studio& studio, std::string_view layers, Size size, Scope scope) : studio_(studio), size_(size) {
    addFunctions();
    scope.functions = &functions_;
    scope.variables["w"] = size.width;
    scope.variables["h"] = size.height;
    drawLayers(parseLayers(interpolate(layers, scope)), scope);
}

std::string Drawing::svg() const {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}" preserveAspectRatio="none">)"
                       "<defs>{}{}</defs>{}</svg>",
                       size_.width, size_.height, kGreyFilter, definitions_, body_);
}

void Drawing::addFunctions() {
    using A = const Arguments&;
    // Level 1 is white and 0 is black. The target has the alpha of the start, so mixing leaves the
    // opacity as it was.
    const auto towards = [this](const Value& from, double level, double share) {
        const Colour start = colour(from);
        return start.mixedWith({level, level, level, start.alpha}, share).text();
    };
    const auto down = [this](A colours) { return gradient("linearGradient", R"(x2="0" y2="1")", colours); };
    // The table outlives this call, so the entries that use towards and down hold copies of them.
    functions_ = {
        {"icon", [this](A a) { return studio_.icons.body(a.at(0).text()); }},
        {"colour", [this](A a) { return colour(a.at(0)).text(); }},
        {"mix", [this](A a) { return colour(a.at(0)).mixedWith(colour(a.at(1)), a.at(2).number()).text(); }},
        {"light", [=](A a) { return towards(a.at(0), 1, a.at(1).number()); }},
        {"dark", [=](A a) { return towards(a.at(0), 0, a.at(1).number()); }},
        {"fade", [this](A a) { return colour(a.at(0).text() + ":" + a.at(1).text()).text(); }},
        {"brightness",
         [this](A a) {
             const Colour c = colour(a.at(0));
             return 0.3 * c.red + 0.59 * c.green + 0.11 * c.blue;
         }},
        {"down", down},
        {"across", [this](A a) { return gradient("linearGradient", "", a); }},
        {"radial", [this](A a) { return gradient("radialGradient", "", a); }},
        {"metal",
         [=](A a) {
             // Three stops: 62% of the way to white at the top, the colour itself in the middle,
             // 45% of the way to black at the bottom.
             return down({towards(a.at(0), 1, 0.62), a[0], towards(a[0], 0, 0.45)});
         }},
    };
}

// Returns a reference such as url(#g0) to use as a fill, and writes the definition the first time
// it is asked for. The tail holds geometry, stops and the closing tag with the element's name, so
// it is enough to tell two gradients apart.
Value Drawing::gradient(std::string_view element, std::string_view geometry, const Arguments& colours) {
    std::string stops;
    for (size_t i = 0; i < colours.size(); ++i) {
        // Three colours land at 0, 0.5 and 1. The lower bound of 1 keeps a single colour from
        // dividing zero by zero.
        const double position = static_cast<double>(i) / static_cast<double>(std::max<size_t>(1, colours.size() - 1));
        stops += fmt::format(R"(<stop offset="{:.3f}" stop-color="{}"/>)", position, colour(colours[i]).text());
    }
    const std::string tail = fmt::format("{}>{}</{}>", geometry, stops, element);
    // The size is read before the insertion, so new gradients are numbered 0, 1, 2, and a known
    // tail keeps its number.
    const auto [entry, isNew] = gradients_.emplace(tail, gradients_.size());
    if (isNew) definitions_ += fmt::format(R"(<{} id="g{}" {})", element, entry->second, tail);
    return fmt::format("url(#g{})", entry->second);
}

// depth_ counts the calls now open, including those made through styles and templates, so a style
// that uses itself ends in an error and not in a stack overflow.
void Drawing::drawLayers(const std::vector<Layer>& layers, const Scope& parent) {
    if (++depth_ > kDeepestNesting) fail("\"{}\" draws itself", layers.front().name);
    for (const Layer& layer : layers) drawLayer(layer, parent);
    --depth_;
}

// Takes the arguments that place a layer, which every template and style has, and draws the rest in that place.
void Drawing::drawLayer(Layer layer, const Scope& parent) {
    // A layer starts from a fresh scope. Of the parent's variables it inherits these four; w and h
    // are replaced by its own size below, and anything else has to come in as an argument.
    Scope scope{{}, &functions_};
    for (const std::string name : {"t", "i", "n", "seed"}) {
        scope.variables[name] = layer.named.contains(name) ? Value(layer.take(name)) : parent.variables.at(name);
    }
    if (layer.named.contains("during")) {
        // Gives the layer its own clock: with during=0.2,0.6 a t of 0.4 becomes 0.5. Outside the
        // span the layer is left out.
        const Size span = offset(layer.take("during"), {1, 1});
        const double t = (scope.variables["t"].number() - span.width) / (span.height - span.width);
        if (t < 0 || t > 1) return;
        scope.variables["t"] = t;
    }
    // Sizes, places and steps are measured against the parent, while the anchor below is measured
    // against the layer's own size.
    const Size whole{parent.variables.at("w").number(), parent.variables.at("h").number()};
    const Size size = extent(layer.take("size", "1x1"), whole);
    const Size at = offset(layer.take("at", "0.5,0.5"), whole);
    const Size anchor = offset(layer.take("anchor", "0.5,0.5"), size);
    const Size step = offset(layer.take("step", "0,0"), whole);
    const Size scale = offset(layer.take("scale", "1"), {1, 1});
    const double repeat = toNumber(layer.take("repeat", "1"));
    const double rotation = toNumber(layer.take("rotate", "0"));
    const double opacity = toNumber(layer.take("opacity", "1"));
    const bool grey = Value(layer.take("grey", "0")).truth();
    scope.variables["w"] = size.width;
    scope.variables["h"] = size.height;

    // repeat=2.5 draws three copies, 0 to 2. A zero in either scale would leave nothing to see, so
    // no copy is made.
    for (double copy = 0; copy < repeat && scale.width * scale.height != 0; ++copy) {
        // Sources measure height upwards from the bottom and SVG downwards from the top, hence the
        // subtractions. The transform applies from right to left: the anchor moves to the origin,
        // the layer is scaled and rotated about it, then put in place. A 40 by 20 layer centred in
        // 100 by 100 is shifted by -20, -10 and then by 50, 50.
        body_ += fmt::format(
            R"x(<g transform="translate({:.2f} {:.2f}) rotate({}) scale({} {}) translate({:.2f} {:.2f})" opacity="{}"{}>)x",
            at.width + copy * step.width, whole.height - at.height - copy * step.height, rotation, scale.width,
            scale.height, -anchor.width, anchor.height - size.height, opacity, grey ? " filter=\"url(#grey)\"" : "");
        drawContents(layer, scope);
        body_ += "</g>";
    }
}

// Both arguments are copies, because take() uses up the layer's arguments and each repeat needs
// them whole. Styles are looked up first, so a style hides a template of the same name.
void Drawing::drawContents(Layer layer, Scope scope) {
    if (const std::string* style = studio_.styles.find(layer.name)) {
        return drawLayers(applyStyle(interpolate(*style, scope), layer), scope);
    }
    const Template* form = studio_.templates.find(layer.name);
    if (!form) fail("unknown template or style \"{}\"", layer.name);
    const auto& parameters = form->parameters();
    if (layer.bare.size() > parameters.size()) fail("{} has no use for \"{}\"", layer.name, layer.bare.back());

    // A new number for each run of a template, so that the ids inside two copies of it do not
    // clash in the one document.
    scope.variables["id"] = fmt::format("l{}", layers_++);
    scope.variables["s"] = std::min(scope.variables["w"].number(), scope.variables["h"].number());
    std::string known;
    for (size_t index = 0; index < parameters.size(); ++index) {
        const Template::Parameter& parameter = parameters[index];
        // A named argument wins over a bare one in the same position, and the default comes last.
        // The default is evaluated in the scope filled so far, so it can use w, h, s and the
        // parameters declared before it.
        const Value value = layer.named.contains(parameter.name) ? Value(layer.take(parameter.name))
                            : index < layer.bare.size()          ? Value(layer.bare[index])
                                                                 : parameter.fallback(scope);
        // Palette names mean nothing to SVG, so colours become hex here. "none" stays a word,
        // which SVG reads as no paint.
        const bool resolve = parameter.isColour && value.text() != "none";
        scope.variables[parameter.name] = resolve ? Value(colour(value).text()) : value;
        known += " " + parameter.name;
    }
    // What has not been taken by now belongs to no parameter, which catches misspelt names.
    if (!layer.named.empty()) fail("{} has no \"{}\"; it has:{}", layer.name, layer.named.begin()->first, known);
    // Layers drawn by the template are appended at the point the template has reached, so they lie
    // over what it wrote before and under what follows. They see the scope as it is then,
    // including a changed t.
    form->run(scope, {body_, [&](const std::string& layers) { drawLayers(parseLayers(layers), scope); }});
}

}  // namespace builder
