#include "features/login/Nicknames.h"

#include "app/files/FileHelper.h"
#include "app/text/Encoding.h"
#include "app/util/Filter.h"
#include "engine/base/Random.h"
#include "engine/io/Xml.h"
#include "ui/text/Font.h"

namespace game {

namespace {

/// The entries of the file's list; nothing when the file or the list is missing.
std::optional<std::vector<std::string>> readNames(std::string_view path, std::string_view listName) {
    const std::optional<std::string> bytes = FileHelper::getInstance().getFileDataInResource(path);
    if (!bytes)
        return std::nullopt;
    const engine::XmlElement root = engine::parseXmlUpToError(*bytes, path);
    if (root.name != listName)
        return std::nullopt;
    std::vector<std::string> names;
    for (const engine::XmlElement& entry : root.children)
        names.push_back(entry.stringAttribute("name"));
    return names;
}

std::string anyOf(const std::vector<std::string>& names) {
    return names.empty() ? "" : names[engine::Random::between(0, static_cast<int>(names.size()) - 1)];
}

/// A name travels as one 16-bit unit a character, and is kept for good: a character beyond the units would arrive as
/// another, a half of a pair would stand alone, and a zero would end the name.
bool travelsWhole(char32_t character) {
    constexpr char32_t kLastUnit = 0xFFFF, kFirstHalf = 0xD800, kLastHalf = 0xDFFF;
    return character != 0 && character <= kLastUnit && (character < kFirstHalf || character > kLastHalf);
}

/// A character that the font lacks shows as a box in the field, and not at all over the hero's head. Without a font no
/// name is drawn, so none is refused for it.
bool isDrawn(char32_t character) {
    const auto& font = FTH::FTH_Helper::GetInstance();
    return !font.hasFont() || font.hasGlyph(character);
}

} // namespace

Nicknames::Nicknames() {
    // A list that is missing ends the reading: the lists after it stay empty.
    const struct {
        std::string_view path, listName;
        std::vector<std::string>& names;
    } lists[] = {{"randomname/random_01.xml", "firstnames", m_firstNames},
                 {"randomname/random_02.xml", "boynames", m_boyNames},
                 {"randomname/random_03.xml", "girlnames", m_girlNames}};
    for (const auto& list : lists) {
        std::optional<std::vector<std::string>> names = readNames(list.path, list.listName);
        if (!names)
            return;
        list.names = std::move(*names);
    }
}

std::string Nicknames::suggest(bool female) const {
    const std::string first = anyOf(m_firstNames);
    return first + anyOf(female ? m_girlNames : m_boyNames);
}

TextKey Nicknames::objectionTo(std::string_view name) {
    if (name.empty())
        return "inputnickname"_key;
    const Utf8StrInfor infor = Encoding::get_utf8_str_infor(name).value_or(Utf8StrInfor());
    const uint32_t width = infor.ascii + 2 * (infor.characters - infor.ascii);
    if (width < 1 || width > kMaxWidth)
        return "nicknamewarning"_key;
    const std::u32string characters = Encoding::utf8_to_unicode(name).value_or(U"");
    if (!std::ranges::all_of(characters, travelsWhole) || !std::ranges::all_of(characters, isDrawn))
        return "nicknameCharacter"_key;
    return Filter::getInstance().checkName(name) ? "nicknameerror"_key : TextKey();
}

} // namespace game
