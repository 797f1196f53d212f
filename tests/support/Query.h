// Describes things on the screen. A query is asked anew each time, so one made early still serves later.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace support {

/// Thrown when the player cannot do as asked. Its text lists what is on the screen, and it fails a test by itself.
class Stuck : public std::runtime_error {
public:
    explicit Stuck(const std::string& problem);
};

/// Matches nodes that are in sight: in the running scene, not hidden, and neither off the screen nor scrolled away.
/// A node that something else covers still matches. Of several matches, the one drawn last is meant.
class Query {
public:
    using Test = std::function<bool(engine::Node&)>;

    Query(std::string description, Test test);

    /// The match with this index in reading order: rows from the top, each from the left. -1 is the last.
    Query nth(int index) const;
    /// Only matches below a match of `ancestor` in the tree.
    Query in(const Query& ancestor) const;
    /// Only matches with a match of `descendant` below them: `picture("row.png").with(label("Ann"))`.
    Query with(const Query& descendant) const;
    /// The match whose centre is nearest to that of `other`: the button of a certain row.
    Query near(const Query& other) const;
    Query where(Test test) const;

    /// In reading order.
    std::vector<engine::Node*> all() const;
    int count() const { return static_cast<int>(all().size()); }
    /// Null when nothing matches.
    engine::Node* find() const;
    /// These throw Stuck when nothing matches.
    engine::Node& node() const;
    engine::Node* operator->() const { return &node(); }
    engine::Point centre() const;
    /// The text of the matched label or input, or those of the labels below the match, joined by "|".
    std::string text() const;
    /// Whether the button that is, or holds, the match is enabled.
    bool enabled() const;

    const std::string& description() const { return description_; }

private:
    /// Gives the matches in drawing order.
    using Source = std::function<std::vector<engine::Node*>()>;

    Query(Source source, std::string description);

    std::string description_;
    Source source_;
};

/// Where a finger goes: a point in design points (y up), or the centre of what shows of a node or a query's match.
class Spot {
public:
    Spot(engine::Point point) : point_(point) {}
    Spot(double x, double y) : point_(x, y) {}
    Spot(const Query& query) : point_(query.centre()) {}
    Spot(const engine::Node& node);
    Spot(const engine::Node* node);
    template <template <class> class Pointer, std::derived_from<engine::Node> T>
    Spot(const Pointer<T>& node) : Spot(node.get()) {}

    engine::Point point() const { return point_; }

private:
    engine::Point point_;
};

}  // namespace support
