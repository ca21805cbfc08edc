/*
 * Answers icon lookups from one table that the singleton fills from XML on the first successful
 * load. Until loadPropsIconConfig() has put entries there, an item's file name is built from its
 * id. Talisman names never use the table.
 */
#include "app/config/IconResource.h"

#include "app/files/XmlEntries.h"
#include "app/text/Format.h"

namespace game {
namespace {

std::map<std::string, std::string> toIconNames(const XmlEntries& entries) {
    std::map<std::string, std::string> names;
    for (const auto& entry : entries)
        if (const auto name = entry.stringAttribute("name"); !name.empty())
            names[entry.stringAttribute("ID")] = name;
    // Entries with an empty ID all land under the empty key, so one erase drops them.
    names.erase("");
    return names;
}

} // namespace

IconResource& IconResource::getInstance() {
    static IconResource instance;
    return instance;
}

void IconResource::destroyInstance() {
    getInstance() = {};
}

int IconResource::loadPropsIconConfig() {
    const int result = loadOnce(m_names, "data/ItemIcon.xml", toIconNames);
    return result < 0 ? -2 : result;
}

std::string IconResource::getPropsIconFileName(int itemId) const {
    const auto id = std::to_string(itemId);
    const auto found = m_names.find(id);
    // If the table maps "12" to "sword", item 12 gives "icon_item_sword.jpg"; without that entry
    // it gives "icon_item_12.jpg".
    return format("icon_item_%s.jpg", found == m_names.end() ? id : found->second);
}

std::string IconResource::getPropsIconDefaultFileName() const {
    const auto found = m_names.find("default");
    return found == m_names.end() ? "" : found->second;
}

std::string IconResource::getTalismanIconFileName(int id, bool big) {
    return format(big ? "talisman_icon_big_%ld.png" : "talisman_icon_small_%ld.png", id);
}

} // namespace game
