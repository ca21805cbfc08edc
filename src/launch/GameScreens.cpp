/*
 * Builds the screens for callers that know them only through the Screens interface and so need not
 * include the screen classes. Character creation and the city replace the current scene, the
 * create functions return a bare node for the caller to place, and the activity screens are pushed
 * as scenes of their own with a transition. The open functions turn the director's result into a
 * bool, where only 0 counts as opened.
 */
#include "launch/GameScreens.h"

#include "engine/scene/Director.h"
#include "features/city/FunctionHelper.h"
#include "screens/activities/arena/Arena.h"
#include "screens/activities/contest/Cross.h"
#include "screens/activities/star/Fulong.h"
#include "screens/battle/formation/Embattle.h"
#include "screens/character/horoscope/HoroscopeLayer.h"
#include "screens/character/recruit/Recruit.h"
#include "screens/character/talisman/TalismanLayer.h"
#include "screens/character/window/CharacterGrowingLayer.h"
#include "screens/city/GameWorld.h"
#include "screens/city/missions/MissionList.h"
#include "screens/city/worldmap/WorldMapLayer.h"
#include "screens/login/CharacterCreateLayer.h"
#include "screens/shop/activity/ActivityMain.h"
#include "screens/shop/eggs/SmashEggsLayer.h"
#include "screens/shop/events/DailyActivity.h"
#include "screens/shop/fortune/MoneyTreeLayer.h"
#include "screens/shop/fortune/TreasureHunt.h"
#include "screens/shop/fortune/WealthLayer.h"
#include "screens/shop/gift/ActivationCode.h"
#include "screens/shop/gift/GiftLayer.h"
#include "screens/shop/market/BlackMarket.h"
#include "screens/shop/peach/Peach.h"
#include "screens/shop/topup/GoldCharge.h"
#include "screens/shop/vip/VIP.h"
#include "screens/shop/vitality/Vitality.h"
#include "screens/shop/wheel/VIPRotate.h"
#include "screens/social/friends/Friend.h"
#include "screens/social/settings/SystemSetting.h"
#include "screens/workshop/EquipLayer.h"
#include "ui/Panel.h"

namespace game {

bool GameScreens::openCharacterCreation() {
    // The new scene is built before the director is asked, so a refusal costs the building of a
    // scene that is then not shown.
    return Director::instance().SafeReplaceScene(CharacterCreateLayer::scene()) == 0;
}

bool GameScreens::openCity(int cityId) {
    // The city id goes on unchecked; a caller has to pass one that GameWorld can show.
    return Director::instance().SafeReplaceScene(GameWorld::scene(cityId)) == 0;
}

Ptr<Node> GameScreens::createFunctionScreen(FunctionId id) {
    // Each call builds a new screen, and nothing is kept here. An id without a case gives null,
    // which callers must check for: Arena is one, as it opens through openArena() instead.
    switch (id) {
    case FunctionId::Character: return make<CharacterGrowingLayer>();
    case FunctionId::Formation: return make<Embattle>();
    case FunctionId::Horoscope: return make<HoroscopeLayer>();
    case FunctionId::QuestLog: return make<MissionList>();
    case FunctionId::WorldMap: return make<WorldMapLayer>();
    // EquipLayer is the one screen here that is told where to start: the workshop opens on
    // Strengthen.
    case FunctionId::Workshop: return make<EquipLayer>(SubFunctionId::Strengthen);
    case FunctionId::Talisman: return make<TalismanLayer>();
    case FunctionId::Friends: return make<Friend>();
    case FunctionId::Settings: return make<SystemSetting>();
    // VIP, GiftLayer and Vitality are made by their own static functions, while the other cases
    // use make directly.
    case FunctionId::Vip: return VIP::create();
    case FunctionId::VipWheel: return make<VIPRotate>();
    case FunctionId::TopUp: return make<GoldCharge>();
    case FunctionId::MoneyTree: return make<MoneyTreeLayer>();
    case FunctionId::Wealth: return make<WealthLayer>();
    case FunctionId::TreasureHunt: return make<TreasureHunt>();
    case FunctionId::SmashEggs: return make<SmashEggsLayer>();
    case FunctionId::Activities: return make<ActivityMain>();
    case FunctionId::LogonGift: return GiftLayer::create();
    case FunctionId::Vitality: return Vitality::createVitality();
    default: return nullptr;
    }
}

// Recruit has no case in createFunctionScreen(), and neither have the screens of the three
// functions after it, so each has a function of its own.
Ptr<Node> GameScreens::createRecruit() {
    return make<Recruit>();
}

Ptr<Node> GameScreens::createBlackMarket() {
    return make<BlackMarket>();
}

Ptr<Node> GameScreens::createDailyActivity() {
    return make<DailyActivity>();
}

Ptr<Node> GameScreens::createActivationCode() {
    return make<ActivationCode>();
}

bool GameScreens::hasActivityScreen(FunctionId id) {
    // Answers from the id alone and builds nothing. StarChallenge, for one, gives true here but
    // null from createFunctionScreen(), so the two lists must not be taken for one.
    return id == FunctionId::WorldBoss || id == FunctionId::Arena || id == FunctionId::StarChallenge ||
           id == FunctionId::CrossServer || id == FunctionId::Peach;
}

bool GameScreens::openArena() {
    // Arena is a node, so sceneOf() first wraps it in a scene that carries Arena's own tag. The
    // scene is pushed rather than replaced, which leaves the one below to return to.
    return Director::instance().SafePushScene(ui::sceneOf(make<Arena>(), Arena::kSceneTag),
                                              Transition::progressInOut(0.3f)) == 0;
}

bool GameScreens::openStarChallenge(StarChallengePanel panel) {
    // One class serves the whole star challenge; the panel given to its constructor tells it which
    // part to show.
    return Director::instance().SafePushScene(ui::sceneOf(make<Fulong>(panel), Fulong::kSceneTag),
                                              Transition::progressInOut(0.3f)) == 0;
}

bool GameScreens::openCrossServerContest() {
    return Director::instance().SafePushScene(ui::sceneOf(make<Cross>(), Cross::kSceneTag),
                                              Transition::progressInOut(0.3f)) == 0;
}

bool GameScreens::openPeach() {
    // The layer and the tag come from the same class, as in the other push functions; a new one
    // made from this pattern has to change both.
    return Director::instance().SafePushScene(ui::sceneOf(make<Peach>(), Peach::kSceneTag),
                                              Transition::progressInOut(0.3f)) == 0;
}

} // namespace game
