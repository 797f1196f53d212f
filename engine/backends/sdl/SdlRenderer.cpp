/*
 * Draws batches of quads through SDL's renderer and avoids repeating the ones at the front of the
 * list that have stopped changing. Each frame is compared with the one before, and the settled
 * first batches are painted once into a texture, the underlay, which later frames copy before
 * drawing the rest. Pictures are rasterised and uploaded when a batch first needs them, and kept
 * by resolution until their source has gone. The ages and keepable flags carry over from frame to
 * frame, so the order of steps in draw() matters.
 */
#include "engine/backends/sdl/SdlRenderer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

/// While a text grows or shrinks, pixels made for this share of the wanted resolution are good enough.
constexpr float kGoodEnough = 0.8f;

/// After so many frames without a change, the batches are likely to stay as they are for a while.
constexpr int kSettledFrames = 10;
/// The least area worth keeping, in whole outputs.
constexpr double kScreensKept = 1.5;

/// The world area that a list's batches cover, counting overlaps again.
double coveredArea(const DrawList& list, int first, int end) {
    // Corners run top left, top right, bottom left, bottom right, so corners 0, 1 and 2 give width
    // and height. A quad from (0, 0) to (4, 3) adds 12, and a mirrored one adds as much.
    double area = 0;
    for (int index = first; index < end; ++index) {
        const DrawList::Batch& batch = list.batches[index];
        for (int quad = batch.firstQuad; quad < batch.firstQuad + batch.quads; ++quad) {
            const Vertex* corner = &list.vertices[static_cast<std::size_t>(quad) * 4];
            area +=
                std::abs((corner[1].position.x - corner[0].position.x) * (corner[2].position.y - corner[0].position.y));
        }
    }
    return area;
}

/// Whether a quad of plain colour stands upright with its corners on whole pixels.
bool liesOnWholePixels(const Quad& quad) {
    // Projecting leaves small rounding errors: 12.0004 still counts as pixel 12, while 12.4 does
    // not.
    constexpr float kTolerance = 0.001f;
    const auto same = [](float a, float b) { return std::abs(a - b) < kTolerance; };
    return std::ranges::all_of(quad,
                               [&](const Vertex& corner) {
                                   return same(corner.position.x, std::round(corner.position.x)) &&
                                          same(corner.position.y, std::round(corner.position.y));
                               }) &&
           same(quad[0].position.x, quad[2].position.x) && same(quad[1].position.x, quad[3].position.x) &&
           same(quad[0].position.y, quad[1].position.y) && same(quad[2].position.y, quad[3].position.y);
}

// Premultiplied colours already contain their alpha, so the source factor is one, and SDL has no
// built-in mode for that in use here. The composed modes leave the target's alpha alone, so an
// output cleared to opaque stays opaque.
SDL_BlendMode blendMode(Blend blend, bool premultiplied) {
    const bool adds = blend == Blend::Additive;
    if (!premultiplied) return adds ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    return SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, adds ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
        SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

}  // namespace

SdlRenderer::Drawn::Drawn(const DrawList& list, int batches) {
    // Quads lie in the list in the order of the batches, so the last batch wanted tells how many
    // vertices to copy. If it starts at quad 10 and has 3, the first 13 quads are taken, which is
    // 52 vertices. Copying from the front keeps each firstQuad valid.
    const int quads = batches == 0 ? 0 : list.batches[batches - 1].firstQuad + list.batches[batches - 1].quads;
    vertices.assign(list.vertices.begin(), list.vertices.begin() + static_cast<std::ptrdiff_t>(quads) * 4);
    for (int index = 0; index < batches; ++index) {
        const DrawList::Batch& batch = list.batches[index];
        this->batches.push_back(
            {batch.texture, batch.texture != nullptr, batch.blend, batch.clip, batch.firstQuad, batch.quads});
    }
}

int SdlRenderer::Drawn::sharedBatches(const DrawList& list) const {
    const auto same = [&](const Batch& drawn, const DrawList::Batch& batch) {
        // A texture that has gone may have left its address to a new one.
        if (drawn.textured != (batch.texture != nullptr) || drawn.texture.lock() != batch.texture ||
            drawn.blend != batch.blend || drawn.clip != batch.clip || drawn.quads != batch.quads) {
            return false;
        }
        const auto corners = [](const auto& vertices, int firstQuad, int quads) {
            return std::span(vertices).subspan(static_cast<std::size_t>(firstQuad) * 4,
                                               static_cast<std::size_t>(quads) * 4);
        };
        // Only the corners themselves are compared, not firstQuad, so where a batch's quads lie in
        // the list makes no difference.
        return std::ranges::equal(corners(vertices, drawn.firstQuad, drawn.quads),
                                  corners(list.vertices, batch.firstQuad, batch.quads));
    };
    // The comparison stops at the first difference or at the end of the shorter list: five batches
    // drawn against a list of the same first three give 3.
    const auto shared = std::ranges::mismatch(batches, list.batches, same);
    return static_cast<int>(shared.in1 - batches.begin());
}

