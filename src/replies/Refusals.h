// Tells the player why a request was refused.
#pragma once

#include "app/text/ResultText.h"
#include "replies/hub/NetHubMsgToast.h"

namespace game {

inline constexpr TextKey kUnknownRefusal = "warningUnknow"_key;

/// A red toast, or nothing for a code without a text.
inline void showRefusal(int code, ResultKeys table, TextKey otherwise = {}) {
    if (const TextKey key = resultKey(code, table, otherwise); !key.empty())
        NetHubMsgToast::showFailure(key);
}

} // namespace game
