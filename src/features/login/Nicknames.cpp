#include "features/login/Nicknames.h"

#include "app/files/XmlEntries.h"
#include "app/text/Encoding.h"
#include "app/util/Filter.h"
#include "engine/base/Random.h"

namespace game {

namespace {

std::vector<std::string> readNames(std::string_view path) {
    std::vector<std::string> names;
    for (const engine::XmlElement& entry : readEntriesInResource(path).value_or(XmlEntries()))
        names.push_back(entry.stringAttribute("name"));
    return names;
}

std::string anyOf(const std::vector<std::string>& names) {
    return names.empty() ? "" : names[engine::Random::between(0, static_cast<int>(names.size()) - 1)];
}

} // namespace

Nicknames::Nicknames()
    : m_firstNames(readNames("randomname/random_01.xml")), m_boyNames(readNames("randomname/random_02.xml")),
      m_girlNames(readNames("randomname/random_03.xml")) {}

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
    return Filter::getInstance().checkName(name) ? "nicknameerror"_key : TextKey();
}

} // namespace game
