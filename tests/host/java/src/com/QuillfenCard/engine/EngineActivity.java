package com.QuillfenCard.engine;

/** The base of a game's activity. */
public class EngineActivity {
    public static void openUrl(String address) {
        Journal.note("openUrl", address);
    }
}
