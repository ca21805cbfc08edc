// The overlays that introduce a newly opened function. Nothing beneath one can be touched.
#pragma once

#include "engine/scene/Layer.h"
#include "features/city/guide/GuideDefine.h"

namespace game {

class HudIcon;
class MainUILayer;

class GuideLayer : public Layer {
public:
    static Ptr<GuideLayer> create(const GuideDefine& guide, MainUILayer& hud);

protected:
    GuideLayer();
};

/// Shows a page about the function. A touch flies its icon to the HUD and points at it, and another ends the guide.
class GuideFunctionLayer final : public GuideLayer {
public:
    GuideFunctionLayer(const GuideDefine& guide, MainUILayer& hud);

protected:
    bool onTouchBegan(const Touch& touch) override;
    /// Leaves the HUD as it should be, also when the guide is cut short.
    void onExit() override;

private:
    enum class Step { Page, Flight, Pointer };

    void buildPage(const std::vector<std::string>& lines);
    Ptr<Sprite> makeIcon() const;
    bool isBehindSwitcher() const;
    void startFlight();
    void functionIconActionFinished();
    void showRealIcon();
    void point(bool shown);
    void finish();

    Ptr<MainUILayer> m_hud;
    /// The training guide leads to the character window's icon.
    bool m_isTraining;
    FunctionId m_function;
    Step m_step = Step::Page;
    Vec2 m_iconStart = kDesignSize.centre() + Vec2(-100, -10);
    /// The HUD's own icon, while its copy flies.
    Weak<HudIcon> m_hiddenIcon;
};

/// A banner that names a sub-function for a moment.
class Guide2ndFunctionLayer final : public GuideLayer {
public:
    explicit Guide2ndFunctionLayer(SubFunctionId id);

protected:
    bool onTouchBegan(const Touch& touch) override;
    void onExit() override;
};

} // namespace game
