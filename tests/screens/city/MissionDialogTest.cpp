#include "screens/city/missions/MissionDialog.h"

#include "app/files/SheetHandle.h"
#include "data/rules/NewPlayerMissions.h"
#include "features/city/missions/MissionController.h"
#include "screens/ScreenFixture.h"

namespace game {
namespace {

struct NpcDialog : ScreenFixture {
    static constexpr int kSmith = 1004;
    SheetHandle mainSheet{"texture/package/main.plist"};
};

TEST_F(NpcDialog, AWaitingNewPlayerMissionReadsUnfinishedInTheGreenOfOneThatIsDone) {
    // The workshop's mission asks for nothing, so it can be handed in once the server has said it is done.
    const struct {
        uint32_t serverWord;
        TextKey state;
    } rows[] = {
        {0, "missionUnfinish"_key},
        {1, "missionAlready"_key},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.serverWord);
        missionController().accepted = {{.missionId = kStrengthenMission, .state = row.serverWord}};
        const auto dialog = MissionDialog::create(kSmith);
        ASSERT_TRUE(dialog);
        const TextViewFT* state = labelShowing(*dialog, text(row.state));
        ASSERT_TRUE(state);
        EXPECT_EQ(state->style().color, kGreen);
    }
}

} // namespace
} // namespace game
