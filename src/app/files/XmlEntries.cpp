/*
 * Parses a file's bytes and hands back the children of its root. No value means the file could not
 * be read, while an empty list means it was read but gave no entries; loadOnce() relies on this
 * difference to choose between -1 and 0.
 */
#include "app/files/XmlEntries.h"

#include "app/files/FileHelper.h"
#include "engine/io/Parsing.h"

namespace game {
namespace {

std::optional<XmlEntries> entriesOf(const std::optional<std::string>& bytes, std::string_view name,
                                    std::optional<std::string_view> rootName = std::nullopt) {
    if (!bytes)
        return std::nullopt;
    engine::XmlElement root = engine::parseXmlUpToError(*bytes, name);
    // Without a rootName any root is accepted.
    if (rootName && root.name != *rootName)
        return XmlEntries{};
    return std::move(root.children);
}

} // namespace

std::optional<XmlEntries> readEntries(std::string_view path) {
    return entriesOf(FileHelper::getFileData(path), path);
}

std::optional<XmlEntries> readEntriesInResource(std::string_view relative) {
    return entriesOf(FileHelper::getInstance().getFileDataInResource(relative), relative);
}

std::optional<XmlEntries> readEntriesInResource(std::string_view relative, std::string_view rootName) {
    return entriesOf(FileHelper::getInstance().getFileDataInResource(relative), relative, rootName);
}

Dictionary toDictionary(const XmlEntries& entries) {
    Dictionary dictionary;
    // An entry whose first value is empty is skipped, so it neither adds a key nor blanks one that
    // an earlier entry set.
    for (const auto& entry : entries)
        if (!entry.attributes.empty() && !entry.attributes[0].value.empty())
            dictionary[entry.attributes[0].name] = entry.attributes[0].value;
    return dictionary;
}

std::optional<int> integerAttribute(const engine::XmlElement& entry, std::string_view name) {
    return engine::leadingNumber<int>(entry.stringAttribute(name));
}

} // namespace game
