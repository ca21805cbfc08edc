#include "data/DataTools.h"
#include "journeys/HudSteps.h"
#include "screens/character/window/CharacterGrowingLayer.h"

namespace support {
namespace {

class CharacterWindowJourney : public Journey {
protected:
    CharacterGrowingLayer& openWindow(const std::string& account = "veteran") {
        logIn(account);
        switchBaseBar(*this);
        tap(hudIcon(FunctionId::Character));
        waitFor<CharacterGrowingLayer>();
        run(0.5f);
        return window();
    }

    CharacterGrowingLayer& window() { return waitFor<CharacterGrowingLayer>(); }
    Finder tabOf(TextKey caption) { return support::caption(caption).in(node<CharacterGrowingLayer>()); }
};

TEST_F(CharacterWindowJourney, TheHeroIconOpensTheWindowOnItsEquipmentAndItsTabsSwitchTheModule) {
    openWindow();
    EXPECT_TRUE(window().GetPropsBagInModuleEquip());
    screenshot("character-window-equipment");
    tap(tabOf("Cmn_Train"_key));
    run(0.5f);
    EXPECT_FALSE(window().GetPropsBagInModuleEquip());
    screenshot("character-window-training");
    tap(tabOf("Cmn_Medic"_key));
    run(0.5f);
    screenshot("character-window-medicine");
    tap(tabOf("Cmn_Character"_key));
    run(0.5f);
    EXPECT_TRUE(window().GetPropsBagInModuleEquip());
    tap(caption("Cmn_Warehouse"_key));
    run(0.5f);
    screenshot("character-window-warehouse");
    tap(picture("main_close_0_normal.png").in(node<CharacterGrowingLayer>()).nth(1));
    run(0.5f);
    EXPECT_FALSE(window().GetPropsWarehouseInModuleEquip());
    tap(picture("main_close_0_normal.png").in(node<CharacterGrowingLayer>()));
    waitGone(node<CharacterGrowingLayer>());
}

} // namespace
} // namespace support
