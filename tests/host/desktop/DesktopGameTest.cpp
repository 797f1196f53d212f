/*
 * Drives the desktop game through SDL's event queue, with SDL's dummy video and audio drivers, and
 * checks what comes out. Tests queue raw mouse, key, text and window events, a frame takes them
 * in, and a listener notes whatever the game's own notices and panels let through. Store, sharing,
 * web and browser calls go straight to the game's host object and are then answered by a click or
 * a key. The realm test stands apart and needs no window, and the gallery saves pictures of the
 * panels.
 */
#include "host/desktop/DesktopGame.h"
#include "host/desktop/OwnRealm.h"

#include <SDL2/SDL.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "Classes/foundation/app/EntryPoints.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/TextInput.h"
#include "tests/support/Device.h"

namespace host {
namespace {

using namespace engine;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// World points of the notices' buttons in a window of 1136 by 640. The pair lies evenly about the
// middle: 568 - 114 = 454 and 568 + 114 = 682. A change to the notices' layout has to be followed
// here, or the clicks miss.
constexpr Point kFirstOfTwoButtons{454, 240};
constexpr Point kSecondOfTwoButtons{682, 240};
constexpr Point kFirstOfTwoInNotice{454, 210};

/// Notes the touches and the typing that reach the game.
class Listener : public TouchHandler, public TextReceiver {
public:
    // Returning true claims the touch, which is what brings the later moves and the end to this
    // listener.
    bool touchBegan(const Touch& touch) override { return note("began", touch.location), true; }
    void touchMoved(const Touch& touch) override { note("moved", touch.location); }
    void touchEnded(const Touch& touch) override { note("ended", touch.location); }
    void touchCancelled(const Touch&) override { heard.emplace_back("cancelled"); }
    bool wheelTurned(Point location, float) override { return note("wheel", location), true; }
    void insertText(std::string_view text) override { heard.emplace_back(text); }
    void deleteBackward() override { heard.emplace_back("delete"); }
    void focusChanged(bool) override {}

    std::vector<std::string> heard;

private:
    // Keeps only x, rounded to a whole number, so tests give each gesture its own x to tell them
    // apart.
    void note(const char* what, Point at) { heard.push_back(format("{} {:.0f}", what, at.x)); }
};

/// The game in an unseen window, at its splash screen, with no server to reach.
class DesktopTest : public testing::Test {
protected:
    DesktopTest() {
        // SDL reads both variables when it starts, so they must be set before the game is built.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The same tests can run in another language by setting this variable; otherwise they run
        // as US.
        const char* country = std::getenv("BRAKENHOLD_COUNTRY");
        game.emplace(Options{.server = "http://127.0.0.1:1/", .country = country ? country : "US"}, data);
        // At this size one window pixel is one world unit across, which lets moveTo pass a window
        // x that the listener hears as the same world x.
        SDL_SetWindowSize(game->window().handle(), 1136, 640);
        frame();
        // The listener claims every touch it is offered, so silence in its notes proves that a
        // notice or a panel took the click first.
        director().touches().add(listener, -1000, Swallow::Yes);
    }

    void frame() { game->runFrame(0); }
    // Adds the event straight to the queue. SDL_PushEvent would also run SDL's event filter and
    // watchers.
    static void push(SDL_Event event) { SDL_PeepEvents(&event, 1, SDL_ADDEVENT, 0, 0); }

