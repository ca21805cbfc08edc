// Tells the player how a request went.
#pragma once

#include "app/text/TextKey.h"
#include "features/hub/ReplyObjects.h"

namespace game::NetHubMsgToast {

/// Chooses by the message id and the result. An id without toasts, or an object of the wrong class, shows nothing.
void toastSvrMsgRspCode(const MsgRspObject& reply);

/// The green and the red toast, for decoders that choose their own.
void showSuccess(TextKey key, std::string_view fallback = {});
void showFailure(TextKey key, std::string_view fallback = {});

} // namespace game::NetHubMsgToast
