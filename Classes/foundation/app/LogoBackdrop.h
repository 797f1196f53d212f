// The backdrop that the logo scene and the login scene share.
#pragma once

#include "Classes/foundation/Engine.h"
#include "engine/scene/Node.h"

namespace game {

/// Adds the background that was drawn for this run, the logo where that background has room for it, and the version.
void addLogoBackdrop(Node& layer);

}  // namespace game
