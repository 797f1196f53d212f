// What the Java host calls: the library's load, the natives of com.QuillfenCard.engine.EngineRenderer, and the two
// orders of com.QuillfenCard.Brakenhold.GameBridge. All come on one thread. The game runs on the headless backend; a
// host with a surface of its own would install its renderer and sound output in nativeInit.
#include <jni.h>

#include "Classes/foundation/app/EntryPoints.h"
#include "Classes/foundation/app/PlatformString.h"
#include "engine/backends/headless/Headless.h"
#include "engine/core/Clock.h"
#include "engine/scene/Director.h"
#include "host/java/JavaHost.h"
#include "host/java/Jni.h"

namespace {

using engine::director;
using host::jni::toUtf8;

/// The `action` of nativeTouch.
enum class TouchAction { Began, Moved, Ended, Cancelled };

host::Host javaHost;
game::LaunchOptions options{.host = &javaHost, .dataFolder = game::PlatformString::getAndroidPath()};
std::optional<engine::Headless> backend;

}  // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* machine, void*) {
    host::jni::setMachine(machine);
    return JNI_VERSION_1_4;
}

/// Optional, before nativeInit. Null keeps a default.
JNIEXPORT void Java_com_QuillfenCard_engine_EngineRenderer_nativeConfigure(JNIEnv*, jclass, jstring dataFolder,
                                                                           jstring packageFolder,
                                                                           jstring versionServer) {
    if (dataFolder) options.dataFolder = toUtf8(dataFolder);
    if (packageFolder) options.packageFolder = toUtf8(packageFolder);
    if (versionServer) options.versionServer = toUtf8(versionServer);
}

/// The drawing surface was made: for the first time, or again after its context was lost.
JNIEXPORT void Java_com_QuillfenCard_engine_EngineRenderer_nativeInit(JNIEnv*, jclass, jint width, jint height) {
    if (game::isLaunched()) return game::restoreContext();
    javaHost = host::makeJavaHost();
    backend.emplace(engine::wallClock());
    director().setRenderer(&backend->renderer());
    options.frame = engine::Size(width, height);
    game::launch(options);
}

/// One frame. False once the game has ended.
JNIEXPORT jboolean Java_com_QuillfenCard_engine_EngineRenderer_nativeRender(JNIEnv*, jclass, jfloat elapsed) {
    if (!game::isLaunched()) return JNI_FALSE;
    if (director().hasEnded()) {
        game::shutDown();
        backend.reset();
        return JNI_FALSE;
    }
    backend->advance(elapsed);
    if (director().isAnimating()) {
        director().update(elapsed);
        director().draw();
    }
    return JNI_TRUE;
}

JNIEXPORT void Java_com_QuillfenCard_engine_EngineRenderer_nativeOnPause(JNIEnv*, jclass) { game::enterBackground(); }

JNIEXPORT void Java_com_QuillfenCard_engine_EngineRenderer_nativeOnResume(JNIEnv*, jclass) { game::enterForeground(); }

/// In pixels of the frame, y from the top. `pointer` is the motion event's pointer id, which names a finger from its
/// press to its lift.
JNIEXPORT void Java_com_QuillfenCard_engine_EngineRenderer_nativeTouch(JNIEnv*, jclass, jint action, jint pointer,
                                                                       jfloat x, jfloat y) {
    if (!game::isLaunched()) return;
    const engine::Point point = director().toWorld({x, y});
    switch (static_cast<TouchAction>(action)) {
        case TouchAction::Began: return director().touches().began(point, pointer);
        case TouchAction::Moved: return director().touches().moved(point, pointer);
        case TouchAction::Ended: return director().touches().ended(point, pointer);
        case TouchAction::Cancelled: return director().touches().cancelled(pointer);
    }
}

JNIEXPORT void Java_com_QuillfenCard_engine_EngineRenderer_nativeBackKey(JNIEnv*, jclass) {
    if (game::isLaunched()) director().keyboard().pressBackKey();
}

JNIEXPORT void Java_com_QuillfenCard_engine_EngineRenderer_nativeInsertText(JNIEnv*, jclass, jstring text) {
    if (game::isLaunched()) director().keyboard().insertText(toUtf8(text));
}

JNIEXPORT void Java_com_QuillfenCard_engine_EngineRenderer_nativeDeleteBackward(JNIEnv*, jclass) {
    if (game::isLaunched()) director().keyboard().deleteBackward();
}

JNIEXPORT void Java_com_QuillfenCard_Brakenhold_GameBridge_backToStartLayer(JNIEnv*, jclass) {
    game::backToGameStartLayer();
}

JNIEXPORT void Java_com_QuillfenCard_Brakenhold_GameBridge_exitApp(JNIEnv*, jclass) { game::exitGame(); }

}  // extern "C"
