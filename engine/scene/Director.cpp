/*
 * Drives each frame and owns the state behind it: the running and pending scenes, the fade between
 * them, the view's measures and the shared services. A requested scene waits as pending until
 * update reaches the middle of the fade, and changeScene then swaps it in. Drawing is a separate
 * step that visits the running scene and lays the fade's black over it. Scene hooks can call back
 * into this code, so the state is changed before they run.
 */
#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Settings.h"
#include "engine/scene/ActionRunner.h"
#include "engine/scene/Canvas.h"

namespace engine {
namespace {

constexpr Size kDefaultWindow{1136, 640};
constexpr Colour kBlack{0, 0, 0};

/// Stands in while the host has given no renderer: it has no pictures and draws nothing.
class NoRenderer : public Renderer {
public:
    std::shared_ptr<Texture> loadTexture(const std::string&) override { return nullptr; }
    std::shared_ptr<Texture> makeText(std::string_view, const TextStyle&) override { return nullptr; }
    void present(const DrawList&, const Rect&) override {}
    bool savePng(const DrawList&, const Rect&, Size, const std::string&) override { return false; }
    void restoreContext() override {}
    std::size_t textureBytes() const override { return 0; }
};

/// A fade through black. The scenes change at its middle.
struct Fade {
    float seconds = 0;
    float elapsed = 0;

    bool isUnderWay() const { return elapsed < seconds; }
    bool isDarkening() const { return elapsed < seconds / 2; }
    // Rises from 0 to 1 and falls again: with 2 seconds, it is 0.5 after 0.5 s, 1 after 1 s and
    // 0.5 after 1.5 s. A fade of 0 seconds is never under way, which also keeps the division away
    // from zero.
    float darkness() const { return isUnderWay() ? 1 - std::abs(2 * elapsed / seconds - 1) : 0; }
};

void cover(Canvas& canvas, const Rect& area, float darkness) {
    canvas.pen().colour = kBlack;
    canvas.pen().colour.a = static_cast<std::uint8_t>(255 * darkness);
    canvas.fill(area);
}

}  // namespace

struct Director::State {
    NoRenderer noRenderer;
    Renderer* renderer = nullptr;
    TouchDispatcher touches;
    Keyboard keyboard;
    TextureCache textures;
    DrawList drawList;
    Size frame;
    Size window = kDefaultWindow;
    Ptr<Scene> running;
    Ptr<Scene> pending;
    Fade fade;
    // Follows the fade with a delay: advanceFade sets it in the first update after a fade was
    // requested and clears it once the fade is over.
    bool touchesWait = false;
    bool paused = false;
    bool animating = true;
    bool ended = false;

