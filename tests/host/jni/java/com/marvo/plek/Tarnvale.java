package com.marvo.plek;

import static probe.Calls.record;

public class Tarnvale {
    public static void login() { record(); }
    public static void relogin() { record(); }
    public static void logout() { record(); }
    public static void exit() { record(); }
    public static int callExit() { record(); return 1; }
    public static void callPay(String id, String name, String level, String serverId, String server, String amount) {
        record(id, name, level, serverId, server, amount);
    }
    public static void playerInfo(String id, String name, String level, String serverId, String server,
            String timestamp, boolean isNew) {
        record(id, name, level, serverId, server, timestamp, isNew);
    }
    public static native void loginCallBack(String account, String name);
    public static native void changeAccountCallBack(String account, String name);
    public static native void logoutCallBack();
}
