/*
 * Compares the count of live objects with its highest mark and trims the heap after a large enough
 * drop.
 */
#include "engine/base/FreedMemory.h"

#include "engine/base/Object.h"

#include <algorithm>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

bool FreedMemory::afterFrame() {
    const size_t live = Object::liveCount();
    m_most = std::max(m_most, live);
    if (m_most - live < kScreenOfObjects)
        return false;
    // The mark restarts here: after a fall from 400 to 250, the next trim waits for 100, or for
    // 150 below a newer peak.
    m_most = live;
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
    return true;
}

} // namespace engine
