// The layer above the city map: the HUD, the containers in which panels open, and the switchboard that opens them.
#pragma once

#include "screens/city/hud/HudUpdater.h"
#include "screens/city/hud/MainUILayer.h"

namespace game {

class HudGuides;

/// It listens for as long as it lives, also while it is hidden or its scene is covered.
class MainLayer final : public Layer, private MainUIListener {
public:
    MainLayer();

    /// False when a panel that is open already keeps the function from opening.
    bool OpenFunctionByID(FunctionId id);
    bool isPanelOpen() const;
    /// The player is in an ordinary city with nothing open.
    bool isReadyForGuide() const;
    static void hideChat();

protected:
    void onEnter() override;

private:
    void initBaseLayer();
    void hostGuides();
    void listenToCity();
    void listenToMissions();
    void listenToNews();
    /// From the end of a load, so that the notice does not come between a new hero and the first story.
    void awaitDailyNotice();
    void mapLoaded(int cityId);
    void showWorldMap(int cityId);
    void showMissionDialog(int npcId);
    void showMainUi(bool shown);
    void openSandTable();
    void playFanfare(int tag, std::vector<SpriteFrame> frames);

    // The switchboard, in MainLayerSwitchboard.cpp.
    void listenToOpenRequests();
    void openFunction(FunctionId id);
    void openScreen(FunctionId id);
    void callShopUI();

    void MainUI_BaseFunction_Switcher_Selected(bool shown) override;
    void MainUI_Function_Active(FunctionId id) override { m_updater.updateFunction(id); }
    void MainUI_Function_Selected(FunctionId id) override { OpenFunctionByID(id); }
    void MainUI_DailyActivity_Selected() override;

    Ptr<MainUILayer> m_hud;
    HudUpdater m_updater;
    Ptr<HudGuides> m_guides;
    // The containers, from the lowest to the highest.
    /// Panels that fill the screen, such as the chapter map.
    Ptr<Node> m_screens;
    Ptr<Node> m_tracker;
    Ptr<Node> m_popups;
    /// An NPC's dialog, stories and the like.
    Ptr<Node> m_dialogs;
    Ptr<Node> m_animations;
};

} // namespace game
