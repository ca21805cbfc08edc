/*
 * Displays the state of the start-up as a hint and, when there is progress to report, a gauge with
 * a percentage and a pack count.
 */
#include "screens/login/StartUpView.h"

namespace game {
namespace {

constexpr Vec2 kGaugeCentre{400, 130}, kHintCentre{400, 85};
constexpr Size kGaugeSize{362, 27};
constexpr float kBarWidth = 290;

Ptr<TextViewFT> statusLabel() {
    return ui::caption("", 18, kStartUpYellow);
}

} // namespace

StartUpView::StartUpView() {
    m_gauge = place(make<Node>(), kGaugeCentre);
    m_gauge->addChild(ui::nineSlice("base_loading_progress_bg.png", {37, 10}, kGaugeSize));
    m_bar = m_gauge->place(ui::anchored(ui::sprite("base/texture/base_loading_progress.jpg"), anchor::kLeft),
                           {-kBarWidth / 2, 0});
    m_percentage = m_gauge->addChild(statusLabel());
    m_packCount = m_gauge->place(ui::anchored(statusLabel(), anchor::kBottomRight), kGaugeSize.centre());
    m_hint = place(statusLabel(), kHintCentre);
    m_hint->Prepare_Line(2, 780, 0);
    // An empty status has no progress, so the view begins with the gauge hidden.
    show({});
}

void StartUpView::show(const StartUp::Status& status) {
    m_hint->ChangeText(status.hint);
    m_gauge->setVisible(status.progress.has_value());
    // The hint is already up to date here; the hidden gauge keeps its old values until progress is
    // reported again.
    if (!status.progress)
        return;
    const auto progress = static_cast<float>(*status.progress);
    // Progress is a fraction of 1: 0.5 makes the bar 145 points wide and reads 50%. The bar is
    // anchored at its left end and so grows to the right.
    ui::stretchToWidth(*m_bar, progress * kBarWidth);
    m_percentage->ChangeText(format("%.0f%%", progress * 100));
    m_packCount->ChangeText(status.packCount);
}

} // namespace game