    // Only queues the event. Unlike click, key and windowEvent it runs no frame, so a test can
    // have several events handled within one frame.
    void button(Uint32 type, Point world) {
        const Point at = game->window().toWindow(world);
        push({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = int(at.x), .y = int(at.y)}});
    }
    static void moveTo(int x) { push({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = 320}}); }
    void click(Point world) {
        button(SDL_MOUSEBUTTONDOWN, world);
        button(SDL_MOUSEBUTTONUP, world);
        frame();
    }
    void key(SDL_Keycode code, Uint16 modifiers = 0) {
        push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = code, .mod = modifiers}}});
        frame();
    }
    void windowEvent(Uint8 event) {
        push({.window = {.type = SDL_WINDOWEVENT, .event = event}});
        frame();
    }

    // The order matters: the data folder needs the temporary one, and the game needs the data
    // folder, so they are built downwards and destroyed upwards. The game is optional because it
    // must wait for the environment set in the constructor.
    support::TemporaryFolder folder;
    DataFolder data{folder.path()};
    Ptr<Listener> listener = make<Listener>();
    std::optional<DesktopGame> game;
};

TEST_F(DesktopTest, AShakyClickIsATapAndADragStartsWithOneLongMove) {
    button(SDL_MOUSEBUTTONDOWN, {100, 320});
    // At 123 the pointer is 23 from the press and still counts as a shaky click, so no move is
    // heard and the end is reported at 100, not at 110 where the button came up.
    for (const int x : {105, 123}) moveTo(x), frame();
    button(SDL_MOUSEBUTTONUP, {110, 320});

    button(SDL_MOUSEBUTTONDOWN, {200, 320});
    // At 210 nothing is heard yet. At 225, 25 from the press, the drag begins with a single move
    // that covers the whole distance.
    for (const int x : {210, 225}) moveTo(x), frame();
    // Both moves fall into one frame, and only the last, 227, is passed on.
    for (const int x : {226, 227}) moveTo(x);
    frame();
    button(SDL_MOUSEBUTTONUP, {230, 320});
    // The wheel event carries no position here, so the game uses the pointer's last place, 230.
    push({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = 1}});
    frame();
    EXPECT_THAT(listener->heard, ElementsAre("began 100", "ended 100", "began 200", "moved 225", "moved 227",
                                             "moved 230", "ended 230", "wheel 230"));
}

TEST_F(DesktopTest, MinimisingIsTheBackgroundAndCancelsTheGesture) {
    // The press is still queued when the window event joins it; one frame handles both in order,
    // so the touch begins before it is cancelled.
    button(SDL_MOUSEBUTTONDOWN, {100, 320});
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(director().isPaused());
    EXPECT_THAT(listener->heard, ElementsAre("began 100", "cancelled"));
    windowEvent(SDL_WINDOWEVENT_RESTORED);
    EXPECT_FALSE(director().isPaused());
}

// Drawing without a graphics card presents at once, and the clock here moves only while the loop sleeps.
TEST_F(DesktopTest, TheLoopWaitsOutEachFrameThatPresentedAtOnce) {
    double now = 0;
    int frames = 0;
    // The 120 waits at 60 frames a second end at 120 / 60 = 2 seconds on this clock. A frame that
    // skipped its wait would leave the time short of its count, and exitGame in the last wait is
    // what makes run return.
    engine::FramePacer pacer(60, {.now = [&] { return now; },
                                  .sleepUntil =
                                      [&](double until) {
                                          now = until;
                                          if (++frames == 120) game::exitGame();
                                      }});
    game->run(pacer);
    EXPECT_EQ(frames, 120);
    EXPECT_NEAR(now, 2, 1e-9);
}

TEST_F(DesktopTest, TypingAndPastingReachTheFocusedInput) {
    director().keyboard().focus({listener.get(), *listener}, {0, 0, 100, 30});
    // Text input is switched on during a frame, not by focus itself.
    frame();
    EXPECT_TRUE(SDL_IsTextInputActive());
    // While "ka" is being composed, Backspace belongs to the input method, so no "delete" is heard
    // for it. The finished character then ends the composition, and the later Backspace does reach
    // the game.
    push({.edit = {.type = SDL_TEXTEDITING, .text = "ka"}});
    key(SDLK_BACKSPACE);
    push({.text = {.type = SDL_TEXTINPUT, .text = "卡"}});
    // Pasted text must stay on one line: the inner line break becomes a space and the last one is
    // dropped.
    SDL_SetClipboardText("two\nlines\n");
    key(SDLK_v, KMOD_LCTRL);
    key(SDLK_BACKSPACE);
    key(SDLK_RETURN);
    EXPECT_THAT(listener->heard, ElementsAre("卡", "two lines", "delete", "\n"));
}

