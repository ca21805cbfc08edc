/*
 * Turns the events of a host's life cycle into calls on the director, the sound and the network.
 * The launch sets up the engine and the shared helpers, hooks the clock, the network and the
 * global tick into the director and pushes the first scene. Going to the background and coming
 * back mirror each other, so a step added to one usually needs its opposite in the other.
 */
#include "launch/GameApp.h"

#include "app/GlobalTick.h"
#include "app/config/PackagedSettings.h"
#include "app/files/FileHelper.h"
#include "app/host/AndroidDeviceInfor.h"
#include "app/host/HostHelpers.h"
#include "app/util/Sound.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/input/Keyboard.h"
#include "engine/io/Http.h"
#include "engine/scene/Director.h"
#include "launch/MemManager.h"
#include "launch/Wiring.h"
#include "net/NetWorkGloble.h"
#include "net/time/GameClock.h"
#include "screens/login/HomeLayer.h"
#include "ui/text/Font.h"

namespace game::GameApp {

void applicationDidFinishLaunching(Size framePixels) {
    auto& director = Director::instance();
    // Without this a second launch would set everything up again and push another HomeLayer on top
    // of the running game.
    if (director.hasView())
        return;
    // The cast keeps the low 32 bits of the tick count, the part that changes from one launch to
    // the next.
    Random::seed(static_cast<uint32_t>(Clock::wallTime().time_since_epoch().count()));
    director.setPurgeListener(Http::shutDown);
    director.setFrameSize(framePixels);
    setTextureKey(PackagedSettings::textureKey());
    Keyboard::setVisibilityHandler(HostView::setKeyboardVisible);
    GlobalFreeType::InitFreeTypeHelper();
    AndroidDeviceInfor::getInstance().checkSDCardState();
    FileHelper::getInstance().setGameResourcePath(kResourceFolder);
    wireLayers();

    director.setHook(HookSlot::Clock, &CGameClock::sharedGameClock());
    director.setHook(HookSlot::Network, &CNetWorkGloble::sharedNetWork());
    director.setHook(HookSlot::Global, &GlobalTick::sharedGlobalTick());
    // Comes last because the scene is built right here, when the folders, fonts, layers and hooks
    // are already set.
    director.pushScene(HomeLayer::scene(HomeLayer::Mode::ColdStart));
}

void applicationDidEnterBackground() {
    logLine("=================applicationDidEnterBackground--");
    Director::instance().stopAnimation();
    Sound::pauseMusic();
    CNetWorkGloble::sharedNetWork().inBackground = true;
}

void applicationWillEnterForeground() {
    logLine("=====================applicationWillEnterForeground--");
    Director::instance().startAnimation();
    Sound::resumeMusic();
    CNetWorkGloble::sharedNetWork().inBackground = false;
}

void netTick() {
    CNetWorkGloble::sharedNetWork().BackPing();
}

void shutDown() {
    Director::instance().purge();
    MemManager::purge_all_global_instance();
    // Audio closes last, after the scenes and shared objects that might still use it.
    Audio::shutDown();
}

} // namespace game::GameApp
