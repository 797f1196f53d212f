package com.QuillfenCard.Brakenhold;

/** The host's two orders to the game. */
public final class GameBridge {
    public static native void backToStartLayer();
    public static native void exitApp();
}
