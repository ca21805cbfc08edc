package com.vemo.android.util;

import static probe.Calls.record;

public class AppInforUtil {
    public static int get_version_code() { record(); return 105; }
    public static String get_version_name() { record(); return "1.0.5"; }
    public static String get_uuid() { record(); return "id-\u6c49\ud83d\ude00"; }
    public static boolean check_network_connect() { record(); return true; }
    public static String get_ip_address() { record(); return "10.0.0.2"; }
    public static boolean check_sdcard_state() { record(); return true; }
    public static String get_sdcard_full_path() { record(); return "/sd"; }
    public static long get_sdcard_available_size() { record(); return 1L << 40; }
    public static String get_app_install_full_path() { record(); return "/app"; }
    public static long get_app_install_full_path_available_size() { record(); return 11; }
}
