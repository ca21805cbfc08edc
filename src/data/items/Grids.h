// A fixed row of item, horoscope or talisman grids, and the reference to one of them that cannot dangle.
#pragma once

#include "data/Records.h"
#include "data/rules/Lookup.h"

#include <algorithm>
#include <array>
#include <memory>
#include <span>

namespace game {

/// Shows every later change of its grid, and keeps the grid's last content once the container is gone.
template <class Grid>
using GridRef = std::shared_ptr<const Grid>;

using ItemGridRef = GridRef<SCommunityEquipGridInfo>;
using HoroscopeGridRef = GridRef<SCommunityHoroscopeGridInfo>;
using TalismanGridRef = GridRef<SCommunityTalismanGridInfo>;

/// Indexes come from the server: one out of range gives null or false and changes nothing.
template <class Grid, int kCount>
class Grids {
public:
    Grids() = default;
    Grids(const Grids&) = delete;
    Grids& operator=(const Grids&) = delete;

    std::span<const Grid, kCount> all() const { return *m_grids; }
    std::span<Grid, kCount> all() { return *m_grids; }

    GridRef<Grid> at(int index) const {
        return hasIndex(*m_grids, index) ? GridRef<Grid>(m_grids, &(*m_grids)[index]) : nullptr;
    }
    bool set(int index, const Grid& grid) {
        if (!hasIndex(*m_grids, index))
            return false;
        (*m_grids)[index] = grid;
        return true;
    }
    /// Replaces the first grids, as many as are given and fit.
    void assign(std::span<const Grid> grids) {
        std::copy_n(grids.begin(), std::min<size_t>(grids.size(), kCount), m_grids->begin());
    }
    /// The first grid that passes the test, or -1.
    int indexOf(auto test) const {
        const auto found = std::ranges::find_if(*m_grids, test);
        return found == m_grids->end() ? -1 : static_cast<int>(found - m_grids->begin());
    }

private:
    std::shared_ptr<std::array<Grid, kCount>> m_grids = std::make_shared<std::array<Grid, kCount>>();
};

} // namespace game
