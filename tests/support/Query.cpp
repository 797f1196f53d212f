/*
 * Keeps each query as a function that searches the running scene, and runs it only when a result
 * is asked for. The narrowing calls wrap a copy of the earlier function in a new one, so a derived
 * query does not depend on the lifetime of the one it came from. Searches give drawing order, and
 * reading order is made only for nth and all. Spot turns a match into a point to touch, and a
 * failed lookup ends in Stuck.
 */
#include "tests/support/Query.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "engine/widgets/Menu.h"
#include "tests/support/Sight.h"

namespace support {

using namespace engine;

namespace {

/// Centres whose heights differ by less than this stand in one row.
constexpr float kRowTolerance = 12;

Point centreOf(const Node* node) { return node->worldBounds().centre(); }

bool isBelow(const Node* node, const Node* ancestor) {
    for (const Node* above = node->parent(); above; above = above->parent()) {
        if (above == ancestor) return true;
    }
    return false;
}

// Sorts by falling height, since y points up, then cuts the list into rows and sorts each by x. A
// row is measured from its highest centre, not from neighbour to neighbour: with heights 100, 92
// and 87 the limit is 88, so 87 opens a new row.
std::vector<Node*> inReadingOrder(std::vector<Node*> nodes) {
    std::ranges::stable_sort(nodes, {}, [](const Node* node) { return -centreOf(node).y; });
    for (auto row = nodes.begin(); row != nodes.end();) {
        const float lowest = centreOf(*row).y - kRowTolerance;
        // The row's first node is not below its own limit, so end lies past row and the loop moves
        // on.
        const auto end = std::find_if(row, nodes.end(), [&](const Node* node) { return centreOf(node).y < lowest; });
        std::ranges::stable_sort(row, end, {}, [](const Node* node) { return centreOf(node).x; });
        row = end;
    }
    return nodes;
}

template <class Keep>
std::vector<Node*> filtered(std::vector<Node*> nodes, Keep keep) {
    std::erase_if(nodes, [&](Node* node) { return !keep(*node); });
    return nodes;
}

}  // namespace

Stuck::Stuck(const std::string& problem) : std::runtime_error(problem + "\n" + describeScreen()) {}

Query::Query(std::string description, Test test)
    : Query([test = std::move(test)] { return filtered(nodesInSight(), test); }, std::move(description)) {}

Query::Query(Source source, std::string description)
    : description_(std::move(description)), source_(std::move(source)) {}

Query Query::nth(int index) const {
    const Source pick = [source = source_, index]() -> std::vector<Node*> {
        const std::vector<Node*> nodes = inReadingOrder(source());
        const int count = static_cast<int>(nodes.size());
        // With three matches, -1 becomes 2, while -4 becomes -1, which is out of range and matches
        // nothing.
        const int position = index < 0 ? count + index : index;
        if (position < 0 || position >= count) return {};
        return {nodes[position]};
    };
    return {pick, format("{} [{}]", description_, index)};
}

Query Query::in(const Query& ancestor) const {
    const Source narrow = [source = source_, ancestor] {
        // Searched once per evaluation, not once per node. A node is not below itself, so a match
        // of both queries needs another ancestor to stay.
        const std::vector<Node*> ancestors = ancestor.source_();
        return filtered(source(), [&](Node& node) {
            return std::ranges::any_of(ancestors, [&](const Node* above) { return isBelow(&node, above); });
        });
    };
    return {narrow, description_ + " in " + ancestor.description_};
}

Query Query::with(const Query& descendant) const {
    const Source narrow = [source = source_, descendant] {
        const std::vector<Node*> descendants = descendant.source_();
        return filtered(source(), [&](Node& node) {
            return std::ranges::any_of(descendants, [&](const Node* below) { return isBelow(below, &node); });
        });
    };
    return {narrow, description_ + " with " + descendant.description_};
}

Query Query::near(const Query& other) const {
    const Source pick = [source = source_, other]() -> std::vector<Node*> {
        const std::vector<Node*> nodes = source();
        const Node* landmark = other.find();
        // min needs at least one node. Of equally near ones it gives the first in the source's
        // order.
        if (nodes.empty() || !landmark) return {};
        return {
            std::ranges::min(nodes, {}, [&](Node* node) { return (centreOf(node) - centreOf(landmark)).length(); })};
    };
    return {pick, description_ + " near " + other.description_};
}

Query Query::where(Test test) const {
    return {[source = source_, test = std::move(test)] { return filtered(source(), test); },
            description_ + " that passes a test"};
}

std::vector<Node*> Query::all() const { return inReadingOrder(source_()); }

Node* Query::find() const {
    const std::vector<Node*> nodes = source_();
    return nodes.empty() ? nullptr : nodes.back();
}

Node& Query::node() const {
    Node* match = find();
    if (!match) throw Stuck("cannot see " + description_);
    return *match;
}

// Goes through Spot, so this is the middle of the part that shows, whereas near compares the
// middles of whole bounds.
Point Query::centre() const { return Spot(node()).point(); }

std::string Query::text() const {
    const Node& match = node();
    if (const std::string* own = textOf(match)) return *own;

    std::vector<std::string> texts;
    // Only texts in sight count, in drawing order. An empty one still takes its place, as in
    // "a||b".
    for (const Node* below : nodesInSight()) {
        if (textOf(*below) && isBelow(below, &match)) texts.push_back(*textOf(*below));
    }
    return join(texts, "|");
}

// Climbs from the match itself to the first item whose direct parent is a Menu. Both must be
// enabled.
bool Query::enabled() const {
    // The outermost item counts, since a toggle holds items of its own.
    for (const Node* at = &node(); at; at = at->parent()) {
        const auto* item = dynamic_cast<const MenuItem*>(at);
        const auto* menu = dynamic_cast<const Menu*>(at->parent());
        if (item && menu) return item->isEnabled() && menu->isEnabled();
    }
    throw Stuck(description_ + " is no button");
}

Spot::Spot(const Node& node) : Spot(&node) {}

Spot::Spot(const Node* node) {
    // A null or stopped node is turned away before its bounds are asked for. If only the left 40
    // of a node 100 wide show, the point lies 20 from its left edge.
    const std::optional<Rect> shown = node && node->isRunning() ? shownPart(*node) : std::nullopt;
    if (!shown) throw Stuck("the node to touch is not on the screen");
    point_ = shown->centre();
}

}  // namespace support