    bool hasView() const { return frame.width > 0 && frame.height > 0; }
    float pixelsPerPoint() const {
        // The larger ratio wins, so the window fills the frame: 2048 x 1536 pixels for 1136 x 640
        // points give 1.8 and 2.4, hence 2.4.
        return hasView() ? std::max(frame.width / window.width, frame.height / window.height) : 1;
    }
};

Director::Director() : state_(std::make_unique<State>()) {}

Director::~Director() {
    // The hooks of the scenes run here, while the state that they may ask for still exists.
    dropScenes();
    // The main scheduler outlives the application, which may start again.
    Scheduler::main().setTimeScale(1);
}

// The view

void Director::setRenderer(Renderer* renderer) { state_->renderer = renderer; }
Renderer& Director::renderer() const { return state_->renderer ? *state_->renderer : state_->noRenderer; }
bool Director::hasView() const { return state_->hasView(); }
void Director::setFrameSize(Size pixels) { state_->frame = pixels; }
Size Director::frameSize() const { return state_->frame; }
void Director::setDesignResolution(Size window) { state_->window = window; }
Size Director::windowSize() const { return state_->window; }

Rect Director::visibleArea() const {
    const Size window = state_->window;
    if (!hasView()) return {{}, window};
    const double shape = static_cast<double>(state_->frame.width) / state_->frame.height;
    // The part of the window with the frame's shape, centred. A 2048 x 1536 frame has the shape
    // 1.333, so of 1136 x 640 points about 853 x 640 are visible, starting at x = 141.
    const Size visible(std::min<double>(window.width, window.height * shape),
                       std::min<double>(window.height, window.width / shape));
    return {window.centre() - visible.centre(), visible};
}

Point Director::toWorld(Point pixel) const {
    const Rect visible = visibleArea();
    const float scale = state_->pixelsPerPoint();
    // Pixel rows count down from the top edge, world points up from the bottom, hence the
    // subtraction from the top. toFrame is the exact inverse, so the two must change together.
    return {visible.left() + pixel.x / scale, visible.top() - pixel.y / scale};
}

Point Director::toFrame(Point world) const {
    const Rect visible = visibleArea();
    return Point(world.x - visible.left(), visible.top() - world.y) * state_->pixelsPerPoint();
}

// Scenes

void Director::replaceScene(Ptr<Scene> scene, float fade) {
    if (!scene || scene.get() == nextScene()) return;
    // Asking for the running scene while another one is pending calls the change off: nothing
    // stays pending and the fade is reset.
    const bool stays = scene.get() == runningScene();
    const Ptr<Scene> superseded = std::exchange(state_->pending, stays ? nullptr : scene);
    // The first scene has nothing to fade from, so it gets a fade of 0 seconds.
    state_->fade = {state_->running && !stays ? fade : 0};
    if (superseded) {
        EventScope::keep(superseded);
        // The superseded scene was never entered, so it needs cleaning up but no exit.
        superseded->cleanup();
    }
    if (!state_->running) changeScene();
}

Scene* Director::runningScene() const { return state_->running; }
Scene* Director::nextScene() const { return state_->pending ? state_->pending : state_->running; }
bool Director::isChangingScene() const { return state_->pending || state_->touchesWait; }

void Director::dropScenes() {
    const EventScope event;
    state_->fade = {};
    // Both pointers are emptied before the loop body runs, so a hook that asks for the running
    // scene gets null. For a pending scene exit does nothing, as it was never entered.
    for (const Ptr<Scene>& scene : {std::exchange(state_->running, nullptr), std::exchange(state_->pending, nullptr)}) {
        if (!scene) continue;
        scene->exit();
        scene->cleanup();
    }
    state_->drawList = {};
}

void Director::changeScene() {
    // Pending is emptied before any hook runs, so a scene that a hook requests is stored as the
    // next change and not lost.
    const Ptr<Scene> next = std::exchange(state_->pending, nullptr);
    // The new scene already counts as the running one while the old one's hooks run, but it is
    // entered only after the old one has been cleaned up.
    if (const Ptr<Scene> old = std::exchange(state_->running, next)) {
        const EventScope event;
        old->exit();
        old->cleanup();
    }
    next->enter();
}

void Director::advanceFade(float elapsed) {
    Fade& fade = state_->fade;
    // Time counts only from the second update of a fade, so the length of the frame that requested
    // it does not shorten it.
    if (state_->touchesWait) fade.elapsed += elapsed;
    // The dispatcher is told only when the state flips, not in each frame.
    if (std::exchange(state_->touchesWait, fade.isUnderWay()) != fade.isUnderWay()) {
        state_->touches.setEnabled(!state_->touchesWait);
    }
}

// Frames

void Director::update(float elapsed) {
    if (!state_->paused) Scheduler::main().update(elapsed);
    {
        const EventScope event;
        advanceFade(elapsed);
        // Without a fade nothing is darkening, so a pending scene is swapped in during this same
        // update.
        if (state_->pending && !state_->fade.isDarkening()) changeScene();
    }
    // Comes after the scene change, so that actions started by the new scene's hooks have their
    // first state before the next drawing.
    if (!state_->paused) ActionRunner::startNewActions();
    if (Settings* store = Settings::existing()) store->flush();
}

void Director::paintScene(Canvas& canvas) {
    if (state_->running) state_->running->visit(canvas);
    // Relies on visit having put the pen's transform and clip back. With darkness 0 the alpha is 0
    // and the canvas drops the quad.
    cover(canvas, visibleArea(), state_->fade.darkness());
}

const DrawList& Director::buildDrawList() {
    Canvas canvas(state_->drawList, visibleArea());
    paintScene(canvas);
    return state_->drawList;
}

void Director::draw() { renderer().present(buildDrawList(), visibleArea()); }

bool Director::saveScreenshot(const std::string& path) {
    DrawList list;
    const Rect visible = visibleArea();
    Canvas canvas(list, visible);
    // Black goes in first, so that places which no node paints come out black in the picture.
    cover(canvas, visible, 1);
    paintScene(canvas);
    // Without a view the picture gets one pixel per window point.
    return renderer().savePng(list, visible, hasView() ? frameSize() : windowSize(), path);
}

bool Director::savePng(Node& node, Size size, const std::string& path) {
    DrawList list;
    const Rect area({}, size);
    Canvas canvas(list, area);
    node.visit(canvas);
    return renderer().savePng(list, area, size, path);
}

void Director::pause() { state_->paused = true; }
void Director::resume() { state_->paused = false; }
bool Director::isPaused() const { return state_->paused; }
// Like end, this only records a wish; update does not look at either flag, so the host has to ask.
void Director::stopAnimation() { state_->animating = false; }
void Director::startAnimation() { state_->animating = true; }
bool Director::isAnimating() const { return state_->animating; }
void Director::end() { state_->ended = true; }
bool Director::hasEnded() const { return state_->ended; }
void Director::restoreContext() { renderer().restoreContext(); }

TouchDispatcher& Director::touches() { return state_->touches; }
Keyboard& Director::keyboard() { return state_->keyboard; }
TextureCache& Director::textures() { return state_->textures; }

}  // namespace engine
