/*
 * Reads an SCML animation from XML into keys of posed objects, and blends between keys for a given
 * time. Document::parse first numbers the files of all folders in one run, then resolves each
 * key's references through timelines and folders to those numbers. Playback asks poseOf for an
 * object's pose; takeFrames turns the frame names into sprite frames.
 */
#include "ui/figure/Scml.h"

#include "engine/base/Log.h"
#include "engine/io/Xml.h"

namespace game::SCMLHelper {

namespace {

constexpr float kFullTurn = 360;

using Elements = std::vector<std::reference_wrapper<const XmlElement>>;
/// For each folder, the index of each of its files' frames.
using Folders = std::vector<std::vector<int>>;

// References are positions in lists, not ids.
template <class T>
const T* at(const std::vector<T>& list, int position) {
    // A missing or damaged reference gives null here instead of a read outside the list.
    return position >= 0 && position < std::ssize(list) ? &list[position] : nullptr;
}

float secondsOf(const XmlElement& element, std::string_view attribute) {
    // The file counts in milliseconds: 1500 becomes 1.5.
    return element.floatAttribute(attribute) / 1000;
}

Object readObject(const XmlElement& reference, const Elements& timelines, const Folders& folders) {
    const int timelineIndex = reference.intAttribute("timeline");
    const auto* timeline = at(timelines, timelineIndex);
    const XmlElement* key = timeline ? at(timeline->get().children, reference.intAttribute("key")) : nullptr;
    const XmlElement* object = key ? key->child("object") : nullptr;
    // An unresolved reference still yields an object, marked by timeline -1, so that those after
    // it keep their index in the key.
    if (!object)
        return {.timeline = -1};
    const auto* folder = at(folders, object->intAttribute("folder"));
    const int* frame = folder ? at(*folder, object->intAttribute("file")) : nullptr;
    // An unknown file leaves frame at -1 but keeps the pose. A missing pivot_y or alpha counts as
    // 1.
    return {.frame = frame ? *frame : -1,
            .position = {object->floatAttribute("x"), object->floatAttribute("y")},
            .pivot = {object->floatAttribute("pivot_x"), object->floatAttribute("pivot_y", 1)},
            .angle = object->floatAttribute("angle"),
            .alpha = std::clamp(object->floatAttribute("a", 1), 0.f, 1.f),
            .timeline = timelineIndex,
            .spinsClockwise = key->intAttribute("spin") == -1};
}

Animation readAnimation(const XmlElement& element, const Folders& folders) {
    Animation animation{secondsOf(element, "length")};
    const XmlElement* mainline = element.child("mainline");
    if (!mainline)
        return animation;
    const Elements timelines = element.childrenNamed("timeline");
    for (const XmlElement& keyElement : mainline->children) {
        Key& key = animation.keys.emplace_back(Key{secondsOf(keyElement, "time")});
        for (const XmlElement& reference : keyElement.childrenNamed("object_ref"))
            key.objects.push_back(readObject(reference, timelines, folders));
    }
    return animation;
}

} // namespace

Object Animation::poseOf(size_t key, size_t index, float time) const {
    // Neither index is checked, so the caller must pass an existing key and object.
    Object pose = keys[key].objects[index];
    // Objects are paired by their index in the two keys, and the last key blends towards the
    // first.
    const Object* next = at(keys[(key + 1) % keys.size()].objects, static_cast<int>(index));
    // A span of 0 would divide by zero below, so the key's own pose is returned as it is.
    const float span = endOf(key) - keys[key].time;
    if (!next || next->timeline < 0 || span <= 0)
        return pose;

    const float blend = std::clamp((time - keys[key].time) / span, 0.f, 1.f);
    pose.position = lerp(pose.position, next->position, blend);
    // Another timeline at this index means another object: only the position has been blended, and
    // the rest stays with this key.
    if (next->timeline != pose.timeline)
        return pose;
    float turn = next->angle - pose.angle;
    // The turn must follow the key's spin, even the long way round. From 350 to 10 the difference
    // is -340; anticlockwise it becomes 20, so the angle runs on to 370.
    if (pose.spinsClockwise ? turn > 0 : turn < 0)
        turn += pose.spinsClockwise ? -kFullTurn : kFullTurn;
    pose.angle += turn * blend;
    pose.alpha += (next->alpha - pose.alpha) * blend;
    pose.pivot = lerp(pose.pivot, next->pivot, blend);
    return pose;
}

std::optional<Document> Document::parse(std::string_view bytes, std::string_view nameForLog) {
    const auto root = parseXml(bytes, nameForLog);
    if (!root)
        return std::nullopt;
    const XmlElement* entity = root->name == "spriter_data" ? root->child("entity") : nullptr;
    if (!entity || entity->children.empty()) {
        logLine("%s: no animation", std::string(nameForLog).c_str());
        return std::nullopt;
    }

    Document document;
    Folders folders;
    for (const XmlElement& folder : root->childrenNamed("folder")) {
        auto& files = folders.emplace_back();
        for (const XmlElement& file : folder.children) {
            // The index is taken before the name is added and runs on across folders: after a
            // folder of two files, the next one starts at 2.
            files.push_back(static_cast<int>(document.frameNames.size()));
            document.frameNames.push_back(file.stringAttribute("name"));
        }
    }
    document.takeFrames();
    for (const XmlElement& animation : entity->children)
        document.animations.push_back(readAnimation(animation, folders));
    return document;
}

// Rebuilds both lists from the names, so it can be called again. A frame that is not there still
// gets an empty quad, which keeps frames, corners and frameNames in step.
void Document::takeFrames() {
    frames.clear();
    corners.clear();
    for (const std::string& name : frameNames) {
        const SpriteFrame& frame = frames.emplace_back(SpriteFrameCache::get(name));
        corners.push_back(frame ? Renderer::cornersOf(frame) : Renderer::Quad{});
    }
}

} // namespace game::SCMLHelper
