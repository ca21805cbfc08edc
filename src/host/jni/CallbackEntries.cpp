// The answers of a Java host's managers and SDKs, which come on its own threads.

#include "app/host/Managers.h"
#include "app/sdk/ThirdPartySdk.h"
#include "host/jni/JniHost.h"

using namespace game;

extern "C" {

// JNI finds this function by its name, in which _1 stands for an underscore: check_1response is
// check_response in com.vemo.android.manager.AppManager. A rename on one side alone leaves the
// Java method without its native half.
JNIEXPORT void Java_com_vemo_android_manager_AppManager_check_1response(JNIEnv*, jclass, jint result, jlong size) {
    AndroidAppManager::getInstance().check_response(result, size);
}

JNIEXPORT void Java_com_vemo_android_manager_AppManager_download_1response(JNIEnv*, jclass, jint result) {
    AndroidAppManager::getInstance().download_response(result);
}

JNIEXPORT void Java_com_vemo_android_manager_DataManager_check_1response(JNIEnv*, jclass, jint result, jlong size) {
    AndroidDataManager::getInstance().check_response(result, size);
}

JNIEXPORT void Java_com_vemo_android_manager_DataManager_download_1response(JNIEnv*, jclass, jint result) {
    AndroidDataManager::getInstance().download_response(result);
}

// The result and the state go on as they came; nothing here judges them, so the manager must cope
// with whatever numbers Java sends.
JNIEXPORT void Java_com_vemo_android_manager_DataManager_unzip_1response(JNIEnv*, jclass, jint result, jint state,
                                                                         jlong size) {
    AndroidDataManager::getInstance().unzip_response(result, state, size);
}

// Carries no result, so the manager learns only that the answer has come, not whether the deletion
// worked.
JNIEXPORT void Java_com_vemo_android_manager_DataManager_delete_1directory_1response(JNIEnv*, jclass) {
    AndroidDataManager::getInstance().delete_directory_response();
}

JNIEXPORT void Java_com_vemo_android_manager_ServerConfigManager_get_1server_1config_1infor_1response(JNIEnv*, jclass,
                                                                                                      jint result,
                                                                                                      jlong size) {
    AndroidServerConfigManager::getInstance().get_server_config_infor_response(result, size);
}

// The native side uses the shorter download_response, as the app and data managers do; only the
// Java name spells out the server configuration.
JNIEXPORT void Java_com_vemo_android_manager_ServerConfigManager_download_1server_1config_1response(JNIEnv*, jclass,
                                                                                                    jint result) {
    AndroidServerConfigManager::getInstance().download_response(result);
}

// The text is copied into a std::string before the manager sees it, because a jstring argument is
// a local reference that ends when this function returns. A null text arrives as an empty one.
JNIEXPORT void Java_com_vemo_android_manager_VersionManager_version_1check_1response(JNIEnv* env, jclass, jint result,
                                                                                     jint type, jstring text) {
    AndroidVersionManager::getInstance().version_check_response(result, type, fromJava(*env, text));
}

// Null and empty look the same after the conversion, so a missing account or name reaches the SDK
// as "".
JNIEXPORT void Java_com_marvo_plek_Tarnvale_loginCallBack(JNIEnv* env, jclass, jstring account, jstring name) {
    ChannelSdk::getInstance().loginCallBack(fromJava(*env, account), fromJava(*env, name));
}

JNIEXPORT void Java_com_marvo_plek_Tarnvale_changeAccountCallBack(JNIEnv* env, jclass, jstring account, jstring name) {
    ChannelSdk::getInstance().changeAccountCallBack(fromJava(*env, account), fromJava(*env, name));
}

// Calls a static function, so unlike the two callbacks above it does not fetch the instance here.
JNIEXPORT void Java_com_marvo_plek_Tarnvale_logoutCallBack(JNIEnv*, jclass) {
    ChannelSdk::logoutCallBack();
}

// The second string is left unnamed and goes no further. It must stay in the list, since the
// parameters have to match what the Java declaration passes.
JNIEXPORT void Java_com_vemo_qeb_Tarnvale_loginResult(JNIEnv* env, jclass, jstring account, jstring) {
    ThirdPartySdk::getInstance().loginResult(fromJava(*env, account));
}

// As with loginResult, only the account is used and the second string is dropped.
JNIEXPORT void Java_com_vemo_qeb_Tarnvale_changeResult(JNIEnv* env, jclass, jstring account, jstring) {
    ThirdPartySdk::getInstance().changeResult(fromJava(*env, account));
}

JNIEXPORT void Java_com_vemo_brun_Tarnvale_logoutResult(JNIEnv*, jclass) {
    ThirdPartySdk::getInstance().logoutResult();
}

JNIEXPORT void Java_com_vemo_qeb_Tarnvale_notLogin(JNIEnv*, jclass) {
    ThirdPartySdk::notLogin();
}

// Java sends a number rather than a boolean: 0 turns the music off, and any other value, such as 1
// or -1, turns it on.
JNIEXPORT void Java_com_vemo_qeb_Tarnvale_setMusic(JNIEnv*, jclass, jint on) {
    ThirdPartySdk::setMusic(on != 0);
}

} // extern "C"
