// The one place that hears of a picture, sheet, frame or text that the game asked for and did not find.
#pragma once

#include <functional>
#include <string_view>

namespace engine {

/// Logs each name once. `kind` is a word such as "picture" or "text".
void reportMissing(std::string_view kind, std::string_view name);

/// The listener hears every report; journeys use it to fail.
void setMissingListener(std::function<void(std::string_view kind, std::string_view name)> listener);

} // namespace engine
