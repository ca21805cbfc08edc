// Tells the player why a request about a battle was refused.
#pragma once

#include "replies/ResultText.h"
#include "replies/hub/NetHubMsgToast.h"

namespace game {

inline constexpr TextKey kUnknownRefusal = "warningUnknow"_key;

/// A red toast, or nothing for a code without a text.
inline void showRefusal(int code, std::initializer_list<ResultKey> table, TextKey otherwise = {}) {
    if (const TextKey key = resultKey(code, table, otherwise); !key.empty())
        NetHubMsgToast::showFailure(key);
}

} // namespace game