void SdlRenderer::TextureDeleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

SdlRenderer::SdlRenderer(SDL_Window* window)
    : renderer_(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC), SDL_DestroyRenderer) {
    if (!renderer_) throw std::runtime_error(format("Cannot draw in the window: {}.", SDL_GetError()));
    // Setting a composed blend mode fails where the renderer does not support it, so this doubles
    // as the test. The answer decides whether pixels and vertex colours are sent premultiplied or
    // straight, and must not change while uploads exist.
    premultiplied_ = SDL_SetRenderDrawBlendMode(renderer_.get(), blendMode(Blend::Normal, true)) == 0;
}

Size SdlRenderer::outputSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    // At least one pixel each way, so that a scale worked out from the size is never zero.
    return {static_cast<double>(std::max(width, 1)), static_cast<double>(std::max(height, 1))};
}

Projection SdlRenderer::projection() const {
    const Size output = outputSize();
    // The smaller ratio lets the whole rectangle fit, and the rest is split into two borders. A
    // world of 1600 by 900 on an output of 1280 by 1024 is scaled by 0.8 to 1280 by 720, with 152
    // pixels above and below.
    const Size shown = visible_.size * std::min(output.width / visible_.width(), output.height / visible_.height());
    const auto whole = [](float pixels) { return static_cast<int>(std::lround(pixels)); };
    const int left = whole(output.width - shown.width) / 2;
    const int top = whole(output.height - shown.height) / 2;
    return {visible_, {left, top, left + whole(shown.width), top + whole(shown.height)}};
}

void SdlRenderer::prepare(const std::shared_ptr<Texture>& picture) {
    // The scale is that of the rectangle last presented. Without scaling, a picture is shown at
    // just the output's scale, so both arguments are the same.
    if (picture) uploaded(picture, projection().scale(), projection().scale());
}

void SdlRenderer::present(const DrawList& list, const Rect& visible) {
    draw(list, visible);
    SDL_RenderPresent(renderer_.get());
}

Bitmap SdlRenderer::capture(const DrawList& list, const Rect& visible) {
    draw(list, visible);
    Bitmap bitmap(static_cast<int>(outputSize().width), static_cast<int>(outputSize().height));
    // The pixels are read without presenting first, since SDL leaves the back buffer undefined
    // after SDL_RenderPresent(). A capture also counts as a frame for the ages of the batches.
    SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.width * 4);
    for (Colour& pixel : bitmap.pixels) pixel.a = 255;
    return bitmap;
}

void SdlRenderer::draw(const DrawList& list, const Rect& visible) {
    std::erase_if(uploads_, [](const auto& entry) { return entry.second.source.expired(); });
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
    kept_ = 0;
    // Put this way round, the test also turns away a NaN. The projection divides by both sides, so
    // nothing but the black output is shown then.
    if (!(visible.width() > 0 && visible.height() > 0)) return;

    visible_ = visible;
    const Projection onOutput = projection();
    // This reads previous_ and keepable_ as the last frame left them, so it must come before both
    // are renewed below.
    const int first = underlay(list, visible, onOutput);
    kept_ = first;
    // Batches under the underlay are not drawn again and keep this true, which is right, as they
    // had to be keepable to get there. The others are judged as they are drawn.
    keepable_.assign(list.batches.size(), true);
    if (first > 0) {
        SDL_RenderSetClipRect(renderer_.get(), nullptr);
        SDL_RenderCopy(renderer_.get(), underlay_.texture.get(), nullptr, nullptr);
    }
    drawBatches(list, first, static_cast<int>(list.batches.size()), onOutput);
    previous_ = Drawn(list, static_cast<int>(list.batches.size()));
}

