/*
 * Checks the queue that shows one guide at a time, the choice of guides for a level and the record
 * of first uses kept per account. The queue is a singleton driven by the test stage: the fixture
 * gives it a host that says whether the city is free and builds an overlay, and run lets time
 * pass. A guide ends when its overlay is removed and nextPrepare is called, after which the next
 * one waits about a second.
 */
#include "app/settings/SafeAccountInfor.h"
#include "engine/io/Files.h"
#include "engine/scene/Layer.h"
#include "features/city/guide/GuideFunctionConfig.h"
#include "features/city/guide/GuideFunctionController.h"
#include "support/Folders.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using Guides = std::vector<GuideDefine>;

constexpr GuideDefine kArena{FunctionId::Arena}, kGems{SubFunctionId::GemCompose};

class GuideQueue : public support::Stage, public testing::Test {
protected:
    GuideQueue() { enterCity(); }
    // The queue outlives the fixture and its host captures this, so it is cleared while the scene
    // and the members still exist.
    ~GuideQueue() override { guides.clear(); }

    void enterCity() {
        guides.host = {&scene(), [this] { return ready; },
                       [this](const GuideDefine& guide) {
                           shown.push_back(guide);
                           const Ptr<Node> node = scene().addChild(make<Node>());
                           overlay = node;
                           return node;
                       }};
    }

    GuideFunctionController& guides = GuideFunctionController::getInstance();
    bool ready = true;
    Guides shown;
    // Weak, so it becomes empty once the scene drops the node; the tests use that to see whether
    // the guide is still on screen.
    Weak<Node> overlay;
};

TEST_F(GuideQueue, OnlyBannersRepeatAndASecondPassesBetweenGuides) {
    EXPECT_TRUE(guides.addGuide(kArena));
    EXPECT_FALSE(guides.addGuide(kArena));
    EXPECT_TRUE(guides.addGuide(kGems) && guides.addGuide(kGems));
    for (size_t count = 1; count <= 3; ++count) {
        run(0.3f);
        ASSERT_EQ(shown.size(), count);
        overlay->removeFromParent();
        guides.nextPrepare();
        // The next guide is not due after 0.9 seconds, but the queue already counts as showing.
        // The 0.3 at the top of the loop carries the wait past a second.
        run(0.9f);
        EXPECT_EQ(shown.size(), count);
        EXPECT_TRUE(guides.isShowing());
    }
    run(0.3f);
    EXPECT_EQ(shown, (Guides{kArena, kGems, kGems}));
    EXPECT_FALSE(guides.isShowing());
}

TEST_F(GuideQueue, AGuideGivesWayToAPanelAndComesBack) {
    ready = false;
    guides.addGuide(kArena);
    run(1);
    EXPECT_FALSE(overlay || guides.isShowing());
    // Losing the free city removes the overlay without finishing the guide, so the arena is shown
    // a second time when the city is free again.
    for (const bool isFree : {true, false, true}) {
        ready = isFree;
        run(0.1f);
        EXPECT_EQ(static_cast<bool>(overlay), isFree);
    }
    EXPECT_EQ(shown, (Guides{kArena, kArena}));
}

TEST_F(GuideQueue, NothingOfAGuideOutlastsALogout) {
    guides.addGuide(kGems);
    run(0.1f);
    guides.clear();
    EXPECT_FALSE(guides.isShowing());
    // A late call from the guide that was just cleared must not disturb the next city, where the
    // arena appears within 0.1 seconds.
    guides.nextPrepare();
    enterCity();
    guides.addGuide(kArena);
    run(0.1f);
    EXPECT_EQ(shown, (Guides{kGems, kArena}));
}

TEST(Guides, ALevelBringsWhatItOpensAndWhatStillLacksAnIcon) {
    const auto all = [](FunctionId) { return true; };
    EXPECT_EQ(guidesForLevel(10, all), Guides{{SubFunctionId::Training}});
    EXPECT_EQ(guidesForLevel(30, all), (Guides{{FunctionId::StarChallenge}, kGems}));
    EXPECT_EQ(guidesForLevel(31, all), Guides{});
    EXPECT_EQ(guidesForLevel(23, [](FunctionId) { return false; }), (Guides{kArena, {FunctionId::MoneyTree}}));
}

TEST(Guides, EachAccountRemembersItsOwnFirstUses) {
    const support::TempDir profile;
    // The folder must be set before anything is saved, so that the records land in the temporary
    // profile.
    Files::setWritableFolder(profile.path());
    SafeAccountInfor::setAccount("ann");
    GuideFunctionConfig::saveGuideFunctionOperateConfigByID(GuidedOperation::Arena, true);
    EXPECT_TRUE(GuideFunctionConfig::isGuidedFunctionOperateByID(GuidedOperation::Arena));
    EXPECT_FALSE(GuideFunctionConfig::isGuidedFunctionOperateByID(GuidedOperation::GemMosaic));
    SafeAccountInfor::setAccount("bob");
    EXPECT_FALSE(GuideFunctionConfig::isGuidedFunctionOperateByID(GuidedOperation::Arena));
}

} // namespace
} // namespace game
