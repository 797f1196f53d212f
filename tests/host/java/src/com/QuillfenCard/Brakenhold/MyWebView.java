package com.QuillfenCard.Brakenhold;

import com.QuillfenCard.engine.Journal;

/** A web view that shows nothing. */
public final class MyWebView {
    private static MyWebView view = new MyWebView();

    public static Object getJavaActivity() { return view; }
    public void displayWebView(int x, int y, int width, int height) { Journal.note("displayWebView", x, y, width, height); }
    public void updateURL(String address) { Journal.note("updateURL", address); }
    public void removeWebView() { Journal.note("removeWebView"); }

    /** From now on the game cannot obtain the view. */
    public static void lose() { view = null; }
}
