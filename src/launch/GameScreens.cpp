#include "launch/GameScreens.h"

#include "engine/scene/Director.h"
#include "features/city/FunctionHelper.h"
#include "screens/battle/formation/Embattle.h"
#include "screens/character/horoscope/HoroscopeLayer.h"
#include "screens/character/recruit/Recruit.h"
#include "screens/character/talisman/TalismanLayer.h"
#include "screens/character/window/CharacterGrowingLayer.h"
#include "screens/city/GameWorld.h"
#include "screens/city/missions/MissionList.h"
#include "screens/city/worldmap/WorldMapLayer.h"
#include "screens/login/CharacterCreateLayer.h"
#include "screens/shop/topup/GoldCharge.h"
#include "screens/shop/vip/VIP.h"
#include "screens/shop/wheel/VIPRotate.h"
#include "screens/workshop/EquipLayer.h"

namespace game {

bool GameScreens::openCharacterCreation() {
    return Director::instance().SafeReplaceScene(CharacterCreateLayer::scene()) == 0;
}

bool GameScreens::openCity(int cityId) {
    return Director::instance().SafeReplaceScene(GameWorld::scene(cityId)) == 0;
}

Ptr<Node> GameScreens::createFunctionScreen(FunctionId id) {
    switch (id) {
    case FunctionId::Character: return make<CharacterGrowingLayer>();
    case FunctionId::Formation: return make<Embattle>();
    case FunctionId::Horoscope: return make<HoroscopeLayer>();
    case FunctionId::QuestLog: return make<MissionList>();
    case FunctionId::WorldMap: return make<WorldMapLayer>();
    case FunctionId::Workshop: return make<EquipLayer>(SubFunctionId::Strengthen);
    case FunctionId::Talisman: return make<TalismanLayer>();
    case FunctionId::Vip: return VIP::create();
    case FunctionId::VipWheel: return make<VIPRotate>();
    case FunctionId::TopUp: return make<GoldCharge>();
    default: return nullptr;
    }
}

Ptr<Node> GameScreens::createRecruit() {
    return make<Recruit>();
}

bool GameScreens::hasActivityScreen(FunctionId id) {
    return id == FunctionId::WorldBoss;
}

} // namespace game
