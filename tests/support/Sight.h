// What a person would see of the running scene.
#pragma once

#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Json.h"
#include "engine/scene/Node.h"

namespace support {

/// In drawing order. Covered nodes count; hidden, wholly transparent, clipped and off-screen ones do not.
std::vector<engine::Node*> nodesInSight();
/// Whether the node is a picture or veil that hides the whole area, in world points, where it is drawn over it.
bool hides(const engine::Node& node, const engine::Rect& area);
/// The part of the node that the screen's edges and its scroll views leave; nothing when they leave none.
std::optional<engine::Rect> shownPart(const engine::Node& node);

/// Without its namespace.
std::string className(const std::type_info& type);
/// Empty for a node without a picture.
std::string_view pictureOf(const engine::Node& node);
/// Null for a node that is neither a label nor an input.
const std::string* textOf(const engine::Node& node);

/// For people: the game's classes, the texts and the pictures in sight.
std::string describeScreen();
/// For programs: an array with the "class", the "picture" or "text", and the "bounds" of each node in sight.
engine::Json screenTree();

}  // namespace support
