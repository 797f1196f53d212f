// A running scene on a renderer that only measures, and a node that reports what happens to it.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Text.h"
#include "engine/scene/Director.h"

namespace engine {

using testing::ElementsAre;
using testing::IsEmpty;

/// Every picture is 100 x 50 unless its name says "missing"; every character is half as wide as it is high.
class FakeRenderer : public Renderer {
public:
    std::shared_ptr<Texture> loadTexture(const std::string& path) override {
        ++loads;
        return path.find("missing") == std::string::npos ? std::make_shared<Blank>(Size(100, 50)) : nullptr;
    }
    std::shared_ptr<Texture> makeText(std::string_view text, const TextStyle& style) override {
        return std::make_shared<Blank>(Size(characterCount(text) * style.size / 2, style.size));
    }
    void present(const DrawList&, const Rect&) override {}
    bool savePng(const DrawList&, const Rect&, Size, const std::string&) override { return true; }
    void restoreContext() override {}
    std::size_t textureBytes() const override { return 0; }

    int loads = 0;

private:
    struct Blank : Texture {
        explicit Blank(Size size) : extent(size) {}
        Size size() const override { return extent; }
        Size extent;
    };
};

using Events = std::vector<std::string>;

/// Claims every touch, notes "<name> <event>", and then runs the reaction given for it.
template <class Base>
class Reporting : public Base {
public:
    Reporting(std::string name, Events& events) : name_(std::move(name)), events_(events) {}

    /// A finger other than the first is named: "<name> began 1".
    bool touchBegan(const Touch& touch) override { return note("began", touch), true; }
    void touchMoved(const Touch& touch) override { note("moved", touch); }
    void touchEnded(const Touch& touch) override { note("ended", touch); }
    void touchCancelled(const Touch& touch) override { note("cancelled", touch); }
    void on(std::string event, std::function<void()> reaction) { reactions_[std::move(event)] = std::move(reaction); }

protected:
    void onEnter() override { note("enter"); }
    void onExit() override { note("exit"); }
    void onCleanup() override { note("cleanup"); }

private:
    void note(const std::string& event, const Touch& touch = {}) {
        events_.push_back(name_ + " " + event + (touch.finger == 0 ? "" : " " + std::to_string(touch.finger)));
        if (reactions_.contains(event)) reactions_[event]();
    }

    std::string name_;
    Events& events_;
    std::map<std::string, std::function<void()>> reactions_;
};

using Probe = Reporting<Node>;

class SceneTest : public testing::Test {
protected:
    static constexpr float kFrame = 1 / 60.f;

    SceneTest() {
        director().setRenderer(&renderer_);
        director().replaceScene(make<Scene>());
    }

    ~SceneTest() override {
        releaseSingletons();
        Scheduler::main().update(0);
        EXPECT_EQ(Ref::liveObjects(), objectsBefore_);
    }

    static Scene& scene() { return *director().runningScene(); }
    static TouchDispatcher& finger() { return director().touches(); }
    static void frame() { director().update(kFrame); }
    static void wait(float seconds) {
        for (long left = std::lround(seconds / kFrame); left > 0; --left) frame();
    }
    static void tap(Point where) {
        finger().began(where);
        finger().ended(where);
    }

    Ptr<Probe> probe(std::string name) { return make<Probe>(std::move(name), events_); }
    /// A callback that notes `event`.
    std::function<void()> note(std::string event) {
        return [this, event] { events_.push_back(event); };
    }
    /// What has been noted since the last call.
    Events events() { return std::exchange(events_, {}); }

    FakeRenderer renderer_;
    Events events_;

private:
    const int objectsBefore_ = (Scheduler::main(), Ref::liveObjects());
};

MATCHER_P2(IsAt, x, y, "") { return (arg - Point(x, y)).length() < 0.01f; }

inline void PrintTo(Point point, std::ostream* out) { *out << point.x << ", " << point.y; }

}  // namespace engine
