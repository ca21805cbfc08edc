// The panels that end the replay of a campaign stage or of an attack on the world boss.
#pragma once

#include "app/Prelude.h"

#include <functional>

namespace protocol {
struct StageResult;
}

/// Their pictures are in the replay's sheet. A button whose action is empty is left out.
namespace game::ResultPanels {

struct Actions {
    std::function<void()> replay, close;
    /// The lose panel's suggestions, by function id.
    std::function<void(int screenId)> leaveForScreen;
};

/// The win panel, or for any other outcome the lose panel.
Ptr<Node> stage(const protocol::StageResult& result, const Actions& actions);
Ptr<Node> boss(const protocol::StageResult& result, std::function<void()> close);

} // namespace game::ResultPanels
