// Tells the player why a request was refused. Each reply's handler holds the table of its own results.
#pragma once

#include "app/text/ResultText.h"
#include "replies/hub/NetHubMsgToast.h"
#include "ui/GlobalUIController.h"

namespace game {

inline constexpr TextKey kUnknownRefusal = "warningUnknow"_key;

/// A red toast, or nothing for a code without a text.
inline void showRefusal(int code, ResultKeys table, TextKey otherwise = {}) {
    if (const ResultKey* row = resultRow(code, table))
        return NetHubMsgToast::showFailure(row->key, row->fallback);
    if (!otherwise.empty())
        NetHubMsgToast::showFailure(otherwise);
}

/// Nothing for a success. A result without a row shows as a code after the operation's name.
inline void showRefusalOrCode(int result, std::string_view operation, ResultKeys table = {}) {
    if (result == protocol::kSuccess)
        return;
    if (resultRow(result, table))
        return showRefusal(result, table);
    globalUi().showUnknownError(operation, result);
}

} // namespace game