int SdlRenderer::underlay(const DrawList& list, const Rect& visible, const Projection& onOutput) {
    // A batch's age is the number of frames in a row that it and all before it stayed the same. If
    // the third of five changes, the first two grow older and the last three return to 0.
    const int still = previous_.sharedBatches(list);
    ages_.resize(list.batches.size());
    for (int index = 0; index < std::ssize(ages_); ++index) ages_[index] = index < still ? ages_[index] + 1 : 0;
    // Changes reach from the first changed batch to the end, so the ages fall along the list.
    const int unchanged = static_cast<int>(std::ranges::count_if(ages_, [](int age) { return age >= kSettledFrames; }));
    // SDL's software renderer blends into a texture otherwise than into the window.
    const auto keepable = premultiplied_ ? std::ranges::find(keepable_, false) : keepable_.begin();
    // Only an unbroken run from the front can be kept, since later batches blend over earlier
    // ones. With six batches old enough and the fifth not keepable, four are settled.
    const int settled = std::min(unchanged, static_cast<int>(keepable - keepable_.begin()));

    const Size output = outputSize();
    const int held = static_cast<int>(underlay_.drawn.batches.size());
    const bool sameOutput = underlay_.visible == visible && underlay_.output == output;
    // The underlay is of use only if everything painted into it still opens the list, seen through
    // the same rectangle at the same output size. One changed batch among them spoils the whole.
    const bool holds = held > 0 && sameOutput && underlay_.drawn.sharedBatches(list) == held;
    // Without a graphics card, showing the underlay costs about as much as two still pictures over the whole output:
    // it pays only where it stands for more than one of them.
    const double enough = kScreensKept * visible.width() * visible.height();
    // While the present underlay holds, only the area it would gain counts. For a visible world of
    // 100 by 50 the threshold is 7500: two full pictures more (10000) are worth a repaint, one
    // (5000) is not.
    const int from = holds ? held : 0;
    if (settled <= from || coveredArea(list, from, settled) < enough || !SDL_RenderTargetSupported(renderer_.get())) {
        return holds ? held : 0;
    }
    // Forgotten before anything can fail, so that an early return leaves an underlay that claims
    // to hold nothing, and the whole list is drawn directly.
    underlay_.drawn = {};

    if (!underlay_.texture || underlay_.output != output) {
        underlay_.texture.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                                  static_cast<int>(output.width), static_cast<int>(output.height)));
        if (!underlay_.texture) return 0;
        // The copy replaces the whole output pixel for pixel, so it needs neither blending nor
        // filtering.
        SDL_SetTextureBlendMode(underlay_.texture.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(underlay_.texture.get(), SDL_ScaleModeNearest);
    }
    if (SDL_SetRenderTarget(renderer_.get(), underlay_.texture.get()) != 0) {
        underlay_.texture.reset();
        return 0;
    }
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
    // The target has just been cleared, so painting starts again from the first batch, even if
    // some were in the old underlay.
    drawBatches(list, 0, settled, onOutput);
    // Back to the window, which draw() cleared before coming here.
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    underlay_.drawn = Drawn(list, settled);
    underlay_.visible = visible;
    underlay_.output = output;
    return settled;
}

void SdlRenderer::drawBatches(const DrawList& list, int first, int end, const Projection& onOutput) {
    for (int index = first; index < end; ++index) {
        const DrawList::Batch& batch = list.batches[index];
        onOutput.collect(list, batch, quads_);
        // A batch that leaves no quads draws nothing, and its flag stays as it was. Returning
        // early here also matters because drawBatch() takes the first quad without asking.
        if (!quads_.empty()) keepable_[index] = drawBatch(batch, onOutput);
    }
}

bool SdlRenderer::drawBatch(const DrawList::Batch& batch, const Projection& projection) {
    SDL_Texture* texture = nullptr;
    bool keepable = std::ranges::all_of(quads_, liesOnWholePixels);
    if (batch.texture) {
        const Size size = batch.texture->size();
        Uploaded& version = uploaded(batch.texture, shownScale(quads_, size), projection.scale());
        texture = version.texture.get();
        // There is nothing to draw, so the batch looks the same in any target and does not cut
        // short the run that can be kept.
        if (!texture) return true;
        // The quads must have their final corners before the test below compares texels with
        // pixels.
        for (Quad& quad : quads_) fitToCoverage(quad, version.coverage, size);
        // Filtering and blending are most of the work of drawing without a graphics card.
        keepable =
            std::ranges::all_of(quads_, [&](const Quad& quad) { return showsTexelsOnPixels(quad, version.pixels); });
        setFiltering(version, !keepable);
        // Replacing the pixels equals blending only if nothing shows through: one texel or one
        // corner with an alpha of 254 is enough to need blending.
        const bool covers =
            version.opaque && batch.blend == Blend::Normal && std::ranges::all_of(quads_, [](const Quad& quad) {
                return std::ranges::all_of(quad, [](const Vertex& corner) { return corner.colour.a == 255; });
            });
        // The mode belongs to the texture, and another batch may have used it with a different
        // blend, so it is set for each batch.
        SDL_SetTextureBlendMode(texture, covers ? SDL_BLENDMODE_NONE : blendMode(batch.blend, premultiplied_));
    } else {
        SDL_SetRenderDrawBlendMode(renderer_.get(), blendMode(batch.blend, premultiplied_));
    }

    for (Quad& quad : quads_) {
        for (Vertex& vertex : quad) {
            // SDL refuses a whole batch for one coordinate outside the texture.
            vertex.uv = {std::clamp(vertex.uv.x, 0.f, 1.f), std::clamp(vertex.uv.y, 0.f, 1.f)};
            if (!premultiplied_) vertex.colour = straight(vertex.colour);
        }
    }
    const int indexCount = static_cast<int>(quads_.size() * kQuadTriangles.size());
    // The indices depend only on their position, so the buffer grows to the largest batch so far
    // and is reused. Index 8 belongs to the second quad: 8 / 6 * 4 gives 4, its first corner, and
    // entry 2 of the pattern is added.
    for (int index = static_cast<int>(indices_.size()); index < indexCount; ++index) {
        indices_.push_back(index / 6 * 4 + kQuadTriangles[index % 6]);
    }

    const PixelBox clip = projection.clipOf(batch);
    const SDL_Rect clipRect{clip.left, clip.top, clip.width(), clip.height()};
    SDL_RenderSetClipRect(renderer_.get(), &clipRect);
    // SDL steps from vertex to vertex by the size of one, across the quads. So a Quad must hold
    // nothing but its four vertices, and a Colour must have the layout of SDL_Color.
    const Vertex& first = quads_.front().front();
    SDL_RenderGeometryRaw(renderer_.get(), texture, &first.position.x, sizeof first,
                          reinterpret_cast<const SDL_Color*>(&first.colour), sizeof first, &first.uv.x, sizeof first,
                          static_cast<int>(quads_.size() * 4), indices_.data(), indexCount, sizeof(int));
    return keepable;
}

