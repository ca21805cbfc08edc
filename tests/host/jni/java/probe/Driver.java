package probe;

import com.vemo.android.manager.*;
import com.vemo.engine.Renderer;

/** Does to the library what a host does. */
public class Driver {
    public static void loadLinkedCopy() { System.loadLibrary("linked"); }

    public static void play(String library, String assets, String writable) throws Exception {
        System.load(library);
        Renderer.nativeSetFolders(assets, writable);
        Renderer.nativeInit(800, 480);
        Renderer.nativeInit(10, 10);
        Renderer.nativeRender();
        Renderer.nativeTouch(0, 5, 5);
        Renderer.nativeTouch(2, 5, 5);
        Renderer.nativeInsertText("a");
        Renderer.nativeDeleteBackward();
        Renderer.nativeBackKey();
        Renderer.nativeOnPause();
        Renderer.nativeNetTick();
        Renderer.nativeOnResume();
        for (int number = 0; number < CALLBACKS.length; ++number) {
            callBack(number);
            Renderer.nativeRender();
        }
        Renderer.nativeShutDown();
    }

    /** Answers the start-up's checks and taps until Start is heard: without an account it asks for another login. */
    public static boolean reachStartMenu(String library, String assets, String writable) {
        System.load(library);
        Renderer.nativeSetFolders(assets, writable);
        Renderer.nativeInit(800, 480);
        Calls.take();
        boolean started = false;
        for (int frame = 0; frame < 3000 && !started; ++frame) {
            Renderer.nativeRender();
            tap(478, 297); // "No" to sound
            tap(400, 355); // Start
            String calls = Calls.take();
            answer(calls);
            started = calls.contains("Tarnvale.login[");
        }
        Renderer.nativeShutDown();
        return started;
    }

    private static void tap(float x, float y) {
        Renderer.nativeTouch(0, x, y);
        Renderer.nativeTouch(2, x, y);
    }

    private static void answer(String calls) {
        if (calls.contains("start_data_version_check"))
            VersionManager.version_check_response(0, 2, "1@v1@");
        if (calls.contains("delete_directory"))
            DataManager.delete_directory_response();
        if (calls.contains("start_server_config_version_check"))
            VersionManager.version_check_response(0, 3, "1@");
        if (calls.contains("start_get_server_config_infor"))
            ServerConfigManager.get_server_config_infor_response(0, 10);
        if (calls.contains("start_download_server_config"))
            ServerConfigManager.download_server_config_response(0);
    }

    /** Calls it on a thread of its own, and passes on what that throws. */
    public static void callBack(int number) throws Exception {
        var task = new java.util.concurrent.FutureTask<Void>(CALLBACKS[number], null);
        new Thread(task).start();
        task.get();
    }

    private static final Runnable[] CALLBACKS = {
        () -> AppManager.check_response(0, 1L << 33),
        () -> AppManager.download_response(1),
        () -> DataManager.check_response(0, 20),
        () -> DataManager.download_response(2),
        () -> {
            DataManager.unzip_response(0, 0, 30);
            DataManager.unzip_response(3, 2, 0);
        },
        () -> DataManager.delete_directory_response(),
        () -> ServerConfigManager.get_server_config_infor_response(4, 40),
        () -> ServerConfigManager.download_server_config_response(5),
        () -> {
            VersionManager.version_check_response(1, 1, null);
            VersionManager.version_check_response(0, 2, "7@v7@");
        },
        () -> com.marvo.plek.Tarnvale.loginCallBack("ann", "\u6c49"),
        () -> com.marvo.plek.Tarnvale.changeAccountCallBack("bob", "Bob"),
        () -> com.marvo.plek.Tarnvale.logoutCallBack(),
        () -> com.vemo.qeb.Tarnvale.loginResult("cat", null),
        () -> com.vemo.qeb.Tarnvale.changeResult("dan", ""),
        () -> com.vemo.brun.Tarnvale.logoutResult(),
        () -> com.vemo.qeb.Tarnvale.notLogin(),
        () -> com.vemo.qeb.Tarnvale.setMusic(0),
    };
}
