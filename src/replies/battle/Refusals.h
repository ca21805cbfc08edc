// Tables from a refusal's code to the text that explains it.
#pragma once

#include "replies/hub/NetHubMsgToast.h"

#include <initializer_list>

namespace game {

inline constexpr TextKey kUnknownRefusal = "warningUnknow"_key;

struct Refusal {
    int code;
    TextKey key;
};

constexpr TextKey refusalText(int code, std::initializer_list<Refusal> table, TextKey otherwise = {}) {
    for (const Refusal& refusal : table)
        if (refusal.code == code)
            return refusal.key;
    return otherwise;
}

/// A red toast, or nothing for a code without a text.
inline void showRefusal(int code, std::initializer_list<Refusal> table, TextKey otherwise = {}) {
    if (const TextKey key = refusalText(code, table, otherwise); !key.empty())
        NetHubMsgToast::showFailure(key);
}

} // namespace game
