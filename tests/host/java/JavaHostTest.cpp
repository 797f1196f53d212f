// The Java host under src/ runs in a real virtual machine inside this process, so both sides of the bridge can be seen.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "Classes/account/login/LoginScene.h"
#include "Classes/foundation/app/DeviceData.h"
#include "Classes/foundation/app/EntryPoints.h"
#include "Classes/foundation/app/PlatformOperation.h"
#include "engine/core/Files.h"
#include "engine/core/Notifications.h"
#include "engine/scene/Director.h"
#include "host/java/Jni.h"
#include "tests/support/Device.h"

namespace game {
namespace {

using testing::ElementsAre;

// JNI's FindClass wants slashes between the parts of a name, not dots.
constexpr const char* kActivity = "com/QuillfenCard/Brakenhold/Corvane";
constexpr const char* kBridge = "com/QuillfenCard/Brakenhold/GameBridge";
constexpr const char* kWebView = "com/QuillfenCard/Brakenhold/MyWebView";
constexpr const char* kRenderer = "com/QuillfenCard/engine/EngineRenderer";
constexpr const char* kJournal = "com/QuillfenCard/engine/Journal";

class Listener : public TouchHandler, public TextReceiver {
public:
    bool touchBegan(const Touch&) override { return true; }
    void touchEnded(const Touch& touch) override { lifted.push_back(touch); }
    // Lets touches of a second finger through as well, which the input test needs.
    bool followsEveryFinger() const override { return true; }
    void insertText(std::string_view text) override { typed += text; }
    void deleteBackward() override { typed.pop_back(); }
    void focusChanged(bool) override {}

    std::vector<Touch> lifted;
    std::string typed;
};

// Tests call the C++ side through java and the Java side through call, and read what the Java
// classes were asked to do from a journal. All of them share one machine, while the game is
// started and ended anew around each test.
class JavaHost : public testing::Test {
protected:
    /// A process can start only one machine.
    static void SetUpTestSuite() {
        folder.emplace();
        // Finds the libraries from the running program's own place: its folder's parent, then lib.
        // The working directory therefore does not matter.
        const auto libraries = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "lib";
        // The options below hold bare pointers into these strings, so the strings must stay alive
        // and unmoved until the machine has been created. The first setting makes the machine
        // check how JNI is used.
        std::string settings[] = {"-Xcheck:jni",
                                  "-Xmx32m",
                                  "-XX:+UseSerialGC",
                                  "-XX:-UsePerfData",
                                  "-Djava.class.path=" + (libraries / "java-host").string(),
                                  "-Djava.library.path=" + libraries.string(),
                                  "-Ddata=" + folder->path(),
                                  "-Dpackage=" + files::contentFolder() + "/package",
                                  "-Dserver=http://127.0.0.1:1/"};
        std::vector<JavaVMOption> options;
        for (std::string& setting : settings) options.push_back({setting.data()});
        JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data()};
        JavaVM* machine = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&machine, reinterpret_cast<void**>(&env), &arguments), JNI_OK);
    }

    static void TearDownTestSuite() { folder.reset(); }

    JavaHost() {
        call(kActivity, "start");
        java = PlatformOperation::host();
        // Throws away what starting the game wrote, so each test sees only its own calls.
        journal();
    }

    ~JavaHost() override {
        // The exit is carried out in a frame, so one more has to run before the next test starts
        // the game again.
        call(kBridge, "exitApp");
        call(kActivity, "runFrame");
    }

    static void call(const char* className, const char* method) {
        jclass owner = env->FindClass(className);
        // Handles only static methods with no arguments and no result. A class that is not found
        // leaves an exception pending, which is reported below like one thrown by the method.
        if (owner) env->CallStaticVoidMethod(owner, env->GetStaticMethodID(owner, method, "()V"));
        env->DeleteLocalRef(owner);
        if (!env->ExceptionCheck()) return;
        env->ExceptionDescribe();
        ADD_FAILURE() << method << " threw";
    }

    static std::vector<std::string> journal() {
        // Frees the local references made here. No Java method is waiting to return on this
        // thread, so they would otherwise pile up.
        const host::jni::LocalFrame frame;
        jclass owner = env->FindClass(kJournal);
        jobject text =
            env->CallStaticObjectMethod(owner, env->GetStaticMethodID(owner, "take", "()Ljava/lang/String;"));
        EXPECT_FALSE(env->ExceptionCheck());
        // Reading also empties the journal: a second call gives only what has been written since.
        // Empty lines, such as the one after a final line break, are dropped.
        std::vector<std::string> lines = split(host::jni::toUtf8(static_cast<jstring>(text)), '\n');
        std::erase(lines, "");
        return lines;
    }

    static inline std::optional<support::TemporaryFolder> folder;
    static inline JNIEnv* env = nullptr;
    host::Host java;
};

