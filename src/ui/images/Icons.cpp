/*
 * Turns item, talisman and pet ids, or file names, into sprites from the resource folders. Most
 * lookups try the own picture first and fall back to a default; those that go straight to iconIn()
 * have no fallback.
 */
#include "ui/images/Icons.h"

#include "app/config/IconResource.h"
#include "app/files/Texture2DUtil.h"
#include "data/player/GamePlayNetController.h"
#include "engine/scene/Sprite.h"
#include "ui/Builders.h"

namespace game::Icons {

namespace {

// An empty name would leave only the folder as the path, so it gives null at once.
Ptr<Sprite> iconIn(const std::string& folder, std::string_view name) {
    return name.empty() ? nullptr : Sprite::create(ui::picture(folder + "/" + std::string(name)));
}

Ptr<Sprite> iconOrDefault(const std::string& folder, const std::string& name, const std::string& defaultName) {
    auto own = Sprite::create(SpriteFrame::of(Texture2DUtil::findInResource(folder + "/" + name)));
    // The default is looked up only when the own picture yields no sprite, and may itself yield
    // null.
    return own ? own : iconIn(folder, defaultName);
}

Ptr<Sprite> talismanIcon(int id, bool big) {
    return iconOrDefault(IconResource::kTalismanFolder, IconResource::getTalismanIconFileName(id, big),
                         IconResource::getTalismanDefaultFileName());
}

} // namespace

Ptr<Sprite> createPropsIconSpriteByID(int itemId) {
    const IconResource& icons = IconResource::getInstance();
    return iconOrDefault(IconResource::kIconFolder, icons.getPropsIconFileName(itemId),
                         icons.getPropsIconDefaultFileName());
}

Ptr<Sprite> createSmallTalismanIconSpriteByID(int id) {
    return talismanIcon(id, false);
}

Ptr<Sprite> createBigTalismanIconSpriteByID(int id) {
    return talismanIcon(id, true);
}

Ptr<Sprite> create_character_icon_sprite(std::string_view fileName) {
    return iconIn(IconResource::kIconFolder, fileName);
}

Ptr<Sprite> portraitOrDefault(std::string_view fileName) {
    return iconOrDefault(IconResource::kIconFolder, std::string(fileName), "icon_pet_10.jpg");
}

Ptr<Sprite> createPetIcon(int libId) {
    return create_character_icon_sprite(playerState().getPetIconByLibid(libId));
}

} // namespace game::Icons
