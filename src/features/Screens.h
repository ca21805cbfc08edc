// The one way to open a screen from a feature, or from a screen of another folder.
#pragma once

#include "app/Prelude.h"

namespace game {

enum class FunctionId;
enum class StarChallengePanel;

/// Each operation's own body says "there is no such screen": false, or null. launch/GameScreens overrides those that
/// exist, and a test those that it watches. A caller locks nothing for a screen that did not open.
class Screens {
public:
    virtual ~Screens() = default;

    /// Null puts back the one without any screen.
    static void install(Screens* screens);

    // Login. Both replace the running scene.
    virtual bool openCharacterCreation() { return false; }
    virtual bool openCity(int /*cityId*/) { return false; }

    // The city. The main layer puts on stage what these make.
    /// The screen or panel behind an icon of the HUD.
    virtual Ptr<Node> createFunctionScreen(FunctionId /*id*/) { return nullptr; }
    /// For an activity whose screen opens on the server's answer: without one, the server is not asked.
    virtual bool hasActivityScreen(FunctionId /*id*/) { return false; }
    virtual Ptr<Node> createDailyActivity() { return nullptr; }
    virtual Ptr<Node> createActivationCode() { return nullptr; }
    virtual Ptr<Node> createBlackMarket() { return nullptr; }
    virtual Ptr<Node> createRecruit() { return nullptr; }

    // Battles. Each pushes a scene, whose screen attaches itself to the battle controller.
    virtual bool openStarChallenge(StarChallengePanel /*panel*/) { return false; }
    virtual bool openArena() { return false; }
    virtual bool openCrossServerContest() { return false; }

    // Events.
    /// Pushes the scene of the peach event.
    virtual bool openPeach() { return false; }
};

Screens& screens();

} // namespace game
