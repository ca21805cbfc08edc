// Makes the engine's vocabulary the game's own: every header of namespace game starts from here.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace engine {
class Node;
class Scene;
class Sprite;
class Texture;
} // namespace engine

namespace game {
using namespace engine;
} // namespace game
