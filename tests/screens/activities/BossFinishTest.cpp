/*
 * Builds the world boss panels and the sit popups from prepared state and checks their titles,
 * wording, colours, outlines and button. The boss panels read the result or the cooldown from the
 * battle controller, so each case writes that state first and makes a new panel after it. Labels
 * are then looked up by their exact words, which means that a changed wording also fails a test
 * about style.
 */
#include "screens/activities/boss/BossFinish.h"

#include "app/files/SheetHandle.h"
#include "data/player/GamePlayNetController.h"
#include "features/battle/BattleController.h"
#include "screens/ScreenFixture.h"
#include "screens/activities/SitDialog.h"
#include "screens/activities/boss/BossTimer.h"
#include "support/Styles.h"

namespace game {
namespace {

using Outcome = protocol::SBossBattleResult::Outcome;

struct BossResultPanel : ScreenFixture {
    // The handle lives as long as the fixture, so it outlasts the panels that a test makes.
    SheetHandle mainSheet{"texture/package/main.plist"};
};

TEST_F(BossResultPanel, EachOutcomeHeadsItsAwardsWithItsOwnTitle) {
    const struct {
        Outcome outcome;
        TextKey title;
        int fontSize;
        // Left empty where the title's height is not checked.
        std::optional<float> y;
    } forms[] = {
        {Outcome::Killed, "bossKillAward"_key, 25, 345},
        {Outcome::Survived, "bossTimeOut"_key, 18, std::nullopt},
    };
    for (const auto& form : forms) {
        // The whole result is assigned anew, so no field of the form before remains.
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
        // The player is the killer here, so the headings for the killing blow are expected as
        // well.
        battleController().worldBoss.result = {.outcome = form.outcome,
                                               .myRank = 3,
                                               .killerDbId = playerState().getMainPlayerDBID(),
                                               .killerName = "Maple"};
        const auto panel = make<BossFinish>();
        // One award row serves as the measure. Comparing with it rather than with a fixed colour
        // lets both change together.
        const TextViewFT* row = labelShowing(*panel, text("bossMoney"_key, "Money"));
        ASSERT_TRUE(row);
        for (const TextKey heading : form.headings) {
            const TextViewFT* shown = labelShowing(*panel, text(heading));
            ASSERT_TRUE(shown) << text(heading);
            EXPECT_EQ(shown->style().color, row->style().color) << text(heading);
        }
    }
}

TEST_F(BossResultPanel, TheRankAwardNamesItsGoldOnlyBelowTheFifthPlace) {
    // The gold is 300 in both cases, but rank 5 leaves it out and keeps the space after the
    // number; rank 6 is the first to name it.
    const std::pair<uint16_t, std::string> ranks[] = {{5, "No. 5 "}, {6, "No. 6 300 Gold"}};
    for (const auto& [rank, words] : ranks) {
        battleController().worldBoss.result = {.outcome = Outcome::Killed, .myRank = rank, .rankGold = 300};
        const auto panel = make<BossFinish>();
        EXPECT_TRUE(labelShowing(*panel, words)) << words;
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

TEST_F(BossResultPanel, EveryWordOfTheBossPanelsAndTheSitPopupCarriesTheCaptionsOutline) {
    // Rank 6 brings in the gold of the rank award, and the player's own id as killer brings in the
    // kill award, so that as many words as possible are on the panel to be checked.
    const protocol::SBossBattleResult killed{.outcome = Outcome::Killed,
                                             .myRank = 6,
                                             .rankGold = 300,
                                             .damageMoney = 2324,
                                             .damageExperience = 1162,
                                             .killerDbId = static_cast<int>(playerState().getMainPlayerDBID()),
                                             .killMoney = 20000,
                                             .killExperience = 5000,
                                             .killerName = "Aldric"};
    const struct {
        const char* panel;
        // The function type turns the different panel classes into one pointer type, so a single
        // table can hold them all. Each function sets the state it needs just before it builds its
        // panel.
        std::function<Ptr<Node>()> open;
        /// Figures among its words, drawn in gold.
        std::vector<std::string> figures;
    } panels[] = {
        {"the kill award",
         [&] {
             battleController().worldBoss.result = killed;
             return make<BossFinish>();
         },
         {"2324", "1162", "20000", "5000"}},
        {"the time-out",
         [] {
             battleController().worldBoss.result = {
                 .outcome = Outcome::Survived, .damageMoney = 6468, .damageExperience = 3234};
             return make<BossFinish>();
         },
         {"6468", "3234"}},
        {"the revive countdown",
         [] {
             // The countdown has no figures to look for, so its outlines are checked but no gold.
             battleController().worldBoss.reviveCooldown = 12.6f;
             return make<BossTimer>();
         },
         {}},
        {"the sit popup", [] { return make<SitDialog>(40, false); }, {}},
        {"the offline popup", [] { return make<SitDialog>(900, true); }, {}},
    };
    for (const auto& each : panels) {
        const Ptr<Node> panel = each.open();
        // Collects the labels whose outline is wrong, so a failure lists them rather than stopping
        // at the first.
        EXPECT_THAT(support::outlinesAmiss(*panel), testing::IsEmpty()) << each.panel;
        // The four amounts of the kill award differ from one another, so each lookup finds its own
        // label.
        for (const std::string& figure : each.figures) {
            const TextViewFT* label = labelShowing(*panel, figure);
            ASSERT_TRUE(label) << figure << " on " << each.panel;
            EXPECT_EQ(label->style().color, Color(255, 196, 29)) << figure << " on " << each.panel;
        }
    }
}

TEST_F(BossResultPanel, TheAwardsButtonIsOnePictureGreyedWhileHeldUnderAPaleCaption) {
    // Both forms have to carry the same button, so the whole check runs for each.
    for (const Outcome outcome : {Outcome::Killed, Outcome::Survived}) {
        battleController().worldBoss.result = {.outcome = outcome};
        const auto panel = make<BossFinish>();
        const MenuItem* button = buttonShowing(*panel, "main_button_0_normal.png");
        ASSERT_TRUE(button);
        // The cast gives null for anything but a sprite, which the assertion below reports before
        // the picture is used.
        const auto* held = dynamic_cast<const Sprite*>(button->selectedPicture());
        ASSERT_TRUE(held);
        EXPECT_EQ(held->frame().name, "main_button_0_normal.png");
        // The held state has no picture of its own: the same frame is tinted to 166 of 255, about
        // 65 percent of its brightness.
        EXPECT_EQ(held->color(), Color(166, 166, 166));
        const TextViewFT* caption = ui::captionOf(*button);
        ASSERT_TRUE(caption);
        EXPECT_EQ(caption->style().color, Color(255, 255, 212));
    }
}

} // namespace
} // namespace game
