/*
 * Lets the player choose a number of runs within what the vim pays for, and starts or cancels
 * their sweep. Starting only sends a request; the dialog turns to running when the begin notice
 * arrives. Later notices bring new reports and the number of runs left, until the count reaches 0.
 * The slider, the labels and the limits all follow m_count and m_running, so changes go through
 * setCount and setRunning.
 */
#include "screens/battle/sweep/StageSweep.h"

#include "app/Notify.h"
#include "data/player/GamePlayNetController.h"
#include "data/rules/Lookup.h"
#include "engine/widgets/Slider.h"
#include "features/battle/BattleController.h"
#include "features/battle/CampaignRules.h"
#include "ui/GlobalUIController.h"

#include <cmath>

namespace game {
namespace {

using CampaignRules::Vim;

// The count offered at first, cut to what the vim affords: with vim for 2 runs the slider starts
// at 2.
constexpr int kUsualRuns = 3;

SweepState& sweep() {
    return battleController().sweep;
}

} // namespace

StageSweep::StageSweep(const protocol::SweepPlan& plan) : m_plan(plan) {
    buildControls();
    setAutoSell(plan.autoSell != 0);
    updateVim();
    setCount(std::min(Vim::ofPlayer().affordableRuns(), kUsualRuns));
    showRuns(sweep().stageResults.size());

    listen(notify::kSweepBegin, [this] { setRunning(true); });
    listen(notify::kSweepCancel, [this] { setRunning(false); });
    listen(notify::kUpdateSweepVim, [this] { updateVim(); });
    listen(notify::kUpdateSweepLeft, [this] { showRuns(sweep().stageResults.size()); });
    listen(notify::kUpdateSweepRight, [this](const IntPayload& runsLeft) {
        updateVim();
        // A payload of 3 leaves 2 runs to come; both 1 and 0 leave none, which ends the running
        // state.
        setCount(std::max(runsLeft.value, 1) - 1);
        if (m_count == 0)
            setRunning(false);
    });
}

// Only a dialog taken up by resume clears the inBattle that the base constructor set.
StageSweep::~StageSweep() {
    if (!m_openedFromCity)
        return;
    playerState().idle.inBattle = false;
    playerState().idle.noteInput();
}

void StageSweep::resume(int runsLeft) {
    m_openedFromCity = true;
    // Running is set before the count so that the limits make room for it. With 5 runs left and
    // vim for 2, the range becomes 0 to 5; the other way round it would be 0 to 2, and the
    // slider's handler could cut the count.
    setRunning(runsLeft > 0);
    setCount(std::max(runsLeft, 0));
}

void StageSweep::buildControls() {
    // Puts an empty value label 8 to the right of its name, wherever the translated name ends.
    const auto addValue = [this](TextKey name, float y) {
        const float width = addLine(text(name), y)->contentSize().width;
        return place(ui::anchored(ui::caption("", 20, ui::kGold), anchor::kLeft), {kTextLeft + width + 8, y});
    };
    m_countLabel = addValue("onhookCount"_key, 342);
    m_costLabel = addValue("onhookUseVim"_key, 264);
    m_vimLabel = addLine("", 222);

    m_slider = make<Slider>(ui::picture("ui_guaji_ladongtiao.png"), ui::picture("ui_guaji_null.png"),
                            ui::picture("ui_guaji_ladong.png"));
    place(m_slider, {kControls.centre().x, 304});
    m_slider->setOnChanged([this](float value) {
        // The vim that is left may not cover the runs that are, which must not shorten a running sweep.
        if (const int runs = static_cast<int>(std::lround(value)); !m_running && runs != m_count)
            setCount(runs);
    });

    m_buyVim = ui::button("main_button_2_normal.png", [] { post(notify::kOpenBuyVimDialog); });
    m_buyVim->setDisabledPicture(ui::greyedOut("main_button_2_normal.png"));
    ui::addCaption(*m_buyVim, text("onhookBuyVim"_key), 18, ui::kCream);
    addButton(m_buyVim, {kControls.right() - 64, 222});
}

void StageSweep::setRunning(bool running) {
    m_running = running;
    updateLimits();
    autoSellBox().setEnabled(!running);
    m_buyVim->setEnabled(!running);
    m_slider->setEnabled(!running);
    if (!running)
        sweep().cooldown = 0;
    // A running sweep gets one row more than it has results: with 2 results there are 3 rows, and
    // the third shows its heading alone because reportOf has nothing for it.
    showRuns(sweep().stageResults.size() + running);
}

void StageSweep::setCount(int count) {
    // Stored before the slider moves, so that a change the slider reports back finds the same
    // count and does not come round again.
    m_count = count;
    updateLimits();
    m_slider->setValue(static_cast<float>(count));
    m_countLabel->ChangeText(std::to_string(m_count));
    m_costLabel->ChangeText(std::to_string(int64_t{m_count} * CampaignRules::kVimPerRun));
}

void StageSweep::updateVim() {
    const Vim vim = Vim::ofPlayer();
    m_vimLabel->ChangeText(format("%s %d+%d", text("onhookCurrentVim"_key), vim.own, vim.extra));
    updateLimits();
}

void StageSweep::updateLimits() {
    // The runs of a running sweep are paid for already, so the vim that is left may not cover them.
    const int paid = m_running ? m_count : 0;
    m_slider->setRange(0, static_cast<float>(std::max(Vim::ofPlayer().affordableRuns(), paid)));
}

void StageSweep::onStart() {
    if (m_running) {
        // One button starts and stops. A cancel takes effect here at once, without waiting for its
        // notice.
        sweep().sendSweepCancel();
        setRunning(false);
    } else if (Vim::ofPlayer().isSpent()) {
        globalUi().showSimpleTextToastByConfigTxt("battleVimUnEnoughMoney"_key, kRed);
    } else if (m_count == 0) {
        globalUi().queueToast(text("onhookSweepCount"_key), ToastKind::Failure);
    } else {
        // The choices enter the plan only now, so whatever count it came with is overwritten.
        m_plan.count = static_cast<uint16_t>(m_count);
        m_plan.autoSell = isAutoSell();
        sweep().sendSweepBegin(m_plan);
    }
}

std::optional<std::vector<std::string>> StageSweep::reportOf(int run) const {
    if (!hasIndex(sweep().stageResults, run))
        return std::nullopt;
    return CampaignRules::reportOf(sweep().stageResults[run]);
}

void StageSweep::close() {
    if (m_running)
        sweep().sendSweepCancel();
    // The base call removes the dialog, so the cancel has to be sent before it.
    BattleOnhook::close();
}

} // namespace game
