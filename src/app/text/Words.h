// Sets our words beside a number or a name with the one space that a reader expects between them.
#pragma once

#include "app/text/Format.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace game {

/// The pieces in a row, one space between neighbours, also where a piece already brings its own, as " Gold" does;
/// an empty piece takes no room. Numbers are written plainly.
std::string spaced(std::initializer_list<FormatArgument> pieces);

/// A word and what it names: "EXP gained: 2520", "Quest accepted: A New Morning". The word's own spaces are left off.
std::string labelled(std::string_view word, const FormatArgument& value);

/// A thing and how many of it: "Plain Boots X1".
std::string counted(std::string_view name, const FormatArgument& count);

} // namespace game
