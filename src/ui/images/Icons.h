// The icons of items, talismans and characters. Each is null when neither its file nor a default one exists.
#pragma once

#include "app/Prelude.h"

#include <string_view>

namespace game::Icons {

Ptr<Sprite> createPropsIconSpriteByID(int itemId);
Ptr<Sprite> createSmallTalismanIconSpriteByID(int id);
Ptr<Sprite> createBigTalismanIconSpriteByID(int id);
/// By the name of a file in the icon folder.
Ptr<Sprite> create_character_icon_sprite(std::string_view fileName);
/// The same, with a stand-in for a portrait that cannot be made.
Ptr<Sprite> portraitOrDefault(std::string_view fileName);
Ptr<Sprite> createPetIcon(int libId);

} // namespace game::Icons
