// A rounded plate with a metal rim, in the game's manner. It is computed, so the host's panels need no content.
#pragma once

#include "engine/backends/raster/RasterTexture.h"

namespace host {

class Plate : public engine::RasterTexture {
public:
    struct Look {
        engine::Colour top;
        engine::Colour bottom;
        float radius;
        float rim;
    };

    Plate(engine::Size size, Look look);

    float resolutionFor(float shown) const override;
    engine::Raster rasterise(float resolution) const override;

private:
    Look look_;
};

}  // namespace host
