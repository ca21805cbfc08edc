// A member that keeps a sprite sheet loaded for as long as its owner lives.
#pragma once

#include <memory>
#include <string>

namespace game {

/// The last handle on a sheet unloads it, unless it was already loaded without one, as the game-wide sheets are.
class SheetHandle {
public:
    SheetHandle() = default;
    /// From the resource places; an absolute path is taken as it is.
    explicit SheetHandle(const std::string& plist);

    /// Whether the sheet's frames are there.
    explicit operator bool() const;

private:
    struct Use;

    std::shared_ptr<Use> m_use;
};

} // namespace game
