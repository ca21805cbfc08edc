// Every screen that can be opened from an earlier layer or another folder.
#pragma once

#include "features/Screens.h"

namespace game {

/// What is not overridden here does not exist, and says so to its caller.
class GameScreens final : public Screens {
public:
    bool openCharacterCreation() override;
    bool openCity(int cityId) override;
    Ptr<Node> createFunctionScreen(FunctionId id) override;
    bool hasActivityScreen(FunctionId id) override;
    bool openStarChallenge(StarChallengePanel panel) override;
    bool openCrossServerContest() override;
    Ptr<Node> createRecruit() override;
    bool openArena() override;
    Ptr<Node> createBlackMarket() override;
    bool openPeach() override;
    Ptr<Node> createDailyActivity() override;
    Ptr<Node> createActivationCode() override;
};

} // namespace game
