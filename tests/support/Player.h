// Plays the real game as a person does, without a display and on a virtual clock. See tests/README.md.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/Query.h"
#include "tests/support/Sight.h"
#include "tests/support/TestHost.h"

namespace engine {
class RecordingAudio;
}

namespace support {

/// Whatever the player does ends with `settle`, and what he cannot do throws Stuck. One exists at a time.
class Player {
public:
    /// Changes take effect at the next launch.
    struct Setup {
        /// The version server's base.
        std::string server;
        /// Empty means a temporary folder that goes with the player.
        std::string dataFolder;
        engine::Size frame{1136, 640};
        std::uint64_t seed = 1;
        /// Links the built pack into the download folder, so that a start has nothing to fetch.
        bool preinstalled = true;
        /// Where `shot` saves. Empty saves nothing.
        std::string galleryFolder;
        /// Also writes the game's log to standard error.
        bool echoLog = false;
    };

    static constexpr double kPatience = 60;

    Player();
    ~Player();

    Setup setup;
    TestHost host;

    // Starting and stopping

    /// Starts the game, which then shows its splash. Settings written before this are kept.
    void launch();
    /// Launches if need be, and waits for the login scene.
    void start();
    /// Leaves an account on the device for the automatic login, as an earlier session would have.
    void rememberAccount(const std::string& account, const std::string& password);
    /// Marks every step of the tutorial as seen on this device.
    void skipTutorial();
    /// Starts if need be, presses the login scene's button and waits for the home scene.
    void logIn();
    /// Shuts the game down. The data folder stays.
    void quit();
    /// Quits and starts again, up to the login scene.
    void restart();
    void background();
    void foreground();
    std::string dataFolder();

    // Looking

    /// By file name without a folder, or by frame name. One "*" stands for any text.
    Query picture(std::string_view name) const;
    /// A label that shows just the text of this key, in the game's language.
    Query text(std::string_view key) const;
    /// A label or input that shows just this.
    Query label(std::string_view literal) const;
    Query labelContaining(std::string_view part) const;
    /// Any of the four pictures of the card with this catalogue id.
    Query card(std::string_view listId) const;
    /// An edit box or text field.
    Query input() const;
    /// By class name without its namespace, for a class whose header the test does not include.
    Query ofClass(std::string_view name) const;
    template <class T>
    Query the() const {
        return {className(typeid(T)), [](engine::Node& node) { return dynamic_cast<T*>(&node) != nullptr; }};
    }
    /// Null when none is in sight.
    template <class T>
    T* find() const {
        return dynamic_cast<T*>(the<T>().find());
    }

    bool sees(const Query& query) const { return query.find() != nullptr; }
    bool seesPicture(std::string_view name) const { return sees(picture(name)); }
    /// Also when the text is only a part of a label.
    bool seesText(std::string_view key) const;
    bool seesLabel(std::string_view literal) const { return sees(label(literal)); }
    template <class T>
    bool sees() const {
        return sees(the<T>());
    }
    int count(const Query& query) const { return query.count(); }
    /// The classes, pictures and texts in sight, for a message: `EXPECT_TRUE(...) << player.screen()`.
    std::string screen() const;

    // Touching and typing. A tap is a real touch, so whatever covers the spot gets it.

    void tap(const Spot& spot);
    void tapPicture(std::string_view name) { tap(picture(name)); }
    void tapText(std::string_view key) { tap(text(key)); }
    void tapLabel(std::string_view literal) { tap(label(literal)); }
    /// Turns the wheel over the lists in sight, or over `list`, until the thing's centre shows. Returns `thing`.
    Query scrollTo(const Query& thing);
    Query scrollTo(const Query& thing, const Query& list);
    /// In steps of about 25 points, one a frame; the finger rests before it lifts.
    void drag(const Spot& from, const Spot& to);
    /// The parts of a gesture, for looking while the finger is down. Other fingers than the first, numbered from 1,
    /// go down and up while it is down, as on a phone.
    void press(const Spot& spot, int finger = 0);
    void moveTo(const Spot& spot, int finger = 0);
    void release(int finger = 0);
    /// Types into the input that has the keyboard. "\n" is the return key and "\b" deletes.
    void type(std::string_view text);
    /// Taps an input, deletes what it holds, types, and presses return.
    void fill(const Query& input, std::string_view text);
    /// The device's back key.
    void back();

    // Time. It is game time: only replies in flight take real time.

    /// Runs one frame, and more (two seconds' worth at most) while a reply or a scene change is under way.
    void settle();
    void wait(double seconds);
    /// Like `wait`, in frames of a whole second: for long countdowns.
    void skip(double seconds);
    void until(const std::function<bool()>& condition, std::string_view what = "a condition", double limit = kPatience);
    void until(const Query& query, double limit = kPatience);
    void untilGone(const Query& query, double limit = kPatience);
    void untilPicture(std::string_view name, double limit = kPatience) { until(picture(name), limit); }
    /// Also when the text is only a part of a label.
    void untilText(std::string_view key, double limit = kPatience);
    template <class T>
    T& until(double limit = kPatience) {
        until(the<T>(), limit);
        return dynamic_cast<T&>(the<T>().node());
    }
    /// While held, replies are not delivered, so that a test can look at what shows meanwhile.
    void holdReplies();
    void releaseReplies();
    /// The virtual time of day, in seconds since 1970. From any thread.
    double now() const;
    /// Jumps there without running a frame. It starts at noon UTC on Wednesday, 4 June 2025.
    void setClock(double time);

    // Listening. Names are file names without a folder.

    /// The music and effects started since the launch or `forgetSounds`, oldest first.
    std::vector<std::string> sounds() const;
    bool heard(std::string_view name) const;
    void forgetSounds();
    /// The piece that is playing; empty in silence.
    std::string music() const;
    /// For finer questions: what loops and what is paused.
    const engine::RecordingAudio& speaker() const;

    // Records

    /// Names a screen of the gallery, and checks that its labels can be read (see Legibility.h). It is saved only when
    /// the gallery is asked for.
    void shot(std::string_view name);
    void saveScreenshot(const std::string& path);
    /// The game's log since the launch.
    std::string log() const;
    /// Gives, and forgets, the pictures, frames, sounds and texts found missing. A test fails on any that is left.
    std::vector<std::string> takeMissing();
    /// Gives, and forgets, the labels of the named screens that cannot be read well. A test fails on any that is left.
    std::vector<std::string> takeIllegible();

private:
    struct State;

    void openDataFolder();
    void frame(double seconds = 1.0 / 60);
    bool scroll(engine::Node& list, const Query& thing);

    std::unique_ptr<State> state_;
};

}  // namespace support
