package com.vemo.brun;

public class Tarnvale {
    public static native void logoutResult();
}
