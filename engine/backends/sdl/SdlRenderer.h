// Presents draw lists in a window, one call to the graphics card a batch.
#pragma once

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/backends/raster/Projection.h"
#include "engine/backends/raster/RasterRenderer.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class SdlRenderer : public RasterRenderer {
public:
    /// Throws std::runtime_error when the window cannot be drawn in.
    explicit SdlRenderer(SDL_Window* window);

    /// Uploads the picture at the resolution that the output shows it in when it is not scaled.
    void prepare(const std::shared_ptr<Texture>& picture) override;
    void present(const DrawList& list, const Rect& visible) override;
    void restoreContext() override {
        uploads_.clear();
        underlay_ = {};
        previous_ = {};
        kept_ = 0;
        ages_.clear();
        keepable_.clear();
    }

    /// What present() would show, read back from the graphics card.
    Bitmap capture(const DrawList& list, const Rect& visible);
    /// How many of the last list's first batches were shown from kept pixels rather than drawn.
    int keptBatches() const { return kept_; }
    Size outputSize() const;
    /// Of the world rectangle last presented onto the output as it is now.
    Projection projection() const;

private:
    struct TextureDeleter {
        void operator()(SDL_Texture* texture) const;
    };
    struct Uploaded {
        std::unique_ptr<SDL_Texture, TextureDeleter> texture;  // None when there is nothing to draw.
        Coverage coverage;
        Size pixels;
        /// Every pixel is opaque, so that drawing it at full opacity need not blend.
        bool opaque = false;
        bool filtered = true;
    };
    /// What the graphics card holds of one texture, by resolution.
    struct Uploads {
        std::weak_ptr<Texture> source;
        std::map<float, Uploaded> versions;
        float lastWanted = 0;
    };

    /// The pixels of a list's first batches, kept for as long as those stay as they were. Most screens lay still
    /// pictures under whatever moves, and without a graphics card drawing them again is much of a frame's work.
    /// What a list drew, without keeping its textures alive: a cache must be able to tell them unused.
    struct Drawn {
        struct Batch {
            std::weak_ptr<Texture> texture;
            /// A picture that has gone leaves an empty pointer, as plain colour has.
            bool textured = false;
            Blend blend = Blend::Normal;
            std::optional<Rect> clip;
            int firstQuad = 0;
            int quads = 0;
        };
        std::vector<Vertex> vertices;
        std::vector<Batch> batches;

        Drawn() = default;
        /// Of the list's first `batches`.
        Drawn(const DrawList& list, int batches);
        /// How many first batches the list has in common with this.
        int sharedBatches(const DrawList& list) const;
    };
    struct Underlay {
        std::unique_ptr<SDL_Texture, TextureDeleter> texture;
        /// What it holds.
        Drawn drawn;
        Rect visible;
        Size output;
    };

    void draw(const DrawList& list, const Rect& visible);
    /// How many of the list's first batches the underlay can stand for, after it has been brought up to date.
    int underlay(const DrawList& list, const Rect& visible, const Projection& onOutput);
    void drawBatches(const DrawList& list, int first, int end, const Projection& onOutput);
    /// Returns whether the batch's pixels would be the same drawn into a texture: so they are where no texel is
    /// interpolated and every edge lies between pixels, and a texture's rows run the other way.
    bool drawBatch(const DrawList::Batch& batch, const Projection& projection);
    void setFiltering(Uploaded& version, bool filtered);
    Uploaded& uploaded(const std::shared_ptr<Texture>& texture, float shown, float outputScale);
    Uploaded upload(const Raster& raster) const;

    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer_;
    /// SDL's software renderer cannot blend premultiplied colours.
    bool premultiplied_ = false;
    Rect visible_{0, 0, 1, 1};
    std::unordered_map<const Texture*, Uploads> uploads_;
    Underlay underlay_;
    /// The last list drawn, to find the batches that have not changed since.
    Drawn previous_;
    int kept_ = 0;
    /// For each batch of that list, for how many frames before it had not changed, and whether it can be kept.
    std::vector<int> ages_;
    std::vector<bool> keepable_;
    std::vector<Quad> quads_;
    std::vector<int> indices_;
};

}  // namespace engine
