package com.vemo.android.manager;

import static probe.Calls.record;

public class DataManager {
    public static int start_check(String url, long version) { record(url, version); return 9; }
    public static int start_download(String url, long version, String root, String cache, String file) {
        record(url, version, root, cache, file);
        return 9;
    }
    public static int start_unzip(String root, String cache, String file, String resources) {
        record(root, cache, file, resources);
        return 9;
    }
    public static int stop_unzip() { record(); return 9; }
    public static long get_data_package_downloaded_size() { record(); return 15; }
    public static long get_unziped_file_size_in_zip() { record(); return 16; }
    public static int delete_directory(String path) { record(path); return 9; }
    public static native void check_response(int result, long size);
    public static native void download_response(int result);
    public static native void unzip_response(int result, int state, long size);
    public static native void delete_directory_response();
}
