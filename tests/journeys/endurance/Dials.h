// The length and the seed of an endurance test, which the environment can set for a long run.
#pragma once

#include "engine/io/Parsing.h"

#include <cstdlib>

namespace support {

inline int dial(const char* variable, int usual) {
    const char* value = std::getenv(variable);
    return value ? engine::leadingNumber<int>(value).value() : usual;
}

inline uint32_t chosenSeed() {
    return dial("TARNVALE_SEED", 1);
}

} // namespace support
