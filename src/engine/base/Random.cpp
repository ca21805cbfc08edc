/*
 * Draws from one shared generator, so the same seed and the same calls repeat the same results.
 */
#include "engine/base/Random.h"

#include <algorithm>
#include <random>

namespace engine {

namespace {
std::mt19937 g_generator;
} // namespace

void Random::seed(uint32_t value) {
    g_generator.seed(value);
}

int Random::between(int first, int second) {
    return std::uniform_int_distribution(std::min(first, second), std::max(first, second))(g_generator);
}

float Random::unit() {
    // A float holds whole numbers up to 2^24 exactly, so the largest result is 16777215 / 16777216
    // and does not round up to 1.
    constexpr int kSteps = 1 << 24;
    return static_cast<float>(between(0, kSteps - 1)) / kSteps;
}

} // namespace engine
