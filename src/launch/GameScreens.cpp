#include "launch/GameScreens.h"

#include "engine/scene/Director.h"
#include "screens/city/GameWorld.h"

namespace game {

bool GameScreens::openCity(int cityId) {
    return Director::instance().SafeReplaceScene(GameWorld::scene(cityId)) == 0;
}

} // namespace game
