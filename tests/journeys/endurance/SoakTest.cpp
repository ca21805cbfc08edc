// Round after round of login, city change, battle, every screen of the HUD and logout in one process: nothing may
// pile up.
#include "engine/render/Texture.h"
#include "features/battle/BattleController.h"
#include "journeys/CampaignSteps.h"
#include "journeys/HudScreens.h"
#include "journeys/endurance/Dials.h"
#include "screens/battle/replay/Battle.h"
#include "ui/GlobalUIController.h"

#include <GLES2/gl2.h>

#include <thread>

namespace support {
namespace {

using namespace std::chrono_literals;

constexpr int kReedmere = 4, kHighfell = 10005;
/// The first round fills what is kept for good, such as the fonts.
constexpr int kWarmUpRounds = 1;
/// Each round is a day of its own, so that what is had once a day is there again. The peaches fall from ten until
/// eleven, the contest follows until half past twelve, and the boss opens at two.
constexpr std::chrono::sys_days kFirstDay = std::chrono::sys_days(2024y / 6 / 3);
constexpr std::chrono::minutes kPeachHour = 10h + 5min, kContestHour = 11h + 5min, kBossHour = 14h;

size_t entriesOf(const char* folder) {
    return std::distance(std::filesystem::directory_iterator(folder), {});
}

/// Asks GL itself, which also knows of those that no object owns any more.
size_t glTextures() {
    // A driver may hand out a freed name again, so the newest need not be the highest.
    const unsigned bound = Stage::plainTexture(1, 1, {})->glName() + 10'000;
    size_t count = 0;
    for (unsigned name = 1; name < bound; ++name)
        count += glIsTexture(name);
    return count;
}

struct Levels {
    /// Lets go first of the pictures kept for screens opened again. Which of them are kept depends on the order of a
    /// round's last loads, which need not be the same each time; their bytes have a bound of their own.
    Levels() {
        TextureCache::clearRecent();
        objects = Object::liveCount();
        textures = glTextures();
    }

    size_t objects, textures;
    size_t descriptors = entriesOf("/proc/self/fd"), threads = entriesOf("/proc/self/task");

    bool isWithin(const Levels& usual) const {
        return objects <= usual.objects && textures <= usual.textures && descriptors <= usual.descriptors &&
               threads <= usual.threads;
    }
    std::string words() const {
        return format("%zu objects, %zu textures, %zu descriptors, %zu threads", objects, textures, descriptors,
                      threads);
    }
};

struct Endurance : Journey {
    /// Ten frames a second get through a round sooner.
    void step() override {
        clock.advance(100ms - kFrame);
        Journey::step();
    }

    void playRound(int round) {
        const std::chrono::sys_days day = kFirstDay + std::chrono::days(m_days++);
        server.setServerTime(day + kPeachHour);
        server.editPlayer("veteran", [](devserver::Player& player) { player.vim = 100; });
        logIn("veteran");
        for (const int city : {kHighfell, kReedmere}) {
            post(notify::kChangeCity, IntPayload(city));
            waitForCity();
        }
        fight();
        const auto screenOf = [](FunctionId id) -> const HudScreen& {
            return *std::ranges::find(kHudScreens, std::optional(id), &HudScreen::function);
        };
        for (const HudScreen& screen : kHudScreens)
            if (screen.function != FunctionId::WorldBoss && screen.function != FunctionId::CrossServer)
                openAndClose(*this, screen);
        server.setServerTime(day + kContestHour);
        waitUntil([] { return battleController().contest.running; }, "the contest");
        openAndClose(*this, screenOf(FunctionId::CrossServer));
        server.setServerTime(day + kBossHour);
        openAndClose(*this, screenOf(FunctionId::WorldBoss));
        if (round % 2 == 0) {
            globalUi().logOut();
        } else {
            server.cutConnections();
            tap(caption("Cmn_OK"_key).in(node(globalUi().getGlobalDialogNode())));
        }
        waitFor(startButton());
        // Until the last toast has gone.
        for (int second = 0; second < 20; ++second) {
            clock.advance(1s);
            step();
        }
        server.settle();
    }

    void fight() {
        openChapterMap(*this);
        enterDungeon(*this, 1);
        tap(enemy(1));
        tap(caption("onhookBattle"_key));
        tap(picture("ui_battle_skip.png"));
        tap(caption("Cmn_OK"_key));
        waitGone(node<Battle>());
        tap(leaveButton());
        waitForCity();
    }

    /// The servers share the process, and close their end of a connection a moment after the client.
    static Levels levelsOnceDownTo(const Levels& usual) {
        for (int tries = 0; tries < 500 && !Levels().isWithin(usual); ++tries)
            std::this_thread::sleep_for(20ms);
        return {};
    }

    /// The stand-in's day only runs forwards.
    int m_days = 0;
};

TEST_F(Endurance, RoundsOfPlayLeaveNothingBehind) {
    for (int round = 0; round < kWarmUpRounds; ++round)
        playRound(round);
    const Levels usual;
    std::printf("warm: %s\n", usual.words().c_str());
    for (int round = 1, rounds = dial("TARNVALE_SOAK_ROUNDS", 2); round <= rounds; ++round) {
        playRound(round);
        const Levels now = levelsOnceDownTo(usual);
        std::printf("round %d: %s\n", round, now.words().c_str());
        std::fflush(stdout);
        ASSERT_TRUE(now.isWithin(usual));
    }
}

} // namespace
} // namespace support