TEST_F(JavaHost, AnswersComeBackWhole) {
    // The card lies beyond the 16-bit range, where JNI's own modified UTF-8 differs from the
    // standard form, so a plain copy of JNI's bytes would not match.
    EXPECT_THAT(java.getAndroidDeviceId(), testing::HasSubstr("model=Java 🃏,"));
    EXPECT_EQ(DeviceData::share().getDeviceId(), "jvm");
    EXPECT_EQ(java.getCountryLanguage(), "DE");
    // Three characters, though Java stores the emoji as two units: a count of units would give 4
    // and wrongly call the text too long.
    EXPECT_FALSE(java.checkStringlength("a😀卡", 3));
    EXPECT_TRUE(java.checkStringlength("a😀卡", 2));
    EXPECT_EQ(java.getSignature(), "signed \uFFFD");
    EXPECT_EQ(java.getEnabled(), 2);
    EXPECT_EQ(java.getStatus(), 3);
    java.createDirIfNotExist(folder->path() + "/new/below");
    EXPECT_TRUE(files::exists(folder->path() + "/new/below"));

    EXPECT_EQ(java.getPurchase(), "");
    PlatformOperation::buyProductByProduct_ID("gems", "😀");
    EXPECT_THAT(journal(), ElementsAre("sellPrudect[shared, gems, 😀, 392]"));
    EXPECT_EQ(java.getPurchaseStatus(), 6);
    EXPECT_EQ(java.getPurchase(), "gems for 😀");
}

TEST_F(JavaHost, CallsReachTheRightObjects) {
    // An empty button text arrives as an empty string, whereas the empty last argument of the
    // share calls below arrives as null.
    java.showNativeDialog("Leave?", "Yes", "");
    java.openUrl("http://127.0.0.1/");
    java.postPayNum(1.5f);
    java.googlePlayDispose();
    java.startRecording();
    java.stopRecording();
    java.shareTencentWeiBo("a", "/card.png");
    java.shareFacebook("b", "");
    // The byte \xff is not valid UTF-8, and must reach Java as U+FFFD instead of breaking the
    // call.
    java.shareTwitter("c\xff", "");
    java.displayWebView(1, 2, 3, 4);
    java.updateURL("http://127.0.0.1/news");
    java.removeWebView();
    EXPECT_THAT(
        journal(),
        ElementsAre("showNativeDialog[null, Leave?, Yes, ]", "openUrl[http://127.0.0.1/]", "postPayNum[shared, 1.5]",
                    "googlePlayDispose[]", "startRecording[shared]", "stopRecording[shared]",
                    "shareTencentWeiBo[a, /card.png]", "shareFacebook[b, null]", "shareTwitter[c\uFFFD, null]",
                    "displayWebView[1, 2, 3, 4]", "updateURL[http://127.0.0.1/news]", "removeWebView[]"));
}

TEST_F(JavaHost, WhatIsMissingOrFailsIsSkipped) {
    // An entry of the host can be empty, so it is tested before use. Sharing to WeiXin or Sina
    // then leaves no trace in the journal.
    EXPECT_FALSE(java.shareWX);
    PlatformOperation::share(SocialNetwork::WeiXin, "a", "");
    PlatformOperation::share(SocialNetwork::Sina, "b", "");
    // After this, removing the web view must do nothing. The Twitter share that follows proves
    // that no pending exception was left to spoil later calls.
    call(kWebView, "lose");
    java.removeWebView();
    PlatformOperation::share(SocialNetwork::Twitter, "c", "");
    EXPECT_THAT(journal(), ElementsAre("shareTwitter[c, null]"));
}

TEST_F(JavaHost, InputReachesTheGame) {
    const auto listener = make<Listener>();
    // The listener must be in place and focused before play, which sends the touches and the
    // typing.
    director().touches().add(listener, -1000, Swallow::Yes);
    director().keyboard().focus({listener.get(), *listener}, {});
    call(kActivity, "play");
    ASSERT_EQ(listener->lifted.size(), 2u);
    // The second finger is lifted first, and each finger keeps its own start: finger 0 still knows
    // (100, 600) after moving to (200, 600).
    EXPECT_EQ(listener->lifted[0].finger, 1);
    EXPECT_EQ(listener->lifted[0].location, Point(500, 490));
    EXPECT_EQ(listener->lifted[1].finger, 0);
    EXPECT_EQ(listener->lifted[1].start, Point(100, 600));
    EXPECT_EQ(listener->lifted[1].location, Point(200, 600));
    EXPECT_EQ(listener->typed, "Grüße 😀");

    // The back key asks through a dialog instead of ending the game.
    call(kRenderer, "nativeBackKey");
    EXPECT_THAT(journal(), ElementsAre(testing::StartsWith("showNativeDialog")));
}

TEST_F(JavaHost, RunsTheLifecycle) {
    call(kRenderer, "nativeOnPause");
    EXPECT_TRUE(director().isPaused());
    call(kRenderer, "nativeOnResume");
    EXPECT_THAT(journal(), ElementsAre("pauseRecording[shared]", "resumeRecording[shared]"));

    // A weak reference, so the test itself does not keep the scene alive.
    const Weak<Scene> logo = director().runningScene();
    int restored = 0;
    Notifications::share().observe(logo, "event_come_to_foreground", [&] { ++restored; });
    // A new drawing surface must bring the foreground event exactly once and leave the same scene
    // in place.
    call(kActivity, "makeSurface");
    EXPECT_EQ(restored, 1);
    EXPECT_EQ(director().nextScene(), logo.get());

    // The request only takes effect in the next frame, so the scene is looked at after one has
    // run.
    call(kBridge, "backToStartLayer");
    call(kActivity, "runFrame");
    EXPECT_NE(dynamic_cast<LoginScene*>(director().runningScene()->children().at(0).get()), nullptr);

    // Only now does the activity finish. The destructor repeats both calls, so they must also bear
    // a game that has already ended.
    call(kBridge, "exitApp");
    call(kActivity, "runFrame");
    EXPECT_THAT(journal(), ElementsAre("finish[]"));
    EXPECT_FALSE(isLaunched());
}

}  // namespace
}  // namespace game
