package com.QuillfenCard.engine;

/** The game's entry points. All are called on one thread. */
public final class EngineRenderer {
    public static final int TOUCH_BEGAN = 0, TOUCH_MOVED = 1, TOUCH_ENDED = 2, TOUCH_CANCELLED = 3;

    static {
        System.loadLibrary("brakenhold_java");
    }

    public static native void nativeConfigure(String dataFolder, String packageFolder, String versionServer);
    public static native void nativeInit(int width, int height);
    public static native boolean nativeRender(float elapsedSeconds);
    public static native void nativeOnPause();
    public static native void nativeOnResume();
    /** `pointer` is the motion event's pointer id. */
    public static native void nativeTouch(int action, int pointer, float x, float y);
    public static native void nativeBackKey();
    public static native void nativeInsertText(String text);
    public static native void nativeDeleteBackward();
}
