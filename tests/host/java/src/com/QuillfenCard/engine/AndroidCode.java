package com.QuillfenCard.engine;

import java.io.File;

/** Facts about the device, and small services. */
public final class AndroidCode {
    private AndroidCode() {
        throw new AssertionError("The game allocates this class without constructing it");
    }

    public String getAndroidDeviceId() {
        return "appId=com.QuillfenCard.Brakenhold,model=Java 🃏,systemVersion=17,deviceId=jvm,appVersion=1.0.0,Country=DE";
    }

    public String getCountryLanguage() {
        return "DE";
    }

    public static boolean checkStringlength(String text, int limit) {
        return text.codePointCount(0, text.length()) > (limit > 0 ? limit : 14);
    }

    public static void createDirIfNotExist(String path) {
        new File(path).mkdirs();
    }
}
