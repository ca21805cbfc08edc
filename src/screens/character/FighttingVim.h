// The popup that counts the fight power up to its new total.
#pragma once

#include "app/Prelude.h"
#include "engine/scene/Node.h"

namespace game {

/// Hidden until it hears of a rise.
class FighttingVim final : public Node {
public:
    /// Puts a new popup above every scene, in place of the last.
    static void initVimShowBoard();

    FighttingVim();

    int64_t shownValue() const { return m_current; }

private:
    void updateVim(uint32_t from, uint32_t to);
    void doUpdateVimNum();
    void drawNumber();

    Ptr<Sprite> m_background;
    int64_t m_current = 0, m_target = 0;
};

} // namespace game
