// Range-checked reads of the small fixed tables that the rules are made of.
#pragma once

#include <cstdint>
#include <iterator>

namespace game {

template <class Values>
constexpr bool hasIndex(const Values& values, int64_t index) {
    return index >= 0 && index < std::ssize(values);
}

template <class Values>
constexpr typename Values::value_type valueAt(const Values& values, int64_t index,
                                              typename Values::value_type otherwise = {}) {
    return hasIndex(values, index) ? values[index] : otherwise;
}

/// For a table whose first entry is that of level, quality or type 1.
template <class Values>
constexpr typename Values::value_type valueForLevel(const Values& values, int64_t level,
                                                    typename Values::value_type otherwise = {}) {
    return valueAt(values, level - 1, otherwise);
}

} // namespace game
