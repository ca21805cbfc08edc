// The toasts that tell the player how a request went.
#pragma once

#include "app/text/TextKey.h"
#include "features/hub/ReplyObjects.h"

namespace game::NetHubMsgToast {

/// The green and the red toast. Each reply's handler chooses its own, by the tables beside it.
void showSuccess(TextKey key, std::string_view fallback = {});
void showFailure(TextKey key, std::string_view fallback = {});
/// One line for each kind of reward, one after another. A reward whose text is missing ends the list.
void showRewards(const protocol::SCommunityHortationCue& cue);

} // namespace game::NetHubMsgToast
