// What journeys do with missions and stories.
#pragma once

#include "journeys/Journey.h"
#include "screens/city/missions/MissionDialog.h"
#include "screens/city/story/Story.h"

namespace support {

inline Finder tracker() {
    return picture("mission/mission_trace_back.png");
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
