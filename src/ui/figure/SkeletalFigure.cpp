/*
 * Loads SCML documents, shares them between figures, and advances and draws the animation that a
 * figure plays. createWithResPath() finds or loads the shared model, start() schedules the clock,
 * update() moves the time and key, and draw() poses the parts from both. A document can come from
 * two caches: weak references to the models in use, and a short list of parsed documents that
 * outlives them. The shared model is read-only; time, key and done flags belong to the figure.
 */
#include "ui/figure/SkeletalFigure.h"

#include "app/files/FileHelper.h"
#include "app/files/SheetHandle.h"
#include "engine/base/Missing.h"
#include "engine/render/Renderer.h"
#include "ui/figure/Scml.h"

#include <list>
#include <map>

namespace game {

struct SkeletalFigure::Model {
    explicit Model(std::string_view path_) : path(path_), sheet(path + ".plist") {}

    // Must stay ahead of `sheet`: members are initialised in order of declaration, and the sheet's
    // name is built from this one.
    std::string path;
    SheetHandle sheet;
    SCMLHelper::Document document;
};

namespace {

// A slow frame slows the figure down, so that a battle never misses the key frame where a blow lands.
constexpr float kLongestStep = 0.0167f;
constexpr std::string_view kUpdate = "figure";

/// The documents of the figures made last, without their frames, so that a screen shown again parses none of its
/// figures again. One is used again only for a file whose bytes are those it was parsed from.
class RecentDocuments {
public:
    static constexpr size_t kCount = 16;

    const SCMLHelper::Document* find(const std::string& file, std::string_view bytes) {
        const auto kept = std::ranges::find_if(
            m_documents, [&](const Kept& entry) { return entry.file == file && entry.bytes == bytes; });
        if (kept == m_documents.end())
            return nullptr;
        // A hit moves to the front, so the back is the entry unused for longest. Splicing relinks
        // the node, so `kept` stays valid.
        m_documents.splice(m_documents.begin(), m_documents, kept);
        return &kept->document;
    }

    void keep(const std::string& file, std::string_view bytes, SCMLHelper::Document document) {
        // `document` is the function's own copy, so the caller's keeps its frames. The names stay,
        // for takeFrames() to find the frames again.
        document.frames.clear();
        document.corners.clear();
        std::erase_if(m_documents, [&](const Kept& entry) { return entry.file == file; });
        m_documents.push_front({file, std::string(bytes), std::move(document)});
        if (m_documents.size() > kCount)
            m_documents.pop_back();
    }

private:
    struct Kept {
        std::string file;
        /// What it was parsed from: a figure's file is a few kilobytes.
        std::string bytes;
        SCMLHelper::Document document;
    };

    std::list<Kept> m_documents;
};

std::shared_ptr<const SkeletalFigure::Model> loadModel(std::string_view path) {
    static RecentDocuments recent;
    const std::string file = std::string(path) + ".scml";
    const auto bytes = FileHelper::getInstance().getFileDataInResource(file);
    if (!bytes) {
        reportMissing("figure", file);
        return nullptr;
    }
    // The model comes first, so that its sheet handle exists when the document looks for its
    // frames in the loaded sheets.
    auto model = std::make_shared<SkeletalFigure::Model>(path);
    if (const SCMLHelper::Document* kept = recent.find(file, *bytes)) {
        model->document = *kept;
        model->document.takeFrames();
        return model;
    }
    auto document = SCMLHelper::Document::parse(*bytes, file);
    if (!document)
        return nullptr;
    recent.keep(file, *bytes, *document);
    model->document = std::move(*document);
    return model;
}

} // namespace

// The map holds weak references, so a model goes with its last figure. A failed load leaves an
// empty entry, and the next call tries again.
Ptr<SkeletalFigure> SkeletalFigure::createWithResPath(std::string_view path) {
    static std::map<std::string, std::weak_ptr<const Model>> models;
    auto& known = models[std::string(path)];
    auto model = known.lock();
    if (!model)
        known = model = loadModel(path);
    return model ? make<SkeletalFigure>(model) : nullptr;
}

SkeletalFigure::SkeletalFigure(std::shared_ptr<const Model> model)
    : m_model(std::move(model)), m_states(m_model->document.animations.size()) {}

const std::string& SkeletalFigure::path() const {
    return m_model->path;
}

void SkeletalFigure::start() {
    m_paused = false;
    schedule(kUpdate, 0, [this](float dt) {
        if (!m_paused)
            update(std::min(dt, kLongestStep));
    });
}

void SkeletalFigure::playActionWithIndex(int index, int loops) {
    if (!hasAnimation(index))
        return;
    m_current = index;
    m_states[index].done = false;
    m_time = 0;
    m_key = 0;
    setLoop(loops);
}

void SkeletalFigure::setLoop(int loops) {
    m_loops = loops;
    m_loopsPlayed = 0;
}

bool SkeletalFigure::isDone(int index) const {
    return !hasAnimation(index) || m_states[index].done;
}

void SkeletalFigure::update(float dt) {
    const SCMLHelper::Animation& animation = m_model->document.animations[m_current];
    bool& done = m_states[m_current].done;
    if (done || m_time + dt >= animation.length) {
        // For two loops the count goes 1, 2 and the animation is done; zero loops still play once.
        // With kEndless the minimum holds the count at -1, so it cannot overflow.
        m_loopsPlayed = std::min(m_loopsPlayed + 1, m_loops);
        done = m_loops != kEndless && m_loopsPlayed >= m_loops;
        // When done, time and key stay where they are, which holds the last pose.
        if (!done) {
            m_time = 0;
            m_key = 0;
        }
        return;
    }
    m_time += dt;
    // At most one key per step, so a caller polling getCurrKeyframe() between updates sees each
    // key. A key shorter than a step is caught up on later ones.
    if (m_key + 1 < animation.keys.size() && m_time >= animation.endOf(m_key))
        ++m_key;
}

void SkeletalFigure::draw(Renderer& renderer, const Transform& world) {
    const SCMLHelper::Document& document = m_model->document;
    const SCMLHelper::Animation& animation = document.animations[m_current];
    if (animation.keys.empty())
        return;
    const Transform figure = world * Transform::of({}, 0, {m_mirrored ? -m_figureScaleX : m_figureScaleX, 1});
    for (size_t i = 0; i < animation.keys[m_key].objects.size(); ++i) {
        const SCMLHelper::Object part = animation.poseOf(m_key, i, m_time);
        if (part.frame < 0)
            continue;
        const SpriteFrame& frame = document.frames[part.frame];
        if (!frame)
            continue;
        // Read from the right: the pivot is brought to the origin, then the part is turned and
        // moved, then the figure's scale applies. The angle is negated because poses count
        // counter-clockwise. A part's alpha of 0.5 at a state alpha of 255 gives 127.
        renderer.drawQuad(frame.texture, document.corners[part.frame],
                          figure * Transform::of(part.position, -part.angle) *
                              Transform::of(-frame.size.at(part.pivot)),
                          withOpacity(kWhite, static_cast<uint8_t>(part.alpha * m_states[m_current].alpha)));
    }
}

} // namespace game
