package com.vemo.android.jni_hub;

import static probe.Calls.record;

public class NetworkHelperJniHub {
    public static boolean check_network_connect() { record(); return true; }
    public static String get_ip_address() { record(); return "10.0.0.2"; }
    public static int get_active_network_type() { record(); return 1; }
}
