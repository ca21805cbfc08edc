/*
 * Drives the desktop version of the game through SDL events and single frames, with an off-screen
 * window and a clock that tests move by hand. A test pushes an event or calls the SDK, lets
 * GameWindow run a frame, and then looks at the account, touches, music, network state or log.
 * Command-line parsing and the timing of Finger are checked on their own, without the Desktop
 * fixture. The connect tests use real time and a listener that never answers, to show that ending
 * the game breaks off a blocking connect.
 */
#include "host/desktop/window/GameWindow.h"

#include "app/host/HostHelpers.h"
#include "app/sdk/ChannelSdk.h"
#include "app/settings/GlobalSettings.h"
#include "app/settings/SafeAccountInfor.h"
#include "app/util/Sound.h"
#include "engine/audio/Audio.h"
#include "engine/input/Keyboard.h"
#include "engine/render/Window.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "host/desktop/window/CommandLine.h"
#include "net/NetWorkGloble.h"
#include "support/Folders.h"
#include "support/LogCapture.h"
#include "support/LoopbackPeer.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <unistd.h>

namespace game {
namespace {

using namespace std::chrono_literals;
using enum TouchPhase;
using testing::ElementsAre;

TEST(CommandLine, ReadsOptionsAndNamesTheFirstBadOne) {
    using Arguments = std::vector<const char*>;
    // No profile is given on the command line, so its folder is derived from this variable.
    setenv("XDG_DATA_HOME", "/data", 1);
    const auto line = CommandLine::parse(Arguments{"--size", "1200x720", "--account", "ann"});
    EXPECT_EQ(line.error, "");
    EXPECT_EQ(line.windowSize.height, 720);
    EXPECT_EQ(line.host.account, "ann");
    EXPECT_EQ(line.host.profile, "/data/tarnvale");
    // The bad input is, in turn, an unknown option, a missing value, a size without a height, a
    // zero width and a third number. The error has to name the option, which is the first argument
    // in each case.
    for (const auto& bad :
         {Arguments{"--fast", "--help"}, {"--assets"}, {"--size", "800"}, {"--size", "0x480"}, {"--size", "8x4x2"}})
        EXPECT_THAT(CommandLine::parse(bad).error, testing::HasSubstr(bad[0]));
}

TEST(Finger, EachQuickClickIsHeldInTurn) {
    SteppedClock clock;
    std::vector<TouchPhase> heard;
    Finger finger([&](TouchPhase phase, Vec2) { heard.push_back(phase); });
    for (const TouchPhase phase : {Moved, Began, Moved, Ended, Moved, Began, Ended})
        finger.report(phase, {});
    // Moves the clock, delivers what is due and empties the record, so each expectation sees only
    // the phases of its own step.
    const auto after = [&](Clock::Duration time) {
        clock.advance(time);
        finger.deliver(Clock::now());
        return std::exchange(heard, {});
    };
    // A press is held for 60 ms. Began and its Moved come at once, nothing at 59 ms, and at 60 ms
    // the first Ended together with the second Began, whose own Ended waits another 60 ms. The
    // moves made with no button down are dropped.
    EXPECT_THAT(after(0ms), ElementsAre(Began, Moved));
    EXPECT_THAT(after(59ms), ElementsAre());
    EXPECT_THAT(after(1ms), ElementsAre(Ended, Began));
    EXPECT_THAT(after(60ms), ElementsAre(Ended));
}

struct Desktop : testing::Test {
    // Gives the result of the frame that handles the event: false means that the game is to end.
    bool send(SDL_Event event) {
        SDL_PushEvent(&event);
        return game.runFrame();
    }

    void changeWindow(uint8_t change) { send({.window = {.type = SDL_WINDOWEVENT, .event = change}}); }

    // The order of these members matters: the clock comes before whatever reads the time, and
    // game, which refers to the window and the host, is built last and destroyed first.
    SteppedClock clock;
    support::TempDir profile;
    std::unique_ptr<Window> window = Window::open("test", kDesignSize, Window::Mode::OffScreen);
    DesktopHost host{{support::assetsDir(), profile.path(), "ann"}};
    GameWindow game{*window, host};
};

TEST_F(Desktop, TheStandInLogsInAndOutAndExits) {
    ChannelSdk::login();
    EXPECT_TRUE(game.runFrame());
    EXPECT_EQ(SafeAccountInfor::getAccount(), "ann");
    EXPECT_EQ(SafeAccountInfor::getPassword(), "870293");
    ChannelSdk::logout();
    game.runFrame();
    EXPECT_EQ(SafeAccountInfor::getAccount(), "");
    ChannelSdk::exit();
    EXPECT_FALSE(game.runFrame());
}

TEST_F(Desktop, EscapeIsTheBackKeyAndClosingQuits) {
    int presses = 0;
    const auto listening = observe(kBackKey, [&] { ++presses; });
    // A key held down sends further key-down events marked as repeats, and these must not count as
    // presses.
    for (const uint8_t repeat : {0, 1})
        send({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = SDLK_ESCAPE}}});
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(send({.type = SDL_QUIT}));
}

