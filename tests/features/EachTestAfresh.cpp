// Gives every test of this program the player that a new process has, as many of its tests write to the shared player
// state, containers and recruits without a fixture.
#include "data/NewPlayer.h"
#include "features/character/RecruitController.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class Afresh : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        renewThePlayer();
        RecruitController::getInstance().clear();
    }
};

// Before main(), so that it comes before every test of a repeated or shuffled run too.
const bool kInstalled = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new Afresh);
    return true;
}();

} // namespace
} // namespace game
