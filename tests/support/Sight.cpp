/*
 * Works out which nodes of the running scene show, and puts them into words or JSON. nodesInSight
 * walks the tree from the scene down, narrowing the area at each clipping node and listing nodes
 * in drawing order. describeScreen and screenTree both build on that list. shownPart answers for a
 * single node by climbing its parents instead, and looks only at clipping, not at visibility or
 * opacity.
 */
#include "tests/support/Sight.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/Text.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/TextInput.h"

namespace support {

using namespace engine;

namespace {

// An area that is already empty stays empty, so calls can be chained. A node of no width or height
// may still count when it lies inside. One that merely meets the edge does not: for an area from 0
// to 100 and a node from 100 to 150, the shared width is 0 but the node's is 50.
std::optional<Rect> overlap(const std::optional<Rect>& area, const Rect& rect) {
    if (!area || !area->intersects(rect)) return {};
    const Point low(std::max(area->left(), rect.left()), std::max(area->bottom(), rect.bottom()));
    const Point high(std::min(area->right(), rect.right()), std::min(area->top(), rect.top()));
    const Rect shared(low, {high.x - low.x, high.y - low.y});
    const bool onlyTouches = (shared.width() == 0 && rect.width() > 0) || (shared.height() == 0 && rect.height() > 0);
    if (onlyTouches) return {};
    return shared;
}

// An invisible node hides its whole subtree, but one that is transparent or outside the area is
// only left out itself, since its children may still show. Only a clipping node with nothing
// showing ends the walk below it.
void collect(Node& node, const Transform& parentToWorld, const Rect& area, std::vector<Node*>& found) {
    if (!node.isVisible()) return;
    const Transform toWorld = node.toParentTransform().then(parentToWorld);
    const std::optional<Rect> shown = overlap(area, toWorld.apply(Rect({}, node.size())));
    if (!shown && node.clipsChildren()) return;

    // A clipping node without a shown part has returned above, so shown has a value here.
    const Rect& inner = node.clipsChildren() ? *shown : area;
    auto child = node.children().begin();
    // Children below zero are drawn behind their parent and so are listed before it. With z orders
    // -1, 0 and 2, the parent comes second. This relies on the children being sorted by z order.
    for (; child != node.children().end() && (*child)->zOrder() < 0; ++child) collect(**child, toWorld, inner, found);
    if (shown && node.opacity() > 0) found.push_back(&node);
    for (; child != node.children().end(); ++child) collect(**child, toWorld, inner, found);
}

std::string qualifiedName(const std::type_info& type) {
    // The demangler allocates with malloc, hence free as the deleter. It gives null when it fails,
    // and the raw name then serves.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

/// Names in order of appearance, a repeated one with its count.
std::string tally(const std::vector<std::string>& names) {
    std::vector<std::string> entries;
    for (auto name = names.begin(); name != names.end(); ++name) {
        // A name found earlier in the list has been counted already, so a, b, a gives "a x2, b".
        if (std::find(names.begin(), name, *name) != name) continue;
        const auto count = std::count(name, names.end(), *name);
        entries.push_back(count > 1 ? format("{} x{}", *name, count) : *name);
    }
    return join(entries, ", ");
}

}  // namespace

std::vector<Node*> nodesInSight() {
    std::vector<Node*> found;
    // Without a director or a running scene the list is simply empty.
    const Director* running = Director::existing();
    if (running && running->runningScene()) collect(*running->runningScene(), {}, running->visibleArea(), found);
    return found;
}

// The slack forgives rounding at the edges: an area starting at 9.7 is covered by bounds starting
// at 10. Slightly transparent nodes still hide, a veil from opacity 160 and a picture from 200.
bool hides(const Node& node, const Rect& area) {
    constexpr float kSlack = 0.5f;
    const Rect bounds = node.worldBounds();
    const bool covered = area.left() >= bounds.left() - kSlack && area.right() <= bounds.right() + kSlack &&
                         area.bottom() >= bounds.bottom() - kSlack && area.top() <= bounds.top() + kSlack;
    const bool veil = dynamic_cast<const ColourLayer*>(&node) && node.opacity() >= 160;
    const auto* picture = dynamic_cast<const Sprite*>(&node);
    const bool plate = picture && picture->hasPicture() && node.opacity() >= 200;
    return (veil || plate) && covered;
}

std::optional<Rect> shownPart(const Node& node) {
    std::optional<Rect> area = director().visibleArea();
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (above->clipsChildren()) area = overlap(area, above->worldBounds());
    }
    return overlap(area, node.worldBounds());
}

std::string className(const std::type_info& type) {
    const std::string name = qualifiedName(type);
    // Searching backwards from the first "<" skips namespaces inside template arguments:
    // "a::Box<b::C>" gives "Box<b::C>". Without a "<" the search starts at the end.
    const std::size_t colons = name.rfind("::", name.find('<'));
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

std::string_view pictureOf(const Node& node) {
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    return sprite ? sprite->frame().name : std::string_view();
}

// The pointer leads into the node itself, so it must not outlive it.
const std::string* textOf(const Node& node) {
    if (const auto* label = dynamic_cast<const Label*>(&node)) return &label->text();
    if (const auto* input = dynamic_cast<const TextInput*>(&node)) return &input->text();
    return nullptr;
}

std::string describeScreen() {
    std::vector<std::string> classes;
    std::vector<std::string> texts;
    std::vector<std::string> pictures;
    for (const Node* node : nodesInSight()) {
        if (!qualifiedName(typeid(*node)).starts_with("engine::")) classes.push_back(className(typeid(*node)));
        // Dumped as JSON, so that quotes and line breaks in a text show as escapes and each entry
        // stays on one line.
        if (const std::string* text = textOf(*node); text && !text->empty()) texts.push_back(Json(*text).dump());
        if (!pictureOf(*node).empty()) pictures.emplace_back(pictureOf(*node));
    }
    return format("On screen, back to front:\n  classes: {}\n  texts: {}\n  pictures: {}", tally(classes), tally(texts),
                  tally(pictures));
}

Json screenTree() {
    Json tree = Json::array();
    for (const Node* node : nodesInSight()) {
        const Rect bounds = node->worldBounds();
        Json entry = Json::object({{"class", className(typeid(*node))}});
        // This order, left, bottom, width, height, is what readers of "bounds" must expect. Halves
        // round away from zero, so 10.5 becomes 11.
        for (const float number : {bounds.left(), bounds.bottom(), bounds.width(), bounds.height()}) {
            entry.edit("bounds").push(std::lround(number));
        }
        if (const std::string* text = textOf(*node)) entry.set("text", *text);
        if (!pictureOf(*node).empty()) entry.set("picture", pictureOf(*node));
        tree.push(std::move(entry));
    }
    return tree;
}

}  // namespace support
