// One scene with everything that a backend must be able to draw.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// Writes the pictures and the particle list that it needs into the package folder.
Ptr<Scene> makeSampleScene();

}  // namespace engine