TEST_F(DesktopTest, TabMovesThroughTheFieldsOfAFormAsClicksWould) {
    // A form: a name and a password in one row, and an email beneath, beside a hidden box; above it, a form of its
    // own that the player has closed.
    Scene& scene = *director().runningScene();
    const auto addBox = [](Node& form, Point at) {
        auto box = make<EditBox>(Size(200, 40), "");
        form.add(box).at(at);
        return box;
    };
    Node& form = *scene.add(make<Node>());
    const auto email = addBox(form, {300, 300});
    const auto name = addBox(form, {300, 400});
    // Three units higher than the name, yet meant as the same row. Sorting strictly by height
    // would put the password before the name; within a row the order must go from left to right.
    const auto password = addBox(form, {600, 403});
    password->setPassword(true);
    addBox(form, {600, 300})->setVisible(false);
    Node& closed = *scene.add(make<Node>());
    addBox(closed, {300, 200});
    addBox(closed, {600, 200});
    // The boxes inside remain visible in themselves, so Tab has to look at their parents too in
    // order to skip them.
    closed.setVisible(false);
    frame();

    const auto type = [this](const char* text) {
        SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
        // The event starts zeroed and the last byte is never written, so the text stays terminated
        // even if it had to be cut.
        std::strncpy(event.text.text, text, sizeof event.text.text - 1);
        push(event);
        frame();
    };
    // With nothing focused, Tab starts at the first field. Four presses go name, password, email
    // and round to name; the two with Shift then go back to email and password.
    key(SDLK_TAB);
    type("ann");
    key(SDLK_TAB);
    type("secret");
    key(SDLK_TAB);
    type("ann@example.org");
    key(SDLK_TAB);
    EXPECT_TRUE(name->hasKeyboard());
    key(SDLK_TAB, KMOD_LSHIFT);
    EXPECT_TRUE(email->hasKeyboard());
    key(SDLK_TAB, KMOD_LSHIFT);
    EXPECT_TRUE(password->hasKeyboard());
    EXPECT_EQ(std::tuple(name->text(), password->text(), email->text()),
              std::tuple("ann", "secret", "ann@example.org"));
    EXPECT_TRUE(SDL_IsTextInputActive());

    // A note that takes its own touches is a form of its own, even of one box; with nothing focused, the topmost
    // form takes the keyboard.
    Node& note = *scene.add(make<Node>());
    // Taking touches is what sets the note apart as a form, so Tab from its only box comes back to
    // that box instead of moving to the fields below.
    note.setTouchEnabled(true);
    const auto alone = addBox(note, {450, 100});
    frame();
    alone->attachKeyboard();
    key(SDLK_TAB);
    EXPECT_TRUE(alone->hasKeyboard());
    alone->detachKeyboard();
    note.setVisible(false);
    // The hidden note no longer counts, so the form below is the topmost. Going backwards with
    // nothing focused starts at its last field, the email.
    key(SDLK_TAB, KMOD_LSHIFT);
    EXPECT_TRUE(email->hasKeyboard());
}

TEST_F(DesktopTest, EscapeAsksBeforeTheGameEnds) {
    key(SDLK_ESCAPE);
    // A click beside the question must be swallowed, not passed to the game. The second button
    // then closes the question, and the next two Escapes open and close it again.
    click({10, 10});
    click(kSecondOfTwoButtons);
    key(SDLK_ESCAPE);
    key(SDLK_ESCAPE);
    EXPECT_THAT(listener->heard, IsEmpty());
    // No question is open now, so a click where the first button was must not end the game.
    click(kFirstOfTwoButtons);
    EXPECT_FALSE(director().hasEnded());

    key(SDLK_ESCAPE);
    click(kFirstOfTwoButtons);
    EXPECT_TRUE(director().hasEnded());
}

