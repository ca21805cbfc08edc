/*
 * Builds short messages that end by their own actions, and spaces out queued ones. The ToastUtil
 * functions make the content and pass it to ToastNode::Show, which starts the motions, times the
 * removal and places the toast in its container. The controller feeds the same path from a queue:
 * m_pump shows one entry per tick, while m_prune drops entries whose container has left. Both
 * timers stop once they find the queue empty, and the next added toast starts them again.
 */
#include "ui/toasts/Toast.h"

#include "ui/Builders.h"

namespace game {

using namespace action;

namespace {

constexpr int kFontSize = 24;
constexpr Vec2 kRise{0, 160};
constexpr float kQueueInterval = 0.28f;

int showText(std::string_view words, Color color, int wrapWidth, Node& container, Vec2 position, ToastMotion motion) {
    if (words.empty())
        return -100;
    const Action action = ActionFactory::createToastActionByID(motion);
    const TextStyle style{.fontSize = kFontSize, .color = color, .stroke = ui::kCaptionStroke, .wrapWidth = wrapWidth};
    // The motion runs on the label, inside a toast that stays at `position`. Taking the duration
    // from the action makes the removal fall at the end of the motion.
    ToastNode::Show({.content = TextViewFT::create(words, style),
                     .contentAction = action,
                     .duration = action.duration(),
                     .worldPosition = position},
                    container);
    return 0;
}

} // namespace

Ptr<ToastNode> ToastNode::Show(const ToastDefine& define, Node& container) {
    if (!define.content || define.duration <= 0)
        return nullptr;
    auto toast = make<ToastNode>();
    toast->addChild(define.content);
    if (define.contentAction)
        define.content->runAction(*define.contentAction);
    // The callback runs before the removal, so the toast is still in its container then. An empty
    // function is replaced by one that does nothing, because calling an empty std::function
    // throws.
    toast->runAction(sequence({delay(define.duration), call(define.onFinish ? define.onFinish : [] {}), removeSelf()}));
    // Runs beside the timed removal, so an action longer than `duration` is cut short.
    if (define.toastAction)
        toast->runAction(*define.toastAction);
    return container.place(toast, container.toLocal(define.worldPosition), define.zOrder);
}

Action ActionFactory::createToastActionByID(ToastMotion motion) {
    switch (motion) {
    case ToastMotion::Stamp:
        // The scaling in no time sets the size from which the text lands. The whole takes 0 + 0.3
        // + 0.5 + 1.5 = 2.3 s, which is also how long a text toast with this motion lives.
        return sequence({scaleTo(0, 3), scaleTo(0.3f, 1), delay(0.5f), spawn({moveBy(1.5f, kRise), fadeOut(1.5f)})});
    case ToastMotion::RiseHalfFaded: return spawn({moveBy(2, kRise), fadeTo(2, 128)});
    default: return spawn({moveBy(2, kRise), fadeOut(2)});
    }
}

Action ActionFactory::createGuideFunctionIconActionByID(Vec2 target) {
    // Takes 0.5 + 0.5 + 0.3 + 0.5 = 1.8 s. The icon stays enlarged through the blink and the
    // pause, and shrinks back only in flight.
    return sequence({spawn({scaleTo(0.5f, 1.5f), moveTo(0.5f, kDesignSize.centre())}), blink(0.5f, 3), delay(0.3f),
                     spawn({scaleTo(0.5f, 1), moveTo(0.5f, target), rotateBy(0.5f, 720)})});
}

int ToastUtil::createDefault_SimpleText_Direct(std::string_view words, Color color, Node& container,
                                               Vec2 worldPosition) {
    return showText(words, color, 0, container, worldPosition, ToastMotion::Rise);
}

int ToastUtil::createDefault_SimpleText(std::string_view words, Color color, Node& container, Vec2 worldPosition,
                                        ToastMotion motion) {
    return showText(words, color, 700, container, worldPosition, motion);
}

int ToastUtil::createDefault_TitleWithContent(std::string_view title, std::string_view content, Color titleColor,
                                              Color contentColor, Node& container) {
    if (title.empty() || content.empty())
        return -101;
    const Action rise = ActionFactory::createToastActionByID(ToastMotion::Rise);
    const auto line = make<Node>();
    const auto left = line->addChild(ui::caption(title, kFontSize, titleColor));
    const auto right = line->addChild(ui::caption(content, kFontSize, contentColor));
    // The two are centred together, apart by the width of a space or so.
    constexpr float kGap = 10;
    // Each label is shifted by half of the other's width and gap. With widths of 60 and 100, the
    // left one sits at -55 and covers -85 to -25, the right one at 35 and covers -15 to 85: 10
    // apart, and centred on 0.
    left->setX(-(right->contentSize().width + kGap) / 2);
    right->setX((left->contentSize().width + kGap) / 2);
    // The rise runs on the whole toast, so the labels move as one, while each gets a fade of its
    // own over the same time.
    for (const auto& label : line->children())
        label->runAction(fadeOut(rise.duration()));
    ToastNode::Show({.content = line, .toastAction = rise, .duration = rise.duration()}, container);
    return 0;
}

MutiToastDisplayController& MutiToastDisplayController::shareMutiToastDisplayController() {
    static MutiToastDisplayController controller;
    return controller;
}

Color MutiToastDisplayController::findColor(ToastKind kind) {
    switch (kind) {
    case ToastKind::Success: return {0, 255, 50};
    case ToastKind::Rare: return kMagenta;
    default: return {255, 0, 10};
    }
}

void MutiToastDisplayController::addToastByContent(std::string words, ToastKind kind, Node& container,
                                                   Vec2 worldPosition) {
    if (words.empty())
        return;
    m_queue.push_back({std::move(words), kind, &container, worldPosition});
    // A running timer is left alone, so a burst of messages keeps to one rhythm and does not put
    // off the next toast.
    if (!m_pump.isRunning())
        m_pump.start(kQueueInterval, [this] { doShowToast(); });
    if (!m_prune.isRunning())
        m_prune.start(0, [this] { dropLeftContainers(); });
}

void MutiToastDisplayController::addToastByConfig(TextKey key, ToastKind kind, Node& container, Vec2 worldPosition) {
    addToastByContent(text(key), kind, container, worldPosition);
}

void MutiToastDisplayController::dropLeftContainers() {
    // An entry goes when its container no longer exists or is off the stage. Only m_prune is
    // stopped here; m_pump stops itself at its next tick.
    std::erase_if(m_queue, [](const Entry& entry) { return !entry.container || !entry.container->isRunning(); });
    if (m_queue.empty())
        m_prune.stop();
}

void MutiToastDisplayController::doShowToast() {
    // A container may have left since the last prune. Dropping such entries first is what lets the
    // lock() below be dereferenced without a check.
    dropLeftContainers();
    if (m_queue.empty())
        return m_pump.stop();
    // Taken off the queue before it is shown, so the next tick starts with the following entry.
    const Entry next = std::move(m_queue.front());
    m_queue.pop_front();
    ToastUtil::createDefault_SimpleText_Direct(next.words, findColor(next.kind), *next.container.lock(),
                                               next.worldPosition);
}

} // namespace game
