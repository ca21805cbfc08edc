// Finds words that run into other words, lie under a picture, or run past the picture or screen they are drawn on, as a
// reader would.
#pragma once

#include "app/Prelude.h"

#include <string>
#include <vector>

namespace support {

/// How each shown label lies, as the running scene and then the overlay draw it, each one clipped as the renderer clips
/// it. A label's box is its drawn box across and the rows that hold ink; a picture's is where it is at least half
/// opaque as drawn, mirrored when it is flipped; what is drawn at opacity 0, and labels wholly off the screen, are not
/// read.
/// - A label meets another of its root when their boxes overlap, unless a picture drawn between the two covers where
///   they do, as a window covers what lies under it.
/// - A label lies under a picture drawn after it in its own window: its nearest screen, panel, dialog or popup (a layer
///   other than a menu, or a node drawn on a window's board). A window over it hides it as it is meant to.
/// - A label stands on the last picture drawn before it under its anchor, the point by which it is set, that is as
///   wide or as tall as the label, counting the pieces of a board as one; it crosses that picture, and the screen,
///   where its box reaches past them.
/// The allowed list names each meant case with its reason and how far it may go: past which edges, or how far into
/// each other a pair may reach, each by the layout's own figure and a point.
std::vector<std::string> crowdedWords();

} // namespace support