TEST_F(DesktopTest, TheTestStoreSellsOnlyWhenThePlayerAgrees) {
    const Host& host = game->host();
    host.sellPrudect("gems60", "payload", "key");
    EXPECT_EQ(PurchaseStatus(host.getPurchaseStatus()), PurchaseStatus::Pending);
    // The purchase stays pending until the notice is answered, and agreeing makes the receipt
    // readable.
    click(kFirstOfTwoInNotice);
    EXPECT_EQ(PurchaseStatus(host.getPurchaseStatus()), PurchaseStatus::Consumed);
    const Json purchase = *Json::parse(host.getPurchase());
    EXPECT_EQ(purchase["productId"].asString(), "gems60");
    EXPECT_EQ(purchase["developerPayload"].asString(), "payload");

    host.sellPrudect("gems60", "another", "key");
    // Escape counts as a refusal. The receipt of the earlier sale must be gone as well, or it
    // could be taken for this one.
    key(SDLK_ESCAPE);
    EXPECT_EQ(PurchaseStatus(host.getPurchaseStatus()), PurchaseStatus::Failed);
    EXPECT_EQ(host.getPurchase(), "");
}

TEST_F(DesktopTest, SharingCopiesTheText) {
    game->host().shareTwitter("Join me", "");
    const std::unique_ptr<char, void (*)(void*)> clipboard(SDL_GetClipboardText(), SDL_free);
    EXPECT_STREQ(clipboard.get(), "Join me");
    // The text is on the clipboard at once, but the share counts as running until the notice is
    // closed.
    EXPECT_EQ(ShareStatus(game->host().getStatus()), ShareStatus::Running);
    key(SDLK_RETURN);
    EXPECT_EQ(ShareStatus(game->host().getStatus()), ShareStatus::Shared);
}

TEST_F(DesktopTest, TheWebPanelTakesOnlyItsOwnTouches) {
    // The panel's y is measured from the top while world points count from the bottom. In a window
    // 640 high, the click at y 500 is 140 from the top, inside 40 to 340; the one at y 200 is 440
    // down, outside.
    game->host().displayWebView(200, 40, 600, 300);
    click({300, 500});
    click({310, 200});
    game->host().removeWebView();
    click({320, 500});
    EXPECT_THAT(listener->heard, ElementsAre("began 310", "ended 310", "began 320", "ended 320"));
}

TEST_F(DesktopTest, AnAddressGoesToTheBrowserOrElseToTheClipboard) {
    const std::string opened = folder.path() + "/opened";
    const std::string opener = folder.path() + "/bin/xdg-open";
    files::createDirectories(folder.path() + "/bin");
    ASSERT_TRUE(files::write(opener, format("#!/bin/sh\necho \"$1\" >> {}\n", opened)));
    ASSERT_EQ(chmod(opener.c_str(), 0755), 0);
    const std::string usualPath = std::getenv("PATH");
    // Empties the clipboard first, so whatever it holds afterwards came from openUrl, and puts
    // PATH back at once for the rest of the process.
    const auto openWith = [&](const std::string& path, const char* address) {
        setenv("PATH", path.c_str(), 1);
        SDL_SetClipboardText("");
        game->host().openUrl(address);
        setenv("PATH", usualPath.c_str(), 1);
    };
    const auto clipboard = [] {
        const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
        return std::string(text ? text.get() : "");
    };

    openWith(folder.path() + "/bin", "http://127.0.0.1:4469/a");
    const auto wasOpened = [&] { return files::read(opened).value_or(""); };
    // The opener may still be running when openUrl returns. Waits up to 300 times 10 ms, about 3
    // seconds, for the line's end, so that a half-written line is not compared.
    for (int tries = 0; tries < 300 && !wasOpened().ends_with('\n'); ++tries) std::this_thread::sleep_for(10ms);
    EXPECT_EQ(wasOpened(), "http://127.0.0.1:4469/a\n");
    EXPECT_EQ(clipboard(), "");
    click({10, 10});
    EXPECT_THAT(listener->heard, ElementsAre("began 10", "ended 10")) << "no notice";

    // The folder does not exist, and the empty entry after the colon stands for the current
    // directory, so no opener is found there and the clipboard has to serve.
    openWith(folder.path() + "/nothing:", "http://127.0.0.1:4469/b");
    EXPECT_EQ(clipboard(), "http://127.0.0.1:4469/b");
    click({10, 10});
    EXPECT_THAT(listener->heard, ElementsAre("began 10", "ended 10")) << "the notice takes the click";
    key(SDLK_RETURN);
    click({10, 10});
    EXPECT_EQ(listener->heard.size(), 4);
    EXPECT_EQ(wasOpened(), "http://127.0.0.1:4469/a\n");
}

