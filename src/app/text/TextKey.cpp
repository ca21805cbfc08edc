#include "app/text/TextKey.h"

#include <set>
#include <string>

namespace game {

TextKey::TextKey(std::string_view computed) {
    // Computed keys are few, and keeping them lets every key be a plain view that fits in a constant table.
    static std::set<std::string> names;
    m_name = *names.emplace(computed).first;
}

} // namespace game
