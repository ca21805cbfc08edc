// Window-sized nodes that are placed by their bottom-left corner: scenes, layers and colour layers.
#pragma once

#include "engine/input/Touch.h"

namespace engine {

/// The root of what the director shows.
class Scene : public Node {
public:
    explicit Scene(int tag = kNoTag);
};

/// Takes no touches until they are enabled.
class Layer : public TouchNode {
public:
    Layer();
};

class ColorLayer : public Layer {
public:
    explicit ColorLayer(Rgba color, Size size = kDesignSize);

protected:
    void draw(Renderer& renderer, const Transform& world) override;
};

} // namespace engine
