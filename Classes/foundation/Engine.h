// Lets game code use the engine's names without a prefix.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/core/Text.h"

namespace game {
using namespace engine;
}  // namespace game
