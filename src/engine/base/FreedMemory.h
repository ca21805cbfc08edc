// Gives the system back the memory that closed screens have freed.
#pragma once

#include <cstddef>

namespace engine {

/// The allocator keeps the pages of freed memory for later use, scattered among those in use, so a long session of
/// screens opened and closed would only grow. Once a screen's worth of objects has gone since the most that lived,
/// the free pages go back to the system, which costs a millisecond or two.
class FreedMemory {
public:
    static constexpr size_t kScreenOfObjects = 150;

    /// Called once a frame. Whether it gave memory back.
    bool afterFrame();

private:
    size_t m_most = 0;
};

} // namespace engine
