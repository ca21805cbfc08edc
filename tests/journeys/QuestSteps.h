// What journeys do with missions and stories.
#pragma once

#include "journeys/HudSteps.h"
#include "screens/city/GameWorld.h"
#include "screens/city/map/MainMap.h"
#include "screens/city/missions/MissionDialog.h"
#include "screens/city/persons/NPC.h"
#include "screens/city/story/Story.h"

namespace support {

inline Finder tracker() {
    return picture("mission/mission_trace_back.png");
}

/// Walks until the townsperson stands clear of the HUD, and taps them.
inline void talkTo(Journey& journey, int id) {
    // The unfolded bar would cover the town.
    if (Journey::sees(hudIcon(FunctionId::Character)))
        switchBaseBar(journey);
    constexpr float kLeftOfTheHud = 250, kRightOfTheHud = 550, kGround = 120;
    const NPC& person = *journey.waitForCity().sceneMap()->landmarks().npc(id);
    for (int walks = 0; walks < 12; ++walks) {
        const float x = person.toWorld(person.touchArea().centre()).x;
        if (x > kLeftOfTheHud && x < kRightOfTheHud)
            break;
        journey.tap({x < kLeftOfTheHud ? kLeftOfTheHud : kRightOfTheHud, kGround});
        journey.run(1.5f);
    }
    journey.tap(person.toWorld(person.touchArea().centre()));
}

/// Waits for an NPC's dialog, opens the mission and presses its button.
inline void answerMission(Journey& journey, const std::string& name, TextKey button, std::string_view shot = {}) {
    journey.tap(caption(name).in(node<MissionDialog>()));
    journey.waitFor(caption(button));
    if (!shot.empty())
        journey.screenshot(shot);
    journey.tap(caption(button));
}

inline void acceptMission(Journey& journey, const std::string& name, std::string_view shot = {}) {
    answerMission(journey, name, "missionNowAccept"_key, shot);
}

inline void handInMission(Journey& journey, const std::string& name, std::string_view shot = {}) {
    answerMission(journey, name, "bossGetAward"_key, shot);
}

/// Waits for a story and taps through it.
inline void readStory(Journey& journey, std::string_view shot = {}) {
    const Weak<Story> story = &journey.waitFor<Story>();
    journey.run(1);
    if (!shot.empty())
        journey.screenshot(shot);
    for (int taps = 0; story && taps < 100; ++taps) {
        journey.tap({400, 300});
        journey.run(0.3f);
    }
    ASSERT_FALSE(story);
}

} // namespace support
