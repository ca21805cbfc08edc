#include "devserver/core/World.h"

#include "devserver/core/Archive.h"
#include "engine/io/Xml.h"

namespace devserver {

World::World(const std::filesystem::path& assets) {
    const auto folder = std::filesystem::absolute(assets);
    const auto settings = engine::loadXml(folder / "base/data/client_settings.xml");
    if (!settings || !tables.load(game::DesignTables::folder(folder)))
        throw std::runtime_error("Cannot read the pack in " + folder.string() + ".");
    for (const engine::XmlElement& setting : settings->children)
        for (const auto& [name, value] : setting.attributes)
            if (name == "default_password")
                defaultPassword = value;
    readJsonFile(folder / "../devserver/world.json", *this);
}

} // namespace devserver
