/*
 * Counts the users of a sprite sheet: handles on the same plist share one Use, whose destructor
 * releases the sheet when the last of them goes.
 */
#include "app/files/SheetHandle.h"

#include "app/files/SpriteFrameManager.h"

#include <map>

namespace game {

struct SheetHandle::Use {
    std::string plist;
    bool loadedByHandle = false;

    ~Use() {
        if (loadedByHandle)
            SpriteFrameManager::releaseSpriteFrames(plist);
    }
};

SheetHandle::SheetHandle(const std::string& plist) {
    // Weak, so that the map finds a live Use without keeping it alive.
    static std::map<std::string, std::weak_ptr<Use>> uses;
    m_use = uses[plist].lock();
    if (!m_use) {
        uses[plist] = m_use = std::make_shared<Use>();
        m_use->plist = plist;
    }
    const int result = plist.starts_with('/') ? SpriteFrameManager::addSpriteFramesInDefault(plist)
                                              : SpriteFrameManager::addSpriteFramesInResource(plist);
    // Once set, the mark survives a later handle's result of 1, already loaded.
    m_use->loadedByHandle = m_use->loadedByHandle || result == 0;
}

SheetHandle::operator bool() const {
    return m_use && SpriteFrameManager::isExist(m_use->plist);
}

} // namespace game
