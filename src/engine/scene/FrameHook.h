// Something that the director calls every frame, before the scheduler.
#pragma once

namespace engine {

class FrameHook {
public:
    virtual void tick(float dt) = 0;

protected:
    ~FrameHook() = default;
};

/// The slots, in the order they are called.
enum class HookSlot { Clock, Network, Global };

} // namespace engine
