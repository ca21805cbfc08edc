package com.vemo.android.manager;

import static probe.Calls.record;

public class VersionManager {
    public static int start_app_version_check(String url, long version) { record(url, version); return 9; }
    public static int start_data_version_check(String url, long version) { record(url, version); return 9; }
    public static int start_server_config_version_check(String url, long version) { record(url, version); return 9; }
    public static native void version_check_response(int result, int type, String text);
}
