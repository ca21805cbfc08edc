// Finds words that run into other words, or past the picture or screen they are drawn on, as a reader would.
#pragma once

#include "app/Prelude.h"

#include <string>
#include <vector>

namespace support {

/// How each shown label lies, as the running scene and then the overlay draw it, each one clipped as it is drawn.
/// A label meets another when their drawn boxes overlap and no picture drawn between the two covers where they do,
/// as a window covers what lies under it. A label stands on the last picture drawn before it under its centre that is
/// as wide or as tall as the label, or else on the screen, and crosses it when its box reaches past that picture's.
/// What the allowed list names, each with its reason, is not told.
std::vector<std::string> crowdedWords();

} // namespace support
