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
