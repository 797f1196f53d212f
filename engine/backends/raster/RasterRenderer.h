// A renderer without an output. It measures and takes snapshots; a backend with a window adds the presenting.
#pragma once

#include "engine/scene/Renderer.h"

namespace engine {

class Fonts;

class RasterRenderer : public Renderer {
public:
    RasterRenderer();

    std::shared_ptr<Texture> loadTexture(const std::string& path) override;
    std::shared_ptr<Texture> makeText(std::string_view text, const TextStyle& style) override;
    void present(const DrawList&, const Rect&) override {}
    bool savePng(const DrawList& list, const Rect& area, Size pixels, const std::string& path) override;
    void restoreContext() override {}
    std::size_t textureBytes() const override { return *textureBytes_; }

private:
    std::shared_ptr<Fonts> fonts_;
    std::shared_ptr<std::size_t> textureBytes_;
};

}  // namespace engine
