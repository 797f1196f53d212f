// Draws a draw list without a graphics card, by the same rules as one: for screenshots and snapshots.
#pragma once

#include "engine/backends/raster/Bitmap.h"
#include "engine/scene/Renderer.h"

namespace engine {

/// Draws the world rectangle `area` over the whole of `target`.
void paint(const DrawList& list, const Rect& area, Bitmap& target);

}  // namespace engine