void SdlRenderer::setFiltering(Uploaded& version, bool filtered) {
    if (version.filtered == filtered) return;
    // The texture's mode applies at once, so the draws queued before must go out first.
    SDL_RenderFlush(renderer_.get());
    SDL_SetTextureScaleMode(version.texture.get(), filtered ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    version.filtered = filtered;
}

SdlRenderer::Uploaded& SdlRenderer::uploaded(const std::shared_ptr<Texture>& texture, float shown, float outputScale) {
    // The cast is unchecked: each texture given to this renderer must be a RasterTexture.
    const auto& source = static_cast<const RasterTexture&>(*texture);
    Uploads& uploads = uploads_[texture.get()];
    // Between two frames a new texture may take the place of one that has gone, before the list is swept.
    if (uploads.source.lock() != texture) uploads = {texture, {}, 0};
    float wanted = source.resolutionFor(shown);
    // Recorded before any return, so a text counts as at rest once the same resolution is wanted
    // twice in a row.
    const bool atRest = std::exchange(uploads.lastWanted, wanted) == wanted;
    if (const auto exact = uploads.versions.find(wanted); exact != uploads.versions.end()) return exact->second;

    // A text may want any resolution, so it keeps one version, and gets the exact one only once it stops changing.
    if (dynamic_cast<const TextTexture*>(&source)) {
        if (!atRest) {
            // Finds the smallest version of at least 0.8 of the wanted resolution. For 2.0 that is
            // anything from 1.6 up, so a larger one serves as well.
            const auto near = uploads.versions.lower_bound(wanted * kGoodEnough);
            if (near != uploads.versions.end()) return near->second;
            // A growing text is made at no less than the output's scale, so the following steps
            // find it good enough. Shown at 0.3 on an output of scale 2, it is made for 2 straight
            // away.
            wanted = source.resolutionFor(std::max(shown, outputScale));
        }
        // This destroys the versions that earlier calls returned references to, so a caller must
        // not hold one across another call for the same texture.
        uploads.versions.clear();
    }
    // An empty result is stored too, so a picture with nothing to draw is not rasterised again
    // every frame.
    return uploads.versions[wanted] = upload(source.rasterise(wanted));
}

SdlRenderer::Uploaded SdlRenderer::upload(const Raster& raster) const {
    const Bitmap& bitmap = raster.bitmap;
    if (bitmap.empty()) return {};
    SDL_Texture* texture = SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             bitmap.width, bitmap.height);
    if (!texture) {
        log("Cannot make a texture of {} by {} pixels: {}", bitmap.width, bitmap.height, SDL_GetError());
        return {};
    }
    // This must agree with the initial value of Uploaded::filtered, by which setFiltering()
    // decides whether there is anything to change.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // The straight copy is a temporary that lives until the call returns, which is enough, as SDL
    // copies the pixels.
    SDL_UpdateTexture(texture, nullptr, premultiplied_ ? bitmap.pixels.data() : bitmap.straightPixels().data(),
                      bitmap.width * 4);
    // Looked up once here, so that drawBatch() need not go through the pixels in each frame.
    const bool opaque = std::ranges::all_of(bitmap.pixels, [](const Colour& pixel) { return pixel.a == 255; });
    return {{texture, {}}, raster.coverage, Size(bitmap.width, bitmap.height), opaque};
}

}  // namespace engine
