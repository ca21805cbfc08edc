/*
 * Loads the pack's design tables, the default password and the server's own JSON data into one
 * World, and derives a skill's reach and a map's first progress entry.
 */
#include "devserver/core/World.h"

#include "devserver/core/Archive.h"
#include "engine/io/Xml.h"

namespace devserver {

// The names stand in the order of the enum, so the index is the value: "column" at 2 gives
// Reach::Column. An unknown name counts as One.
Reach Skill::reach() const {
    static constexpr std::array<std::string_view, 6> kNames{"one", "row", "column", "all", "ally", "allies"};
    const auto name = std::ranges::find(kNames, reachName);
    return name == kNames.end() ? Reach::One : static_cast<Reach>(name - kNames.begin());
}

protocol::StageProgress StageMap::freshProgress(int chapter) const {
    return {progressId, static_cast<uint16_t>(chapter),      static_cast<uint16_t>(id),
            0,          static_cast<int32_t>(stages.size()), 0};
}

World::World(const std::filesystem::path& assets) {
    const auto folder = std::filesystem::absolute(assets);
    const auto settings = engine::loadXml(folder / "base/data/client_settings.xml");
    if (!settings || !tables.load(game::DesignTables::folder(folder)))
        throw std::runtime_error("Cannot read the pack in " + folder.string() + ".");
    for (const engine::XmlElement& setting : settings->children)
        for (const auto& [name, value] : setting.attributes)
            if (name == "default_password")
                defaultPassword = value;
    // The ".." leaves the pack's folder: assets in /a/pack read /a/devserver/world.json.
    readJsonFile(folder / "../devserver/world.json", *this);
}

} // namespace devserver
