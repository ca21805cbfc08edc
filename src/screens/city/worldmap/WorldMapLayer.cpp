/*
 * Builds the map with its city buttons and hero, and carries a city change from the tap to the
 * arrival. A tap locks the layer and sends a request; playerMove then walks the hero to the city,
 * with the map scrolling along, and arriveAt announces the change and closes the map. If the wait
 * for a reply ends first, the layer is unlocked again. While m_locked is set, dragging, the back
 * button and the city buttons do nothing.
 */
#include "screens/city/worldmap/WorldMapLayer.h"

#include "app/Notify.h"
#include "data/player/GamePlayNetController.h"
#include "engine/scene/Director.h"
#include "features/battle/BattleController.h"
#include "screens/city/map/TMXAloneMap.h"
#include "screens/city/persons/Player.h"
#include "ui/Builders.h"
#include "ui/ReplyWait.h"
#include "ui/TouchPriorities.h"

namespace game {

namespace {

/// Points per second.
constexpr float kWalkingSpeed = 200;

void close(Cleanup cleanup) {
    WorldMapController::getInstance().closeWorldMap(cleanup);
}

} // namespace

WorldMapLayer::WorldMapLayer() {
    takeTouches(TouchPriority::kWorldMap, Claims::Every);
    loadMap();
    const auto back = ui::button("main_back_0.png", [this] {
        if (!m_locked)
            close(Cleanup::Yes);
    });
    addChild(make<Menu>())->place(ui::anchored(back, anchor::kTopRight), kDesignSize.at(anchor::kTopRight));
    WorldMapController::getInstance().layer = this;
}

void WorldMapLayer::loadMap() {
    m_map = addChild(TMXAloneMap::create("worldmap/worldmap.tmx"));
    const TmxObjectGroup* objects = m_map ? m_map->objectGroup("city_object") : nullptr;
    if (!objects)
        return;
    const GameCharacterPlayer* player = playerState().getCharacterPlayer();
    // Made before the cities, since addCity puts the hero at the present one, but added to the
    // ground after them.
    if (player && !battleController().isInBossCity())
        m_hero = Player::create(player->attrib.occupation, player->attrib.sex);

    Node& ground = m_map->getChildByOrder(TMXAloneMap::kPersons);
    ground.addChild(m_cities);
    for (const TmxProperties& object : objects->objects)
        if (object.text("type") == "city")
            addCity(ground, object);

    // Without a hero to centre on, the map shows its right end: scrollTo cuts this far too low
    // value to its lower limit.
    if (!m_hero)
        return scrollTo(-m_map->contentSize().width);
    ground.addChild(m_hero)->setScale(0.5f);
    centreOnHero();
}

void WorldMapLayer::addCity(Node& ground, const TmxProperties& city) {
    const int id = city.number("cityID");
    const Rect box(city.number("x"), city.number("y"), city.number("width"), city.number("height"));
    const Vec2 centre = box.centre();
    const bool opened = id <= WorldMapController::getInstance().openedCity;

    const auto button = ui::button(format("map_world_city_%d.png", id), [this, id] { clickCityItem(id); });
    // Unopened cities get a hidden button as well. The tag is the city id, by which playerMove
    // finds the button to walk to.
    m_cities->place(button, centre, 0, id)->setVisible(opened);
    const auto title = ui::anchored(ui::sprite(format("map_world_citytitle_%d.png", id)), anchor::kBottom);
    ground.place(title, {centre.x, box.top()})->setVisible(opened);
    if (m_hero && id == battleController().currentSceneId)
        m_hero->setPosition({centre.x, box.y});
}

void WorldMapLayer::onTouchMoved(const Touch& touch) {
    if (m_map && !m_locked)
        scrollTo(m_map->position().x + std::trunc(touch.delta().x));
}

void WorldMapLayer::scrollTo(float x) {
    // Keeps the map's edges from coming inside the screen: with a screen 960 wide and a map of
    // 1500, x stays from -540 to 0. Taking the minimum with 0 last pins a map narrower than the
    // screen to 0.
    m_map->setX(std::min(0.f, std::max(std::trunc(x), kDesignSize.width - m_map->contentSize().width)));
}

void WorldMapLayer::centreOnHero() {
    scrollTo(kDesignSize.width / 2 - m_hero->position().x);
}

void WorldMapLayer::setMove(bool locked) {
    // Either the server's answer or the wait's end.
    ui::replyCame(*this);
    m_locked = locked;
    m_cities->setEnabled(!locked);
}

void WorldMapLayer::clickCityItem(int city) {
    setMove(true);
    // The hero is already there, so no request is sent and the lock just lasts until the map
    // closes.
    if (city == battleController().currentSceneId)
        return close(Cleanup::Yes);
    playerState().gameChangeCityRequest(city);
    // Also when no request could go, as while an earlier change is still unanswered.
    ui::awaitReply(*this, [this] {
        // Clearing the flag along with the lock lets a later tap ask again.
        playerState().changingCity = false;
        setMove(false);
    });
}

void WorldMapLayer::playerMove(int city) {
    setMove(true);
    const Node* button = m_cities->childByTag(city);
    // With no button or no hero there is nothing to walk, and the change of city goes through at
    // once.
    if (!button || !m_hero)
        return arriveAt(city);

    // Both positions are used as if they had one parent, which holds while the city menu stays at
    // the ground's origin.
    const Vec2 start = m_hero->position(), way = button->position() - start;
    m_hero->setDirection(way.x < 0 ? Person::kLeft : Person::kRight);
    m_hero->setSpriteState(Person::State::Walking);
    const auto step = [this, start, way](float progress) {
        m_hero->setPosition(start + way * progress);
        centreOnHero();
    };
    // Ends a walk still under way together with its pending arrival, so that two tweens never pull
    // at the hero. The new one takes length / 200 seconds: 500 points last 2.5.
    stopAllActions();
    runAction(action::sequence(
        {action::tween(way.length() / kWalkingSpeed, step), action::call([this, city] { arriveAt(city); })}));
}

void WorldMapLayer::arriveAt(int city) {
    // The map's scene cannot be popped before its own push is over.
    if (Director::instance().isChangingScene())
        return scheduleOnce("arrive", 0, [this, city] { arriveAt(city); });
    post(notify::kChangeCity, IntPayload(city));
    close(Cleanup::No);
}

} // namespace game
