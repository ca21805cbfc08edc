#include "journeys/WorkshopSteps.h"
#include "screens/items/bag/PropsBagModes.h"

namespace support {
namespace {

using WorkshopJourney = Journey;

constexpr int kWeapon = 1, kHat = 3;

TEST_F(WorkshopJourney, TheForgeOpensTheTabsInOneRowAndCompositionTakesTheBagInPlaceOfTheCharacter) {
    logIn("veteran");
    EquipLayer& workshop = openWorkshop(*this);
    EXPECT_EQ(workshop.module(), SubFunctionId::Strengthen);

    // Five tabs and the close button side by side along the top, inside the screen.
    std::vector<Rect> row;
    for (const SubFunctionId id : {SubFunctionId::Strengthen, SubFunctionId::Upgrade, SubFunctionId::Purification,
                                   SubFunctionId::GemMosaic, SubFunctionId::GemCompose})
        row.push_back(tab(id).find()->worldBox());
    row.push_back(picture("main_close_0_normal.png").find()->parent()->worldBox());
    for (size_t i = 0; i < row.size(); ++i) {
        EXPECT_GE(row[i].x, 0);
        EXPECT_LE(row[i].right(), kDesignSize.width);
        EXPECT_LE(row[i].top(), kDesignSize.height);
        if (i > 0) {
            EXPECT_LE(row[i - 1].right(), row[i].x) << "item " << i;
        }
    }
    EXPECT_TRUE(waitFor<CharacterModeNormalLayer>().isShown());
    doubleTap(*this, wornSlot(kWeapon));
    EXPECT_NE(waitFor<EquipStrengthenNode>().GetStrengthenEquip(), nullptr);
    screenshot("workshop-strengthen");

    tap(tab(SubFunctionId::Upgrade));
    drag(wornSlot(kWeapon), node<EquipUpgradeNode>());
    EXPECT_NE(waitFor<EquipUpgradeNode>().GetCurrentUpgradeEquipAdapter(), nullptr);
    screenshot("workshop-upgrade");

    tap(tab(SubFunctionId::GemCompose));
    run(0.3f);
    EXPECT_EQ(workshop.module(), SubFunctionId::GemCompose);
    EXPECT_FALSE(sees(node<CharacterModeNormalLayer>()));
    EXPECT_TRUE(sees(node<PropsBagModeBag>()));
    screenshot("workshop-compose");

    tap(tab(SubFunctionId::GemMosaic));
    run(0.3f);
    EXPECT_TRUE(waitFor<CharacterModeNormalLayer>().isShown());
    EXPECT_FALSE(sees(node<PropsBagModeBag>()));

    tap(picture("main_close_0_normal.png"));
    waitGone(node<EquipLayer>());
}

TEST_F(WorkshopJourney, WornEquipmentReachesTheModuleByADropOnItOrADoubleTouch) {
    logIn("veteran");
    openWorkshop(*this);
    tap(tab(SubFunctionId::Purification));
    auto& panel = waitFor<EquipPurificationNode>();
    const auto& hero = waitFor<CharacterModeNormalLayer>();
    ASSERT_NE(hero.GetEquipDataItem(kWeapon), nullptr);

    drag(wornSlot(kHat), node<CharacterModeNormalLayer>());
    EXPECT_EQ(panel.GetCurrentPurificationEquip(), nullptr);
    drag(wornSlot(kHat), node(panel));
    // The character panel's own piece, which the replies rewrite.
    EXPECT_EQ(panel.GetCurrentPurificationEquip(), hero.GetEquipDataItem(kHat));

    doubleTap(*this, wornSlot(kWeapon));
    EXPECT_EQ(panel.GetCurrentPurificationEquip(), hero.GetEquipDataItem(kWeapon));
    screenshot("workshop-purification-weapon");
}

TEST_F(WorkshopJourney, EachModuleBelowItsLevelTellsTheLevelAndKeepsTheModuleShown) {
    server.editPlayer("veteran", [](devserver::Player& player) { player.level = 17; });
    logIn("veteran");
    EquipLayer& workshop = openWorkshop(*this);
    const std::pair<SubFunctionId, int> locked[] = {
        {SubFunctionId::Upgrade, 20},
        {SubFunctionId::Purification, 27},
        {SubFunctionId::GemMosaic, 18},
        {SubFunctionId::GemCompose, 30},
    };
    for (const auto& [id, level] : locked) {
        EXPECT_TRUE(sees(picture("main_lock_off.png").in(tab(id))));
        tap(tab(id));
        waitForToast(std::to_string(level) + text("Cmn_FunctionActiveLevelHint"_key));
        EXPECT_EQ(workshop.module(), SubFunctionId::Strengthen);
        EXPECT_EQ(static_cast<MenuToggle&>(*tab(id).find()).selectedIndex(), 0);
        if (id == SubFunctionId::Upgrade)
            screenshot("workshop-locked");
    }
    EXPECT_FALSE(sees(picture("main_lock_off.png").in(tab(SubFunctionId::Strengthen))));
    EXPECT_FALSE(static_cast<MenuToggle&>(*tab(SubFunctionId::Strengthen).find()).isEnabled());
}

} // namespace
} // namespace support
