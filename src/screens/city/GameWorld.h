// The root of the city scene: it loads a city in short steps behind the loading screen, and then runs its map.
#pragma once

#include "app/Prelude.h"
#include "engine/scene/Layer.h"

namespace game {

class LoadingScreen;
class MainLayer;
class MainMap;

class GameWorld final : public Layer {
public:
    static constexpr int kSceneTag = 10001, kLayerTag = 10;

    /// A new city scene that starts by loading this city.
    static Ptr<Scene> scene(int cityId);

    GameWorld();
    ~GameWorld() override;

    /// Throws the present map away and loads another.
    void changeCityScene(int sceneId);
    bool isLoading() const { return m_loadingScreen != nullptr; }
    /// Null early in a load, and for a city whose map cannot be read.
    MainMap* sceneMap() const { return m_sceneMap.get(); }

private:
    void listenToScreens();
    void showOthers();
    void clearOthers();

    void tick();
    void releaseWorld();
    void setLoading();
    void loadingStep();
    void loadMap();
    void loadPlayer();
    void loadEnd();

    Ptr<MainLayer> m_mainLayer;
    Ptr<MainMap> m_sceneMap;
    Ptr<LoadingScreen> m_loadingScreen;
    int m_mapId = 0;
    int m_step = 0;
};

} // namespace game
