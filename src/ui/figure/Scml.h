// A cut-out animation as an SCML document describes it, and the pose that it has at a moment.
#pragma once

#include "app/Prelude.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"

#include <optional>
#include <vector>

namespace game::SCMLHelper {

/// One part of a figure at one key.
struct Object {
    /// Into Document::frames; -1 when the part has no picture.
    int frame = -1;
    Vec2 position, pivot{0, 1};
    /// Counter-clockwise, in degrees.
    float angle = 0;
    float alpha = 1;
    int timeline = 0;
    bool spinsClockwise = false;
};

/// A main-line key, with its references resolved, in drawing order.
struct Key {
    float time = 0;
    std::vector<Object> objects;
};

struct Animation {
    float length = 0;
    std::vector<Key> keys;

    /// When the key gives way to the next, or the animation ends.
    float endOf(size_t key) const { return key + 1 < keys.size() ? keys[key + 1].time : length; }
    /// Part `index` of a key, on its way to the next key.
    Object poseOf(size_t key, size_t index, float time) const;
};

/// Only the first entity plays. The frames are taken from the loaded sheets.
struct Document {
    std::vector<SpriteFrame> frames;
    /// Each frame's, for the renderer; empty for a frame that is missing.
    std::vector<Renderer::Quad> corners;
    /// The names that `frames` were taken by.
    std::vector<std::string> frameNames;
    std::vector<Animation> animations;

    /// Nothing, with a log line, for a document without an animation.
    static std::optional<Document> parse(std::string_view bytes, std::string_view nameForLog);
    /// Takes the frames again, by their names, from the sheets loaded now.
    void takeFrames();
};

} // namespace game::SCMLHelper
