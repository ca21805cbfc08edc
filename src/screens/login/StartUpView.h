// The hint and the progress bar of a cold start.
#pragma once

#include "features/login/StartUp.h"
#include "ui/Builders.h"

namespace game {

inline constexpr Color kStartUpYellow{253, 254, 5};

class StartUpView : public Node {
public:
    StartUpView();

    void show(const StartUp::Status& status);

private:
    Ptr<Node> m_gauge;
    Ptr<Sprite> m_bar;
    Ptr<TextViewFT> m_percentage, m_packCount, m_hint;
};

} // namespace game
