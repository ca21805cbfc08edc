// A player without a plan, on a network that fails: the same seed gives the same taps.
#pragma once

#include "journeys/HudScreens.h"

#include <map>
#include <random>
#include <set>
#include <typeindex>

namespace support {

class Monkey {
public:
    Monkey(Journey& journey, uint32_t seed) : m_journey(journey), m_dice(seed) {}

    /// One tap, drag, key, pause or fault, and the frames that follow it.
    void act();
    /// Mends the network and, by touch alone, looks for a city in which the hero walks. False when there is no way.
    bool findWayBack();

    /// The classes of the nodes that have been on screen, seen after every event.
    const std::set<std::type_index>& sights() const { return m_sights; }
    bool saw(const std::type_info& type) const { return m_sights.contains(type); }

private:
    void tapControl();
    void tapHudIcon();
    void tapSomethingShown();
    void tapAnywhere();
    void tapTwoAtOnce();
    void drag();
    void interruptTouch();
    void type();
    void pressBack();
    void pause();
    void walkToPortal();
    void refuseRequest();
    void cutConnection();

    void lookAround();
    bool heroObeys();
    const std::type_info* screenOf(const Node& icon) const;
    bool tapAnExit();
    void tryAnExit();
    void tap(Vec2 point);
    void pass(int milliseconds);

    int below(size_t count) { return static_cast<int>(m_dice() % count); }
    template <class List>
    auto anyOf(const List& list) {
        return *std::next(std::begin(list), below(std::size(list)));
    }
    Vec2 anyPoint();
    Vec2 pointOn(const Finder& finder);

    Journey& m_journey;
    /// Not the game's own chance, so that a change in the game's use of it leaves the taps alone.
    std::mt19937 m_dice;
    std::set<protocol::MessageId> m_requestsSeen;
    std::set<std::type_index> m_sights;
    /// How often each icon has been tapped while nothing covered it, by the tag, which is the function's id.
    std::map<int, int> m_iconTaps;
};

} // namespace support
