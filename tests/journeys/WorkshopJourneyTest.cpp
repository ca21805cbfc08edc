#include "journeys/HudSteps.h"
#include "screens/character/panel/CharacterModeNormalLayer.h"
#include "screens/items/bag/PropsBagModes.h"
#include "screens/workshop/EquipLayer.h"

namespace support {
namespace {

using WorkshopJourney = Journey;

Finder tab(SubFunctionId id) {
    return node<MenuToggle>([id](const MenuToggle& toggle) {
        return toggle.tag() == static_cast<int>(id) && dynamic_cast<const Menu*>(toggle.parent()) &&
               toggle.parent()->tag() == EquipLayer::kTabMenu;
    });
}

EquipLayer& openWorkshop(Journey& journey) {
    journey.tap(hudIcon(FunctionId::Workshop));
    auto& workshop = journey.waitFor<EquipLayer>();
    journey.run(0.5f);
    return workshop;
}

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
    screenshot("workshop-strengthen");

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

} // namespace
} // namespace support
