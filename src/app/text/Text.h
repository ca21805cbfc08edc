// The short ways to fetch a visible text by its key.
#pragma once

#include "app/text/Format.h"
#include "app/text/TextKey.h"

namespace game {

/// The common or base text. Without one the key is reported as missing and the fallback is given.
std::string text(TextKey key, std::string_view fallback = {});

/// The text with its placeholders filled; empty when the text is missing.
template <class... Args>
std::string formatText(TextKey key, const Args&... args) {
    const std::string pattern = text(key);
    return game::format(pattern, args...);
}

template <class... Args>
std::string formatTextOr(TextKey key, std::string_view fallback, const Args&... args) {
    const std::string pattern = text(key, fallback);
    return game::format(pattern, args...);
}

} // namespace game
