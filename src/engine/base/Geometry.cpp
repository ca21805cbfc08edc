/*
 * Builds, applies and inverts affine transforms.
 */
#include "engine/base/Geometry.h"

namespace engine {

Transform Transform::of(Vec2 offset, float degrees, Vec2 scale) {
    if (degrees == 0)
        return {scale.x, 0, 0, scale.y, offset.x, offset.y};
    const float cosine = std::cos(radians(degrees)), sine = std::sin(radians(degrees));
    return {cosine * scale.x, -sine * scale.x, sine * scale.y, cosine * scale.y, offset.x, offset.y};
}

Rect Transform::apply(const Rect& rect) const {
    // Absolute values let both sides add to the box whatever the signs: 10 by 20 turned by 90
    // degrees gives about 20 by 10.
    const Size extent(std::abs(a) * rect.width + std::abs(c) * rect.height,
                      std::abs(b) * rect.width + std::abs(d) * rect.height);
    return Rect::centredOn(apply(rect.centre()), extent);
}

Transform Transform::inverse() const {
    constexpr float kFarAway = 1e9f;
    const float determinant = a * d - b * c;
    if (determinant == 0)
        return {0, 0, 0, 0, kFarAway, kFarAway};
    const float k = 1 / determinant;
    // The offset is the inverted matrix applied to (-tx, -ty), because the move came last and must
    // be undone first.
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

} // namespace engine
