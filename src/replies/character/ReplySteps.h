// Steps that the decoders of items and characters share.
#pragma once

#include "app/Notify.h"
#include "replies/hub/NetHubMsgToast.h"

namespace game {

/// Calls `store(index, grid)` for each grid of a page. A page that no container has is dropped.
template <class Grid, size_t kPerPage>
void storePage(int page, const std::array<Grid, kPerPage>& grids, auto store) {
    constexpr int kMostPages = 64;
    if (page < 0 || page >= kMostPages)
        return;
    for (int index = page * int{kPerPage}; const Grid& grid : grids)
        store(index++, grid);
}

} // namespace game
