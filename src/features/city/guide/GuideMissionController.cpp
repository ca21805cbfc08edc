/*
 * Finds the stage that an item comes from, checks that the player has cleared it, and starts the
 * way there, with a change of city first if needed.
 */
#include "features/city/guide/GuideMissionController.h"

#include "app/Notify.h"
#include "data/DataTools.h"
#include "data/player/GamePlayNetController.h"
#include "features/battle/BattleController.h"
#include "features/city/missions/MissionController.h"
#include "ui/GlobalUIController.h"

namespace game {

GuideMissionController& GuideMissionController::sharedGuideMissionController() {
    static GuideMissionController instance;
    return instance;
}

bool GuideMissionController::GoToMissionByMaterialID(int itemId) {
    // Done before any check, so a failed request does not leave the maps pointing at the previous
    // target.
    ResetGuideMissionIndex();
    const SItemData* item = DataTools::getInstance().getItemDataById(itemId);
    if (!item)
        return false;

    const SItemData::Source& source = item->source;
    const StageAccess access = battleController().progress.checkMission(source.city, source.map, source.stage);
    if (access != StageAccess::Cleared) {
        globalUi().showSimpleTextToastByConfigTxt(
            access == StageAccess::SceneClosed ? "missionCityClosed"_key : "missionClosed"_key, kRed);
        return false;
    }

    *this = {source.city, source.map, source.stage};
    // The target is already stored at this point, so whatever reacts to the message can read it.
    if (city == battleController().currentSceneId) {
        post(notify::kAutoMoveToSandTable);
    } else {
        playerState().gameChangeCityRequest(city);
        // The way to the chapter map cannot start in the old city, so this flag leaves it for
        // after the change.
        missionController().way.chapterMapAfterCityChange = true;
    }
    return true;
}

} // namespace game
