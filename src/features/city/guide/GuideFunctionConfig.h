// Remembers for each account which features it has used, so that their screens point at them only until then.
#pragma once

namespace game {

/// The numbers are part of the stored keys.
enum class GuidedOperation {
    UnlockBagGrids = 0,
    ChooseMedicine = 2,
    RefineMedicine,
    FindMedicineMaterial,
    GemMosaic,
    GemCompose,
    EquipUpgrade,
    FindUpgradeMaterial,
    Purification,
    HoroscopeWorship,
    HoroscopeEquip,
    HoroscopeImmortals,
    HoroscopeDragPickUp,
    HoroscopeAutoPickUp,
    Arena,
    StarChallenge,
    TreasureHunt,
};

namespace GuideFunctionConfig {

bool isGuidedFunctionOperateByID(GuidedOperation id);
void saveGuideFunctionOperateConfigByID(GuidedOperation id, bool operated);

} // namespace GuideFunctionConfig
} // namespace game
