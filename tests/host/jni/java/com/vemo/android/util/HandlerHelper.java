package com.vemo.android.util;

import static probe.Calls.record;

public class HandlerHelper {
    public static int notify_to_open_url(String url) { record(url); return 9; }
}
