// The one source of chance, for the GL thread.
#pragma once

#include <cstdint>

namespace engine {

struct Random {
    static void seed(uint32_t value);
    /// Both bounds are included and may come in either order.
    static int between(int first, int second);
    /// In [0, 1).
    static float unit();
};

} // namespace engine
