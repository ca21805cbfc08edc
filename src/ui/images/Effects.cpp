/*
 * Builds sparks that circle a button, the tutorial's arrow and hand, and animations made of
 * numbered frames. The button effects share one emitter recipe and put an endless lap of moves on
 * it, in the button's own coordinates. The functions keep no state: each call makes new nodes or
 * actions, and the caller adds or runs them.
 */
#include "ui/images/Effects.h"

#include "engine/particles/ParticleEmitter.h"
#include "ui/Builders.h"

namespace game {

using namespace action;

namespace {

constexpr Rgba kAmber{255, 195, 44, 255}, kLime{236, 255, 73, 255};

Ptr<ParticleEmitter> sparks(float rate, Rgba color) {
    const ParticleSettings settings{
        .rate = rate, .life = 0.5f, .startSize = 10, .endSize = 5, .startColor = color, .endColor = color};
    return make<ParticleEmitter>(SpriteFrameCache::get("main_particle_fire.png"), settings);
}

float orOneSecond(float seconds) {
    return seconds > 0 ? seconds : 1;
}

// In the button's own points, so the path follows its scale.
Ptr<Node> sparksRoundEdge(const Node& button, Size inset, float rate, Rgba color, float lapSeconds) {
    // The inset is a total for both sides: {20, 10} on a button of 100 by 50 gives a path of 80 by
    // 40.
    const Size size = button.contentSize();
    auto emitter = sparks(rate, color);
    ImageResource::runAlongRect(
        *emitter, Rect::centredOn(size.centre(), {size.width - inset.width, size.height - inset.height}), lapSeconds);
    return emitter;
}

// The comparisons rely on the order of GuidePointer: touches first, then drags, then double
// touches.
std::string pointerText(GuidePointer kind) {
    if (kind <= GuidePointer::TouchRight)
        return text("Cmn_Guide_Touch"_key, "Touch");
    if (kind <= GuidePointer::DragRight)
        return text("Cmn_Guide_TouchDrag"_key, "Touch & Drag");
    return text("Cmn_Guide_TouchDouble"_key, "Double Touch");
}

} // namespace

// The radius is 25 points whatever the button's size. The offsets run (0, 25), (25, 0), (0, -25),
// (-25, 0) and back to (0, 25), so the lap is clockwise and closes without a jump.
Ptr<Node> ImageResource::createEffectForFunctionButtonByCircle(const Node& button, float lapSeconds) {
    const Vec2 centre = button.contentSize().centre();
    Vec2 from(0, 25);
    const Vec2 start = centre + from;
    std::vector<Action> lap;
    for (int quarter = 0; quarter < 4; ++quarter) {
        // Control points that make a cubic curve a quarter circle.
        constexpr float kRoundness = 0.5523f;
        const Vec2 to(from.y, -from.x);
        // The first quarter has its control points at about (13.8, 25) and (25, 13.8) from the
        // centre.
        lap.push_back(bezierTo(orOneSecond(lapSeconds) / 4, centre + from + to * kRoundness,
                               centre + to + from * kRoundness, centre + to));
        from = to;
    }
    auto emitter = sparks(60, kAmber);
    emitter->setPosition(start);
    emitter->runAction(repeatForever(sequence(std::move(lap))));
    return emitter;
}

Ptr<Node> ImageResource::createEffectForFunctionButtonByRect(const Node& button, float lapSeconds) {
    return sparksRoundEdge(button, {}, 60, kAmber, lapSeconds);
}

Ptr<Node> ImageResource::createEffectForGiftButton(const Node& button, float lapSeconds) {
    return sparksRoundEdge(button, {20, 10}, 100, kLime, lapSeconds);
}

void ImageResource::runAlongRect(Node& node, const Rect& path, float lapSeconds) {
    // Seconds per point: a path of 80 by 40 with a lap of 3 seconds gives 0.0125, so 1 second for
    // the top and 0.5 for a side. The minimum of 1 keeps an empty rectangle from dividing by zero.
    const float pace = orOneSecond(lapSeconds) / std::max(1.f, 2 * (path.width + path.height));
    const Vec2 start(path.x, path.top());
    node.setPosition(start);
    node.runAction(repeatForever(sequence(
        {moveTo(path.width * pace, {path.right(), path.top()}), moveTo(path.height * pace, {path.right(), path.y}),
         moveTo(path.width * pace, path.origin()), moveTo(path.height * pace, start)})));
}

Ptr<Sprite> ImageResource::createGuidePointer(GuidePointer kind) {
    // The left kinds have the even values, so a new kind must be added as a pair, left before
    // right.
    const bool mirrored = static_cast<int>(kind) % 2 == 0;
    const float backwards = mirrored ? 1 : -1;
    auto arrow = ui::sprite("main_guide_arrow.png");
    arrow->setFlippedX(mirrored);
    const Action bob = moveBy(0.2f, {5 * backwards, 0});
    arrow->runAction(repeatForever(sequence({bob, bob.reversed()})));
    arrow->place(ui::label(pointerText(kind), 22, kBlack), arrow->contentSize().centre() + Vec2(15 * backwards, 0));
    return arrow;
}

Ptr<Sprite> ImageResource::createGuideDragHand(Vec2 from, Vec2 to) {
    auto hand = ui::anchored(ui::sprite("main_guide_hand.png"), anchor::kTop);
    // The first slide begins wherever the caller has placed the hand; later ones begin at `from`.
    hand->runAction(repeatForever(sequence({moveTo(0.8f, to), moveTo(0.2f, from)})));
    return hand;
}

std::vector<SpriteFrame> AnimationUtil::framesOf(std::string_view pattern, int first, int last) {
    std::vector<SpriteFrame> frames;
    for (int number = first; number <= last; ++number)
        if (const SpriteFrame* frame = SpriteFrameCache::find(format(pattern, number)))
            frames.push_back(*frame);
    return frames;
}

Action AnimationUtil::CreateEffectAnimate(Effect effect, float seconds) {
    const auto frames = effect == Effect::LevelUp      ? framesOf("level_up_effect_%d.png", 0, 24)
                        : effect == Effect::Strengthen ? framesOf("equip_strengthen_effect_%d.png", 0, 12)
                                                       : framesOf("equip_upgrade_effect_%d.png", 0, 12);
    // Divided by the frames found, not by those asked for, so missing frames lengthen the others
    // and the total stays: 25 frames in a second last 0.04 each, 20 last 0.05.
    return animate(frames, seconds / std::max<size_t>(frames.size(), 1));
}

} // namespace game
