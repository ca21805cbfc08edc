package com.vemo.engine;

import static probe.Calls.record;

public class Renderer {
    public static void setKeyboardVisible(boolean visible) { record(visible); }
    public static void quit() { record(); }
    public static native void nativeSetFolders(String assets, String writable);
    public static native void nativeInit(int width, int height);
    public static native void nativeRender();
    public static native void nativeOnPause();
    public static native void nativeOnResume();
    public static native void nativeNetTick();
    public static native void nativeTouch(int phase, float x, float y);
    public static native void nativeInsertText(String text);
    public static native void nativeDeleteBackward();
    public static native void nativeBackKey();
    public static native void nativeShutDown();
}
