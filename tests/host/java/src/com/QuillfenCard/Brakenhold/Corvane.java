package com.QuillfenCard.Brakenhold;

import com.QuillfenCard.engine.EngineActivity;
import com.QuillfenCard.engine.EngineRenderer;
import com.QuillfenCard.engine.Journal;

/** The host's activity. It notes what the game asks, and on purpose lacks shareWX and fails at shareSina. */
public final class Corvane extends EngineActivity {
    private static final Corvane shared = new Corvane("shared");
    private static String purchase;

    /** Null in an object that the game has allocated for one call. */
    private final String role;

    private Corvane(String role) { this.role = role; }

    public static Object shareClass() { return shared; }
    public void showNativeDialog(String message, String yes, String no) { Journal.note("showNativeDialog", role, message, yes, no); }

    public void sellPrudect(String product, String payload, String key) {
        Journal.note("sellPrudect", role, product, payload, key.length());
        purchase = product + " for " + payload;
    }
    public static int getPurchaseStatus() { return purchase == null ? 0 : 6; }
    public String getPurchase() { return purchase; }
    public String getSignature() { return "signed \ud83c"; }
    public static void googlePlayDispose() { Journal.note("googlePlayDispose"); }
    public void postPayNum(float amount) { Journal.note("postPayNum", role, amount); }

    public static int getRecordingStatus() { return 7; }
    public static int isPaused() { return 1; }
    public static int getEnabled() { return 2; }
    public void startRecording() { Journal.note("startRecording", role); }
    public void stopRecording() { Journal.note("stopRecording", role); }
    public void pauseRecording() { Journal.note("pauseRecording", role); }
    public void resumeRecording() { Journal.note("resumeRecording", role); }

    public static void shareTencentWeiBo(String text, String picture) { Journal.note("shareTencentWeiBo", text, picture); }
    public static void shareSina(String text, String picture) { throw new IllegalStateException("no network"); }
    public static void shareFacebook(String text, String picture) { Journal.note("shareFacebook", text, picture); }
    public static void shareTwitter(String text, String picture) { Journal.note("shareTwitter", text, picture); }
    public static int getStatus() { return 3; }

    // What the activity does to the game.

    public static void start() {
        EngineRenderer.nativeConfigure(System.getProperty("data"), System.getProperty("package"), System.getProperty("server"));
        makeSurface();
    }

    public static void makeSurface() { EngineRenderer.nativeInit(2272, 1280); }

    public static void runFrame() {
        if (!EngineRenderer.nativeRender(1 / 60f)) Journal.note("finish");
    }

    public static void play() {
        EngineRenderer.nativeTouch(EngineRenderer.TOUCH_BEGAN, 0, 200, 80);
        EngineRenderer.nativeTouch(EngineRenderer.TOUCH_BEGAN, 1, 1000, 300);
        EngineRenderer.nativeTouch(EngineRenderer.TOUCH_MOVED, 0, 400, 80);
        EngineRenderer.nativeTouch(EngineRenderer.TOUCH_ENDED, 1, 1000, 300);
        EngineRenderer.nativeTouch(EngineRenderer.TOUCH_ENDED, 0, 400, 80);
        EngineRenderer.nativeInsertText("Grüße 😀!");
        EngineRenderer.nativeDeleteBackward();
    }
}
