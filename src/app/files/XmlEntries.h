// Reads the game's XML tables, in which each child of the root element is one entry.
#pragma once

#include "engine/io/Xml.h"

#include <map>

namespace game {

using XmlEntries = std::vector<engine::XmlElement>;
using Dictionary = std::map<std::string, std::string, std::less<>>;

/// Nothing when the file cannot be read. Of a malformed file, the entries before the error.
std::optional<XmlEntries> readEntries(std::string_view path);
std::optional<XmlEntries> readEntriesInResource(std::string_view relative);
/// The same for a file whose root element must have that name: under another root there are no entries.
std::optional<XmlEntries> readEntriesInResource(std::string_view relative, std::string_view rootName);

/// An entry's first attribute gives both: its name is the key and its value the text. A later key wins.
Dictionary toDictionary(const XmlEntries& entries);
std::optional<int> integerAttribute(const engine::XmlElement& entry, std::string_view name);

/// Fills an empty table with `parse(entries)`. 0, 1 when it was filled before, -1 when the file cannot be read.
int loadOnce(auto& table, std::string_view path, auto parse, decltype(readEntries)* read = readEntriesInResource) {
    if (!table.empty())
        return 1;
    const auto entries = read(path);
    if (!entries)
        return -1;
    table = parse(*entries);
    return 0;
}

} // namespace game
