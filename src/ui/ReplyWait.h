// The wait of a screen that holds its buttons while a request is out.
#pragma once

#include "app/Prelude.h"
#include "app/text/TextKey.h"

#include <functional>

namespace game::ui {

/// The screen has locked its buttons for a request. Its own unlock, on the reply or on a refusal, calls replyCame;
/// should neither come within the servers' reply time, `release` gives the buttons back and the player reads `word`,
/// so that a silent server never leaves the screen deaf. A wait that was running starts over.
void awaitReply(Node& screen, std::function<void()> release, TextKey word = "warningUnknow"_key);
/// Ends the wait, if one is running; whatever gives the buttons back, or answers the press, calls it.
void replyCame(Node& screen);
bool isAwaitingReply(const Node& screen);

} // namespace game::ui
