// The pass by which the friend list and the list of activities bring some of their entries to the front.
#pragma once

#include <functional>
#include <vector>

namespace game {

/// Swaps each entry that is not wanted with the last wanted one behind it. Unlike std::partition, it leaves the same
/// order with every standard library.
template <class T>
void exchangeToFront(std::vector<T>& entries, auto wanted) {
    for (int low = 0, high = static_cast<int>(entries.size()) - 1; low < high; ++low) {
        if (std::invoke(wanted, entries[low]))
            continue;
        while (high > low && !std::invoke(wanted, entries[high]))
            --high;
        if (high > low)
            std::swap(entries[low], entries[high--]);
    }
}

} // namespace game
