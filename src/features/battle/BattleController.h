// The one door to all battle state: the replies write it, and the maps, the replay and the activity screens read it.
#pragma once

#include "features/battle/ArenaState.h"
#include "features/battle/BattleScript.h"
#include "features/battle/CampaignState.h"
#include "features/battle/ContestState.h"
#include "features/battle/StageProgressTable.h"
#include "features/battle/StarChallengeState.h"
#include "features/battle/SweepState.h"
#include "features/battle/WorldBossState.h"
#include "ui/ReplyWait.h"

#include <optional>

namespace game {

struct CalendarTime;

class BattleController {
public:
    static BattleController& getInstance();

    /// The logout reset. Only the current scene stays.
    void clear();
    /// Runs the count-downs; for every frame of the game's clock.
    void tick(float dt, const CalendarTime& now);

    /// The city that the player stands in.
    int currentSceneId = 0;
    /// A request to enter an activity is on its way, and no other may be sent.
    bool requestLock = false;
    /// Mission progress made in a battle, shown once its replay is over.
    std::optional<std::string> missionPrompt;

    BattleScript script;
    StageProgressTable progress;
    CampaignState campaign;
    SweepState sweep;
    StarChallengeState starChallenge;
    ArenaState arena;
    WorldBossState worldBoss;
    ContestState contest;

    bool isInBossCity() const { return currentSceneId == kWorldBossCity; }
    /// Sets the request lock. False when it was set already. Unless a reply lifts it, or answers the entry, within the
    /// servers' reply time, it lapses with a word to the player: a server that stays silent, or answers in a way that
    /// opens nothing, must not leave every entry deaf until the next login.
    bool takeRequestLock();
    /// The server has let the player in; what follows, such as the loading of a city, lifts the lock in its own time.
    void noteEntryAnswered() { m_replyWait.end(); }

    /// Starts the replay on the star challenge's screen or, failing that, the arena's.
    void createFABattle();

    /// Splits a text into lines narrower than `width`, each character counting `unitWidth`.
    static std::vector<std::string> cutText(std::string_view text, int width, int unitWidth);

private:
    /// For the reply that lifts the request lock.
    ui::ReplyWait m_replyWait;
};

inline BattleController& battleController() {
    return BattleController::getInstance();
}

} // namespace game
