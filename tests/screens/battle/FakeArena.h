// Stands in for the arena's screen: it starts the replay, and counts what it is asked to do.
#pragma once

#include "features/battle/BattleViews.h"
#include "screens/battle/replay/Battle.h"

namespace game {

struct FakeArena final : Object, ArenaView {
    int replays = 0, results = 0;
    Ptr<Battle> battle;

    void startReplay() override {
        ++replays;
        Battle::push(battle = Battle::createArena("Bea", 31));
    }
    void showResult() override { ++results; }
    void refresh() override {}
    void clearTime() override {}
    void unlockAll() override {}
    void showWarning(TextKey) override {}
    void initRank() override {}
};

} // namespace game