TEST_F(Desktop, ClosingOrAskingToEndCutsShortAConnectThatGetsNoAnswer) {
    support::LogCapture log;
    const support::SilentListener silent;
    const std::map<std::string, std::function<void()>> ends{
        {"the window closed",
         [] {
             SDL_Event quit{.type = SDL_QUIT};
             SDL_PushEvent(&quit);
         }},
        {"a signal to end", [] { kill(getpid(), SIGTERM); }},
    };
    for (const auto& [name, end] : ends) {
        SCOPED_TRACE(name);
        // From another thread, so that it comes while the connect waits on this one.
        const std::jthread ending([&] {
            std::this_thread::sleep_for(100ms);
            end();
        });
        // Build blocks this thread, so only the other thread can end the wait. The frame after it
        // must still learn of the close, even though the connect was interrupted first.
        EXPECT_FALSE(CNetClient().Build({support::LoopbackPeer::kHost, silent.port()}, ""));
        EXPECT_FALSE(game.runFrame());
    }
    EXPECT_THAT(log.lines(), testing::Contains(testing::HasSubstr("Operation canceled")).Times(2));
}

// The frame that takes the close, or in which the quit dialog's OK is pressed, still runs to its end.
struct Ending : Desktop {
    // Here nothing interrupts the connect from outside: Build itself has to notice that the game
    // is already ending. The log line tells a cancelled connect from one that failed for another
    // reason.
    void expectAConnectToBeGivenUp() {
        support::LogCapture log;
        const support::SilentListener silent;
        EXPECT_FALSE(CNetClient().Build({support::LoopbackPeer::kHost, silent.port()}, ""));
        EXPECT_THAT(log.lines(), testing::Contains(testing::HasSubstr("Operation canceled")));
    }
};

TEST_F(Ending, AConnectAfterTheFrameHasTakenTheCloseIsGivenUp) {
    EXPECT_FALSE(send({.type = SDL_QUIT}));
    expectAConnectToBeGivenUp();
}

TEST_F(Ending, AConnectAfterTheQuitDialogsOkIsGivenUp) {
    HostView::quit();
    expectAConnectToBeGivenUp();
}

TEST_F(Desktop, OnlyTheLeftMouseButtonIsTheFinger) {
    struct Pad : Layer {
        bool onTouchBegan(const Touch& touch) override { return points.push_back(touch.location), true; }
        void onTouchEnded(const Touch& touch) override { points.push_back(touch.location); }
        std::vector<Vec2> points;
    };
    game.runFrame();
    const auto pad = Director::instance().overlay().addChild(make<Pad>());
    pad->takeTouches(-100'000, Claims::Own);
    // The right button must leave no points, so the two expected come from the left. SDL counts y
    // from the top and the scene from the bottom: with a height of 480, 80 becomes 400 and 400
    // becomes 80. The 100 ms step outlasts the finger's hold time.
    for (const uint8_t button : {SDL_BUTTON_RIGHT, SDL_BUTTON_LEFT}) {
        send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = button, .x = 100, .y = 80}});
        clock.advance(100ms);
        send({.button = {.type = SDL_MOUSEBUTTONUP, .button = button, .x = 300, .y = 400}});
        game.runFrame();
    }
    ASSERT_EQ(pad->points.size(), 2u);
    EXPECT_LT(distance(pad->points[0], {100, 400}), 0.01f);
    EXPECT_LT(distance(pad->points[1], {300, 80}), 0.01f);
}

TEST_F(Desktop, TypingGoesToTheAttachedField) {
    struct Field : TextField {
        void insertText(std::string_view text) override { typed += text; }
        void deleteBackward() override { typed += '<'; }
        std::string typed;
    };
    const auto field = make<Field>();
    Director::instance().overlay().addChild(field);
    field->attach();
    EXPECT_TRUE(SDL_IsTextInputActive());
    // SDL reports typed characters as text events, but backspace and return only as keys, so both
    // routes must reach the field, and in order.
    send({.text = {SDL_TEXTINPUT, 0, 0, "汉"}});
    for (const SDL_Keycode key : {SDLK_BACKSPACE, SDLK_RETURN})
        send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = key}}});
    EXPECT_EQ(field->typed, "汉<\n");
}

TEST_F(Desktop, MusicObeysItsSwitchAndPausesInTheBackground) {
    std::string silence;
    // Each frame is 3 + 414 = 417 bytes, so the file has 16,680.
    for (int frame = 0; frame < 40; ++frame)
        silence += "\xFF\xFB\x90" + std::string(414, '\0');
    profile.write("install/vemo_qeb_data/sound/BattleMusic.mp3", silence);
    // Must be set before the audio device is opened; the dummy driver lets music play on a machine
    // without sound.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto& sound = Sound::getInstance();
    sound.loadMusic(Music::Battle);
    GlobalSettings::setBGMOn(false);
    sound.playerMusic();
    EXPECT_EQ(Audio::musicState(), Audio::MusicState::Stopped);
    GlobalSettings::setBGMOn(true);
    sound.playerMusic();
    changeWindow(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_EQ(Audio::musicState(), Audio::MusicState::Paused);
    changeWindow(SDL_WINDOWEVENT_RESTORED);
    EXPECT_EQ(Audio::musicState(), Audio::MusicState::Playing);
}

TEST_F(Desktop, MinimisingIsTheBackgroundWithItsNetTick) {
    support::LogCapture log;
    changeWindow(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(CNetWorkGloble::sharedNetWork().inBackground);
    EXPECT_FALSE(Director::instance().isAnimating());
    // Three minutes pass in one step, and the single frame after it must log one BackPing.
    clock.advance(180s);
    game.runFrame();
    changeWindow(SDL_WINDOWEVENT_RESTORED);
    EXPECT_FALSE(CNetWorkGloble::sharedNetWork().inBackground);
    EXPECT_TRUE(Director::instance().isAnimating());
    EXPECT_THAT(log.lines(), testing::Contains(testing::HasSubstr("BackPing")).Times(1));
}

} // namespace
} // namespace game
