package com.vemo.android.jni_hub;

import static probe.Calls.record;

public class ExternalStorageHelperJniHub {
    public static boolean is_available() { record(); return true; }
    public static String get_root_path() { record(); return "/sd"; }
    public static long get_available_size() { record(); return 13; }
}
