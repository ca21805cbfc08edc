/*
 * Reads the maps of a campaign from XML resources. ofChapter and ofDungeon differ in the path and
 * in the names of the two elements they look for; parse does the rest and also works on text that
 * is already loaded. A missing file or element gives nullopt, not an empty layout.
 */
#include "features/battle/CampaignLayout.h"

#include "app/files/FileHelper.h"
#include "app/text/Format.h"
#include "engine/io/Xml.h"

#include <algorithm>

namespace game {
namespace {

/// A layout is two elements side by side, which are a document only with a root around them.
std::optional<XmlElement> parseSiblings(std::string_view xml) {
    // Anything before the first '<' is dropped, as it would otherwise land inside the root.
    // Without any '<', find returns npos, on which substr would throw; min turns that into an
    // empty text.
    return parseXml("<layout>" + std::string(xml.substr(std::min(xml.find('<'), xml.size()))) + "</layout>", "layout");
}

std::optional<CampaignLayout> read(const std::string& path, std::string_view heading, std::string_view list) {
    const auto xml = FileHelper::getInstance().getFileDataInResource(path);
    return xml ? CampaignLayout::parse(*xml, heading, list) : std::nullopt;
}

} // namespace

std::optional<CampaignLayout> CampaignLayout::ofChapter(int chapter) {
    // Chapter 3 reads gamemap/battle/map3/sandtable_3.xml.
    auto layout = read(format("gamemap/battle/map%d/sandtable_%d.xml", chapter, chapter), "sandtable", "buttons");
    if (layout) {
        auto& spots = layout->spots;
        // The first negative id ends the list, and what follows goes with it: 1, 2, -1, 3 leaves
        // 1, 2. Dungeons keep all their entries.
        spots.erase(std::ranges::find_if(spots, [](const MapSpot& spot) { return spot.id < 0; }), spots.end());
    }
    return layout;
}

std::optional<CampaignLayout> CampaignLayout::ofDungeon(int chapter, int map) {
    return read(format("gamemap/battle/map%d/battlemap_%d_%d.xml", chapter, chapter, map), "battlemap", "enemys");
}

std::optional<CampaignLayout> CampaignLayout::parse(std::string_view xml, std::string_view heading,
                                                    std::string_view list) {
    const auto root = parseSiblings(xml);
    if (!root || !root->child(heading) || !root->child(list))
        return std::nullopt;
    CampaignLayout layout{root->child(heading)->stringAttribute("img")};
    for (const XmlElement& entry : root->child(list)->children) {
        // Despite the name, xPercent is a fraction: 0.5 is the middle of the design width.
        const Vec2 position{kDesignSize.width * entry.floatAttribute("xPercent"),
                            kDesignSize.height * entry.floatAttribute("yPercent")};
        layout.spots.push_back({entry.intAttribute("id"), entry.stringAttribute("img"), entry.stringAttribute("name"),
                                position, entry.intAttribute("storyId")});
    }
    return layout;
}

} // namespace game
