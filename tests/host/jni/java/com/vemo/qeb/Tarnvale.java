package com.vemo.qeb;

import static probe.Calls.record;

public class Tarnvale {
    public static Tarnvale getInstance() { return new Tarnvale(); }

    public boolean checkLogin() { record(); return false; }
    public void login() { record(); }
    public void login(String account, String password) { record(account, password); }
    public void pay(String text, long amount, int serverId) { record(text, amount, serverId); }
    public void changeAccount() { record(); }
    public void exit() { record(); }
    public void realName() { record(); }
    public void notify_to_open_url(String url) { record(url); }
    public void share(String text, boolean withPicture) { record(text, withPicture); }
    public void playerInfo(String id, String name, String level, String serverId, String server) {
        record(id, name, level, serverId, server);
    }
    public static native void loginResult(String account, String unused);
    public static native void changeResult(String account, String unused);
    public static native void notLogin();
    public static native void setMusic(int on);
}
