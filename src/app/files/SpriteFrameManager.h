// Loads and unloads sprite sheets by path. It does not count: screens keep a SheetHandle, which does.
#pragma once

#include <string>

namespace game::SpriteFrameManager {

bool isExist(const std::string& plist);

/// 0, 1 when already loaded, -2 for an empty path, -3 without a texture, -100 without a usable property list. The
/// last two are reported as a missing sheet.
int addSpriteFramesInResource(const std::string& plist);
/// The same from the packaged assets only, or from an absolute path.
int addSpriteFramesInDefault(const std::string& plist);
/// 0, -2 for an empty path, -3 when not loaded. Loading it again reads its files again.
int removeSpriteFrames(const std::string& plist);
/// Unloads it as removeSpriteFrames() does, with the same results, but leaves its texture among those the texture cache
/// keeps from last use: loading it again while that is kept reads and decodes nothing.
int releaseSpriteFrames(const std::string& plist);
/// Forgets the sheets and pictures kept from last use, so that what is loaded next is read from the files as they are
/// now, as after a data update. Loaded sheets and textures in use stay as they are.
void forgetKept();

} // namespace game::SpriteFrameManager
