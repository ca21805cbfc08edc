package com.vemo.android.manager;

import static probe.Calls.record;

public class ServerConfigManager {
    public static int start_get_server_config_infor(String url) { record(url); return 9; }
    public static int start_download_server_config(String url, String path) { record(url, path); return 9; }
    public static long get_downloaded_size() { record(); return 17; }
    public static native void get_server_config_infor_response(int result, long size);
    public static native void download_server_config_response(int result);
}
