// A place in the scene graph: a transform, children, and the actions, schedules and observers that live as it does.
#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Notifications.h"
#include "engine/scene/Scheduler.h"

#include <vector>

namespace engine {

class Renderer;

inline constexpr int kNoTag = -1;

/// Whether a removed node's actions and schedules end, or only wait for it to enter again.
enum class Cleanup { Yes, No };

class Node : public Object {
public:
    Node();
    ~Node() override;

    Vec2 position() const { return m_position; }
    void setPosition(Vec2 position);
    void setX(float x) { setPosition({x, m_position.y}); }
    void setY(float y) { setPosition({m_position.x, y}); }

    Vec2 scale() const { return m_scale; }
    void setScale(Vec2 scale);
    void setScale(float scale) { setScale({scale, scale}); }
    virtual void setScaleX(float scale) { setScale({scale, m_scale.y}); }

    /// Clockwise, in degrees.
    float rotation() const { return m_rotation; }
    void setRotation(float degrees);

    Vec2 anchorPoint() const { return m_anchor; }
    virtual void setAnchorPoint(Vec2 anchor);
    /// When ignored, the position is the bottom-left corner's, and the anchor is only what it scales and turns about.
    void setAnchorIgnored(bool ignored);

    Size contentSize() const { return m_size; }
    virtual void setContentSize(Size size);

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    /// Visible, as are all its ancestors.
    bool isShown() const;

    /// Neither opacity nor colour passes to children.
    uint8_t opacity() const { return m_opacity; }
    virtual void setOpacity(uint8_t opacity) { m_opacity = opacity; }
    Color color() const { return m_color; }
    virtual void setColor(Color color) { m_color = color; }

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    int zOrder() const { return m_zOrder; }
    /// A changed node goes after its siblings of equal z.
    void setZOrder(int zOrder);
    /// Gives every child a new z at once, which is far cheaper than one by one. Equals keep their order.
    void reorderChildren(int (*zOrderOf)(const Node& child));

    /// From the node's own points to its parent's.
    const Transform& transform() const;
    Transform worldTransform() const;
    Vec2 toWorld(Vec2 local) const { return worldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const { return worldTransform().inverse().apply(world); }
    /// In the parent's points.
    Rect boundingBox() const { return transform().apply(Rect({}, m_size)); }
    Rect worldBox() const { return worldTransform().apply(Rect({}, m_size)); }
    bool containsWorldPoint(Vec2 world) const { return Rect({}, m_size).contains(toLocal(world)); }

    Node* parent() const { return m_parent; }
    /// In z order. Copy the list to add or remove children while going through it.
    const std::vector<Ptr<Node>>& children() const { return m_children; }
    /// The first direct child with the tag, if it is a T.
    template <class T = Node>
    T* childByTag(int tag) const {
        return dynamic_cast<T*>(findChild(tag));
    }

    /// Gives the child back. What is left out stays as the child has it. Adding null does nothing.
    template <class T>
    Ptr<T> addChild(Ptr<T> child, std::optional<int> zOrder = {}, std::optional<int> tag = {}) {
        adopt(child.get(), std::nullopt, zOrder, tag);
        return child;
    }
    /// addChild() at a position.
    template <class T>
    Ptr<T> place(Ptr<T> child, Vec2 position, std::optional<int> zOrder = {}, std::optional<int> tag = {}) {
        adopt(child.get(), position, zOrder, tag);
        return child;
    }

    void removeFromParent(Cleanup cleanup = Cleanup::Yes);
    void removeChildByTag(int tag, Cleanup cleanup = Cleanup::Yes);
    void removeAllChildren(Cleanup cleanup = Cleanup::Yes);

    /// On stage: in the running scene or the overlay.
    bool isRunning() const { return m_phase != Phase::OffStage; }

    void runAction(Action action, int tag = kNoTag);
    bool hasAction(int tag) const;
    bool hasActions() const;
    void stopAction(int tag);
    void stopAllActions();

    /// An interval of 0 means every frame. Scheduling a name again changes its interval and keeps the time waited.
    void schedule(std::string_view name, float interval, TickCallback callback);
    void scheduleOnce(std::string_view name, float delay, TickCallback callback);
    bool isScheduled(std::string_view name) const;
    void unschedule(std::string_view name);
    void unscheduleAll();

    /// For a member that decides how long the node listens.
    Subscription observe(std::string_view name, Observer observer);
    /// Listens for as long as the node lives, also while its scene is covered.
    void listen(std::string_view name, Observer observer);
    /// Listens only while the node is on stage. Made on stage, as in onEnter, it lasts until the node leaves, so a
    /// screen that is covered and shown again hears each notification once; made before, it lasts the node's life.
    void listenOnStage(std::string_view name, Observer observer);

    /// Draws the node with its children, if it is visible. Drawing never changes the tree.
    virtual void visit(Renderer& renderer, const Transform& parentWorld);

protected:
    /// Draws the node itself: after its children of negative z, before the others.
    virtual void draw(Renderer&, const Transform& /*world*/) {}
    Rgba tint() const { return withOpacity(m_color, m_opacity); }

    /// Each of these three is called after the children's.
    virtual void onEnter() {}
    virtual void onEnterTransitionFinished() {}
    virtual void onExit() {}

private:
    friend class Director;

    class ActionTask;
    enum class Phase { OffStage, Entered, Settled };

    /// For input registration: called before the children enter or exit.
    virtual void stageChanged() {}

    Node* findChild(int tag) const;
    void adopt(Node* child, std::optional<Vec2> position, std::optional<int> zOrder, std::optional<int> tag);
    void insertSorted(Ptr<Node> child);
    void forEachChild(void (Node::*operation)());
    void addTimer(std::string_view name, float interval, TickCallback callback, bool once);
    TimerTask* findTimer(std::string_view name) const;

    void enter();
    void finishEntering();
    void exit();
    void cleanUp();

    Vec2 m_position, m_scale{1, 1}, m_anchor;
    Size m_size;
    float m_rotation = 0;
    mutable Transform m_transform;
    mutable bool m_transformStale = false;
    bool m_anchorIgnored = false, m_visible = true;
    uint8_t m_opacity = 255;
    Color m_color;
    Phase m_phase = Phase::OffStage;
    int m_tag = kNoTag, m_zOrder = 0;
    Node* m_parent = nullptr;
    std::vector<Ptr<Node>> m_children;
    std::vector<Ptr<ActionTask>> m_actions;
    std::vector<Ptr<TimerTask>> m_timers;
    std::vector<Subscription> m_subscriptions, m_stageSubscriptions;
};

} // namespace engine
