package com.vemo.android.manager;

import static probe.Calls.record;

public class AppManager {
    public static int start_check(String url) { record(url); return 9; }
    public static int start_download(String url, String folder, String file) { record(url, folder, file); return 9; }
    public static long get_app_file_downloaded_size() { record(); return 14; }
    public static int notify_to_install_app(String path) { record(path); return 9; }
    public static native void check_response(int result, long size);
    public static native void download_response(int result);
}
