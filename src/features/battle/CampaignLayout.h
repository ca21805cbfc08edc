// The layout files that place a chapter's dungeons and a dungeon's enemies on the screen.
#pragma once

#include "app/Prelude.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

/// A dungeon on the chapter map, or an enemy on a stage map.
struct MapSpot {
    int id = 0;
    std::string frame, name;
    Vec2 position;
    /// Told after an enemy's first defeat, if above 0.
    int storyId = 0;
};

struct CampaignLayout {
    /// Each gives nothing without its file, or without one of the file's two elements.
    static std::optional<CampaignLayout> ofChapter(int chapter);
    static std::optional<CampaignLayout> ofDungeon(int chapter, int map);
    static std::optional<CampaignLayout> parse(std::string_view xml, std::string_view heading, std::string_view list);

    std::string picture;
    std::vector<MapSpot> spots;
};

} // namespace game
