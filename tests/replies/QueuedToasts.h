// Lets the toast queue run, and reads what it showed.
#pragma once

#include "support/Stage.h"
#include "support/Toasts.h"

namespace support {

inline ShownText failure(std::string words) {
    return {std::move(words), game::MutiToastDisplayController::findColor(game::ToastKind::Failure)};
}

inline ShownText success(std::string words) {
    return {std::move(words), game::MutiToastDisplayController::findColor(game::ToastKind::Success)};
}

/// Long enough for three.
inline std::vector<ShownText> takeQueuedToasts(Stage& stage) {
    stage.run(1);
    return takeToasts();
}

} // namespace support
