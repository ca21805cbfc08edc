// The panels that end the replay of a challenge in the cross-server contest.
#pragma once

#include "app/Prelude.h"

#include <functional>

namespace protocol {
struct DuelResult;
}

namespace game::CrossResults {

/// The win panel for a won battle, else the lose panel, which also stands for an outcome that has no panel of its own
/// so that its OK can free the screen. Their pictures are in the replay's sheet.
Ptr<Node> create(const protocol::DuelResult& result, std::function<void()> close);

} // namespace game::CrossResults
