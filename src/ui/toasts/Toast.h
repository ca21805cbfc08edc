// Short-lived messages that rise, fade and remove themselves, and the queue that spaces them out.
#pragma once

#include "app/Prelude.h"
#include "app/text/TextKey.h"
#include "engine/scene/Node.h"

#include <deque>

namespace game {

struct ToastDefine {
    Ptr<Node> content;
    /// Run on the content, and on the whole toast.
    std::optional<Action> contentAction, toastAction;
    float duration = 3;
    Vec2 worldPosition = kDesignSize.centre();
    int zOrder = 10000;
    /// Called just before the toast removes itself.
    std::function<void()> onFinish;
};

class ToastNode : public Node {
public:
    /// Null without content or a duration.
    static Ptr<ToastNode> Show(const ToastDefine& define, Node& container);
};

enum class ToastMotion {
    /// Lands from three times its size, waits, then rises and fades.
    Stamp,
    Rise,
    /// Rises and fades only half.
    RiseHalfFaded,
};

namespace ActionFactory {

Action createToastActionByID(ToastMotion motion);
/// Shows a newly unlocked function's icon at the centre of the screen, then flies it to its place.
Action createGuideFunctionIconActionByID(Vec2 target);

} // namespace ActionFactory

/// Each gives 0, or a negative code for an empty text.
namespace ToastUtil {

/// On one row, however long.
int createDefault_SimpleText_Direct(std::string_view words, Color color, Node& container, Vec2 worldPosition);
int createDefault_SimpleText(std::string_view words, Color color, Node& container,
                             Vec2 worldPosition = kDesignSize.centre(), ToastMotion motion = ToastMotion::Rise);
/// The two side by side.
int createDefault_TitleWithContent(std::string_view title, std::string_view content, Color titleColor,
                                   Color contentColor, Node& container);

} // namespace ToastUtil

enum class ToastKind { Failure, Success, Rare };

/// Shows queued toasts one after another, 0.28 s apart. An entry knows its container without holding it, and is dropped
/// once that has left the stage or gone: a screen that closes meanwhile takes its toasts with it, and the queue, which
/// lives as long as the process, keeps no screen or picture past the game.
class MutiToastDisplayController {
public:
    static MutiToastDisplayController& shareMutiToastDisplayController();
    static Color findColor(ToastKind kind);

    void addToastByContent(std::string words, ToastKind kind, Node& container,
                           Vec2 worldPosition = kDesignSize.centre());
    void addToastByConfig(TextKey key, ToastKind kind, Node& container, Vec2 worldPosition = kDesignSize.centre());

private:
    struct Entry {
        std::string words;
        ToastKind kind;
        Weak<Node> container;
        Vec2 worldPosition;
    };

    void doShowToast();
    void dropLeftContainers();

    std::deque<Entry> m_queue;
    Timer m_pump;
    /// Every frame, so that a container that has left the stage is let go at once.
    Timer m_prune;
};

} // namespace game
