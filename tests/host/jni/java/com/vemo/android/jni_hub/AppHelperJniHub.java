package com.vemo.android.jni_hub;

import static probe.Calls.record;

public class AppHelperJniHub {
    public static int get_version_code() { record(); return 105; }
    public static String get_version_name() { record(); return "1.0.5"; }
    public static String get_uuid() { record(); return "id-\u6c49\ud83d\ude00"; }
    public static String get_app_data_root_path() { record(); return null; }
    public static long get_app_data_path_available_size() { record(); return 12; }
    public static int open_url(String url) { record(url); return 9; }
    public static int install_app(String path) { record(path); return 9; }
    public static int get_resource_version() { record(); return 3; }
}
