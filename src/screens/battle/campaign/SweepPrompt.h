// Lists what a beaten enemy drops, and asks whether to sweep it or fight it again.
#pragma once

#include "ui/Builders.h"

namespace game {

class SweepPrompt : public Node {
public:
    /// The prompt has removed itself when one of these is called.
    struct Choices {
        std::function<void()> sweep, battle, close;
    };

    SweepPrompt(int actorId, const Choices& choices);

private:
    void buildDrops(int actorId);
};

} // namespace game