TEST(OwnRealm, APortThatIsTakenSaysWhatToDo) {
    support::TemporaryFolder first;
    support::TemporaryFolder second;
    std::optional<realm::Realm> holder;
    // Port 0 lets the system pick a free one, which holder->port() then tells. The second realm
    // gets its own data folder, so that only the port can be in the way.
    host::startOwnRealm(holder, {.port = 0, .dataDir = first.path()}, "US");
    const realm::Options again{.port = holder->port(), .dataDir = second.path()};
    const auto complaint = [&](const char* country) {
        std::optional<realm::Realm> realm;
        try {
            host::startOwnRealm(realm, again, country);
        } catch (const std::runtime_error& error) {
            return std::string(error.what());
        }
        // Returned when nothing was thrown; it matches none of the expected texts, so the test
        // fails.
        return std::string("started");
    };
    const std::string english = complaint("US");
    EXPECT_THAT(english, testing::StartsWith(format("Cannot listen on 127.0.0.1:{}: ", holder->port())));
    EXPECT_THAT(english, testing::HasSubstr(format("--server {}\n", holder->url())));
    EXPECT_THAT(english, testing::HasSubstr("\"Playing together\""));
    EXPECT_THAT(complaint("DE"), testing::HasSubstr("Ein anderes Spiel"));
    EXPECT_THAT(complaint("CN"), testing::HasSubstr("请关闭它"));
}

class DesktopGallery : public DesktopTest {
protected:
    void shot(const char* name) {
        const char* gallery = std::getenv("BRAKENHOLD_GALLERY");
        const char* country = std::getenv("BRAKENHOLD_COUNTRY");
        // Pictures go to the gallery only when both variables are set, in a folder for each
        // country; otherwise they land in the test's temporary folder.
        const std::string place = gallery && country ? format("{}/1136x640-{}", gallery, country) : folder.path();
        files::createDirectories(place);
        EXPECT_TRUE(director().renderer().savePng(game->compose(), director().visibleArea(), director().frameSize(),
                                                  format("{}/desktop-{}.png", place, name)));
        // Closes the panel just taken, so that the next picture does not show it too.
        key(SDLK_ESCAPE);
    }
};

TEST_F(DesktopGallery, Panels) {
    key(SDLK_ESCAPE);
    shot("exit");
    game->host().sellPrudect("gems60", "payload", "key");
    shot("store");
    game->host().shareFacebook("I have won a five-star card in Brakenhold! Join me with the invitation code 4F7K2.",
                               "");
    shot("share");
    game->host().displayWebView(240, 130, 720, 420);
    game->host().updateURL("http://127.0.0.1:4469/orvandel/activity.html");
    shot("web");
}

}  // namespace
}  // namespace host
