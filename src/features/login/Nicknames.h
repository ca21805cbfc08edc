// A new character's name: suggesting one, and checking one before the server is asked.
#pragma once

#include "app/text/TextKey.h"

#include <string>
#include <vector>

namespace game {

class Nicknames {
public:
    /// An ASCII character counts 1 and any other 2.
    static constexpr uint32_t kMaxWidth = 12;

    /// Reads the three lists of name parts.
    Nicknames();

    std::string suggest(bool female) const;
    /// The key of what is wrong with the name; empty when nothing is.
    static TextKey objectionTo(std::string_view name);

private:
    std::vector<std::string> m_firstNames, m_boyNames, m_girlNames;
};

} // namespace game
