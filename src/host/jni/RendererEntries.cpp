// How a Java host loads the library, runs its frames and passes input to it.

#include "engine/input/Keyboard.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "host/jni/JniHost.h"
#include "launch/GameApp.h"

using namespace game;

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    // Static because Host::install() is given only the address, which has to stay valid after this
    // function returns.
    static JniHost host(*vm);
    Host::install(&host);
    return JNI_VERSION_1_4;
}

JNIEXPORT void Java_com_vemo_engine_Renderer_nativeSetFolders(JNIEnv* env, jclass, jstring assets, jstring writable) {
    Files::setAssetRoot(fromJava(*env, assets));
    Files::setWritableFolder(fromJava(*env, writable));
}

// A repeated call while the game runs changes nothing, not even the frame size, since the launch
// returns early.
JNIEXPORT void Java_com_vemo_engine_Renderer_nativeInit(JNIEnv*, jclass, jint width, jint height) {
    GameApp::applicationDidFinishLaunching({width, height});
}

JNIEXPORT void Java_com_vemo_engine_Renderer_nativeRender(JNIEnv*, jclass) {
    // A frame asked for while the director has no view is skipped, so Java may start its render
    // loop before the launch.
    if (Director::instance().hasView())
        Director::instance().mainLoop();
}

JNIEXPORT void Java_com_vemo_engine_Renderer_nativeOnPause(JNIEnv*, jclass) {
    GameApp::applicationDidEnterBackground();
}

JNIEXPORT void Java_com_vemo_engine_Renderer_nativeOnResume(JNIEnv*, jclass) {
    GameApp::applicationWillEnterForeground();
}

JNIEXPORT void Java_com_vemo_engine_Renderer_nativeNetTick(JNIEnv*, jclass) {
    GameApp::netTick();
}

JNIEXPORT void Java_com_vemo_engine_Renderer_nativeTouch(JNIEnv*, jclass, jint phase, jfloat x, jfloat y) {
    // The phase comes as a bare number, so it is checked before the cast. The check takes
    // Cancelled as the highest value, and Java must number the phases as TouchPhase does.
    if (phase >= 0 && phase <= static_cast<jint>(TouchPhase::Cancelled))
        Director::instance().touch(static_cast<TouchPhase>(phase), {x, y});
}

JNIEXPORT void Java_com_vemo_engine_Renderer_nativeInsertText(JNIEnv* env, jclass, jstring text) {
    // A null text is typed as an empty string.
    Keyboard::type(fromJava(*env, text));
}

JNIEXPORT void Java_com_vemo_engine_Renderer_nativeDeleteBackward(JNIEnv*, jclass) {
    Keyboard::backspace();
}

JNIEXPORT void Java_com_vemo_engine_Renderer_nativeBackKey(JNIEnv*, jclass) {
    Keyboard::pressBack();
}

JNIEXPORT void Java_com_vemo_engine_Renderer_nativeShutDown(JNIEnv*, jclass) {
    GameApp::shutDown();
}

} // extern "C"
