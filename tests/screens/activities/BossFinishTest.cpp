#include "screens/activities/boss/BossFinish.h"

#include "app/files/SheetHandle.h"
#include "data/player/GamePlayNetController.h"
#include "features/battle/BattleController.h"
#include "screens/ScreenFixture.h"

namespace game {
namespace {

using Outcome = protocol::SBossBattleResult::Outcome;

struct BossResultPanel : ScreenFixture {
    SheetHandle mainSheet{"texture/package/main.plist"};
};

TEST_F(BossResultPanel, EachOutcomeHeadsItsAwardsWithItsOwnTitle) {
    const struct {
        Outcome outcome;
        TextKey title;
        int fontSize;
        std::optional<float> y;
    } forms[] = {
        {Outcome::Killed, "bossKillAward"_key, 25, 345},
        {Outcome::Survived, "bossTimeOut"_key, 18, std::nullopt},
    };
    for (const auto& form : forms) {
        battleController().worldBoss.result = {.outcome = form.outcome, .myRank = 3, .killerName = "Maple"};
        const auto panel = make<BossFinish>();
        const TextViewFT* title = labelShowing(*panel, text(form.title));
        ASSERT_TRUE(title) << text(form.title);
        EXPECT_EQ(title->style().fontSize, form.fontSize) << text(form.title);
        if (form.y) {
            EXPECT_EQ(title->position().y, *form.y) << text(form.title);
        }
    }
}

// The panels name no colour of their own for the awards' headings, so each is written like the rows under it.
TEST_F(BossResultPanel, EachFormsHeadingsAreWrittenLikeItsRows) {
    const struct {
        Outcome outcome;
        std::vector<TextKey> headings;
    } forms[] = {
        {Outcome::Killed, {"bossRankAward"_key, "bossHurtAward"_key, "bossKillEnd"_key, "bossKillRole"_key}},
        {Outcome::Survived, {"bossTimeOut"_key, "bossHurtAward"_key}},
    };
    for (const auto& form : forms) {
        battleController().worldBoss.result = {.outcome = form.outcome,
                                               .myRank = 3,
                                               .killerDbId = playerState().getMainPlayerDBID(),
                                               .killerName = "Maple"};
        const auto panel = make<BossFinish>();
        const TextViewFT* row = labelShowing(*panel, text("bossMoney"_key, "Money"));
        ASSERT_TRUE(row);
        for (const TextKey heading : form.headings) {
            const TextViewFT* shown = labelShowing(*panel, text(heading));
            ASSERT_TRUE(shown) << text(heading);
            EXPECT_EQ(shown->style().color, row->style().color) << text(heading);
        }
    }
}

TEST_F(BossResultPanel, TheTimeOutsOkIsCaptionedPale) {
    battleController().worldBoss.result = {.outcome = Outcome::Survived};
    const auto panel = make<BossFinish>();
    const TextViewFT* ok = labelShowing(*panel, text("Cmn_OK"_key));
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->style().fontSize, 18);
    EXPECT_EQ(ok->style().color, Color(255, 255, 212));
}

} // namespace
} // namespace game
