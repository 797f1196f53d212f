// Runs the frames: holds the running scene, the view's measures, and the services that nodes share.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Singleton.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/TextureCache.h"

namespace engine {

class Director : public Singleton<Director> {
public:
    Director();
    ~Director();

    /// Given by the host before anything is built; it must outlive the director and every node.
    void setRenderer(Renderer* renderer);
    Renderer& renderer() const;
    /// Whether a frame size has been set.
    bool hasView() const;
    /// The device's screen, in pixels.
    void setFrameSize(Size pixels);
    Size frameSize() const;
    /// The window is scaled to fill the frame without a border, so part of it may lie outside the visible area.
    void setDesignResolution(Size window);
    Size windowSize() const;
    Rect visibleArea() const;
    /// From frame pixels (y down) to world points, and back.
    Point toWorld(Point pixel) const;
    Point toFrame(Point world) const;

    /// Takes effect at the frame's end (at once when no scene runs). With a `fade`, the old scene fades to black and
    /// the new one in over that many seconds, and touches wait.
    void replaceScene(Ptr<Scene> scene, float fade = 0);
    Scene* runningScene() const;
    /// The scene that will run next, or the running one when no change is pending.
    Scene* nextScene() const;
    /// Whether a scene is pending or a fade is under way.
    bool isChangingScene() const;
    /// Cleans up and drops the scenes. A host calls it before releasing the singletons, which their hooks may need.
    void dropScenes();

    /// One frame of timers, actions and replies; then the pending scene change, and the settings are flushed.
    void update(float elapsed);
    /// The running scene as quads. The list is valid until the next call.
    const DrawList& buildDrawList();
    /// Builds the list and presents it.
    void draw();
    bool saveScreenshot(const std::string& path);
    /// Draws `node` as it stands in its parent's space, from the origin to `size`, into a PNG file.
    bool savePng(Node& node, Size size, const std::string& path);

    /// Stops timers and actions, not touches.
    void pause();
    void resume();
    bool isPaused() const;
    /// Whether the host should run frames at all.
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const;
    /// Asks the host to end the application.
    void end();
    bool hasEnded() const;
    /// After a lost graphics context: resets the drawing state and reloads every texture.
    void restoreContext();

    TouchDispatcher& touches();
    Keyboard& keyboard();
    TextureCache& textures();

private:
    struct State;

    void changeScene();
    void advanceFade(float elapsed);
    void paintScene(Canvas& canvas);

    std::unique_ptr<State> state_;
};

inline Director& director() { return Director::share(); }

}  // namespace engine
