package com.QuillfenCard.engine;

import java.util.Arrays;

/** What the game has asked of this host, a line a call. */
public final class Journal {
    private static final StringBuilder lines = new StringBuilder();

    public static void note(String method, Object... arguments) {
        lines.append(method).append(Arrays.toString(arguments)).append('\n');
    }

    public static String take() {
        String taken = lines.toString();
        lines.setLength(0);
        return taken;
    }
}
