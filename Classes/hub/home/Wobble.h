// The shake with which a button calls for attention.
#pragma once

#include "Classes/foundation/Engine.h"
#include "engine/actions/Actions.h"

namespace game {

inline Action wobble() {
    return act::forever(
        act::sequence(act::rotateTo(0.1f, -355), act::rotateTo(0.1f, 355), act::rotateTo(0.1f, 360), act::delay(3)));
}

}  // namespace game
