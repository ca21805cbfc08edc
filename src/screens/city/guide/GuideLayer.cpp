/*
 * Builds the overlay for one guide and lets the guide controller go on to the next when it is
 * done. A banner is a line of text that leaves by itself or on a touch. The other guides step from
 * Page through Flight to Pointer, or end at the first touch for the elite missions. During the
 * flight a copy of the icon stands in for the hidden real one, and onExit() uses m_hiddenIcon and
 * m_step to undo whatever is still in force on the HUD.
 */
#include "screens/city/guide/GuideLayer.h"

#include "app/text/Text.h"
#include "features/city/guide/GuideFunctionController.h"
#include "screens/city/hud/BaseBar.h"
#include "screens/city/hud/MainUILayer.h"
#include "ui/Builders.h"
#include "ui/TouchPriorities.h"
#include "ui/images/ImageResource.h"
#include "ui/toasts/Toast.h"

namespace game {

namespace {

constexpr Vec2 kCentre = kDesignSize.centre();

GuideFunctionController& guides() {
    return GuideFunctionController::getInstance();
}

} // namespace

Ptr<GuideLayer> GuideLayer::create(const GuideDefine& guide, MainUILayer& hud) {
    if (guide.isBanner())
        return make<Guide2ndFunctionLayer>(std::get<SubFunctionId>(guide.subject));
    return make<GuideFunctionLayer>(guide, hud);
}

GuideLayer::GuideLayer() {
    takeTouches(TouchPriority::kGuide, Claims::Every);
}

// m_isTraining is declared before m_function in the class, and must stay so, because the
// initialiser of m_function reads it. A guide whose subject is a sub-function takes Character as
// its function, so std::get is reached only when the subject does hold a FunctionId.
GuideFunctionLayer::GuideFunctionLayer(const GuideDefine& guide, MainUILayer& hud)
    : m_hud(&hud), m_isTraining(std::holds_alternative<SubFunctionId>(guide.subject)),
      m_function(m_isTraining ? FunctionId::Character : std::get<FunctionId>(guide.subject)) {
    buildPage(guide.pages());
    // HudGuides left the step at Queued; the touch that ends this guide moves it on to Touched.
    if (m_function == FunctionId::EliteMission)
        guides().eliteMissionStep = EliteMissionStep::Shown;
}

void GuideFunctionLayer::buildPage(const std::vector<std::string>& lines) {
    addChild(make<ColorLayer>(withOpacity({166, 166, 166}, 200)));
    const Rect page = place(ui::sprite("guide/ui_enabled_bg.png"), kCentre)->boundingBox();
    const float top = page.y + page.height;

    // The spot is remembered because the flight starts from it after the page has been removed.
    // Without an icon the member keeps its default.
    if (const auto icon = makeIcon()) {
        const Vec2 inset = m_function == FunctionId::TreasureHunt ? Vec2(83.6, -15) : Vec2(85, -10);
        m_iconStart = Vec2(page.x + icon->boundingBox().width / 2, kCentre.y) + inset;
        place(icon, m_iconStart);
    }
    place(m_isTraining ? ImageResource::create2ndFunctionName(static_cast<int>(SubFunctionId::Training))
                       : ImageResource::createFunctionName(static_cast<int>(m_function)),
          {kCentre.x + 45, top - 40});

    Vec2 left(page.x + 190, top - 100 - (lines.size() == 1 ? 30 : lines.size() == 2 ? 15 : 0));
    for (const std::string& line : lines) {
        place(ui::anchored(ui::sprite("guide/ui_enabled_textbox.png"), anchor::kLeft), left);
        const auto label = place(ui::anchored(ui::label(line, 18, kBlack), anchor::kLeft), left + Vec2(5, 0), 1);
        // The step follows the label's own height, so a taller text pushes the next box further
        // down.
        left.y -= label->contentSize().height + 10;
    }
}

Ptr<Sprite> GuideFunctionLayer::makeIcon() const {
    if (m_isTraining)
        return ui::sprite("guide/guide_2nd_function_icon_train.png");
    // The elite missions have no icon on the HUD: their guide shows the tower.
    if (m_function == FunctionId::EliteMission) {
        auto tower = ui::sprite("texture/other/suo_yao_ta.png");
        tower->setScale(0.5f);
        return tower;
    }
    const std::string_view picture = FunctionHelper::get_function_icon(m_function);
    if (picture.empty())
        return nullptr;
    auto icon = ui::sprite(picture);
    if (m_function == FunctionId::TreasureHunt)
        icon->setScale(1.4f);
    return icon;
}

// A touch during the flight changes nothing, but it is claimed like the others. The elite missions
// skip flight and pointer and end here at once.
bool GuideFunctionLayer::onTouchBegan(const Touch&) {
    if (m_function == FunctionId::EliteMission) {
        guides().eliteMissionStep = EliteMissionStep::Touched;
        finish();
    } else if (m_step == Step::Page) {
        startFlight();
    } else if (m_step == Step::Pointer) {
        finish();
    }
    return true;
}

// True while the function's icon is folded away in the bar. The switcher then takes its place,
// both as the goal of the flight and as the thing pointed at.
bool GuideFunctionLayer::isBehindSwitcher() const {
    return FunctionHelper::is_base_function(m_function) && !m_hud->baseBar().IsBaseFunctionShow();
}

void GuideFunctionLayer::startFlight() {
    m_step = Step::Flight;
    removeAllChildren();
    // The activation comes before the lookup, so that a function that has just opened can have an
    // icon to be found.
    m_hud->ActiveFunctionByID(m_function);
    HudIcon* real = m_hud->GetFunctionNodeByID(m_function);
    const auto copy = place(makeIcon(), m_iconStart);
    // With nothing to fly or nowhere to fly to, the guide goes straight on to the pointer.
    if (!real || !copy)
        return functionIconActionFinished();
    // Only an icon that was visible is hidden and remembered. Otherwise showRealIcon() would later
    // reveal one that the HUD itself keeps out of sight.
    if (!m_isTraining && real->isVisible()) {
        m_hiddenIcon = real;
        real->setVisible(false);
    }
    const Node& goal = isBehindSwitcher() ? m_hud->baseBar().GetBaseFunctionSwitcher() : *real;
    copy->runAction(
        action::sequence({ActionFactory::createGuideFunctionIconActionByID(goal.toWorld(goal.contentSize().centre())),
                          action::call([this] { functionIconActionFinished(); })}));
}

void GuideFunctionLayer::functionIconActionFinished() {
    m_step = Step::Pointer;
    removeAllChildren();
    showRealIcon();
    point(true);
    // This step outlives the layer: HudGuides reads it to keep pointing at the character icon when
    // the bar is switched, until the character window opens.
    if (m_isTraining)
        guides().trainingStep = TrainingStep::IconPointedAt;
}

void GuideFunctionLayer::showRealIcon() {
    // The exchange empties the member, so the second call, from onExit() after a completed flight,
    // does nothing.
    if (std::exchange(m_hiddenIcon, nullptr))
        m_hud->NotifyFunctionVisible(m_function, true);
}

// Points at either the switcher or the icon, not both. With the bar folded, point(true) marks the
// switcher and passes false for a base function's icon; with it unfolded, only the icon is marked.
void GuideFunctionLayer::point(bool shown) {
    if (isBehindSwitcher())
        m_hud->baseBar().NotifyGuideOnSwitcher(shown);
    m_hud->NotifyGuideOnFunction(m_function, shown && !isBehindSwitcher());
}

// The layer leaves first, so that its own traces on the HUD are cleared before the next guide is
// prepared.
void GuideFunctionLayer::finish() {
    removeFromParent();
    guides().nextPrepare();
}

// Cut short in flight, the guide gives the real icon back here; cut short or finished in the
// Pointer step, it takes the pointer down.
void GuideFunctionLayer::onExit() {
    showRealIcon();
    if (m_step == Step::Pointer)
        point(false);
}

Guide2ndFunctionLayer::Guide2ndFunctionLayer(SubFunctionId id) {
    const Rect banner = place(ui::sprite("texture/other/function_2nd_bg.png"), kCentre)->boundingBox();
    place(ui::anchored(ui::sprite("main_lock_on.png"), anchor::kLeft), {banner.x + 5, kCentre.y});

    const std::pair<std::string, Color> pieces[] = {
        {text("Function2ndActive_Start"_key, "Congratulation! Function "), kGreen},
        {FunctionHelper::get_2nd_function_active_text(id), ui::kSkyBlue},
        {text("Function2ndActive_End"_key, " Actived"), kGreen},
    };
    // Each caption starts where the one before it ended, so the spaces between the words must come
    // from the texts themselves.
    Vec2 left = kCentre - Vec2(120, 0);
    for (const auto& [words, color] : pieces)
        left.x += place(ui::anchored(ui::caption(words, 20, color), anchor::kLeft), left)->contentSize().width;

    runAction(action::sequence({action::delay(GuideDefine::kBannerSeconds), action::removeSelf()}));
}

bool Guide2ndFunctionLayer::onTouchBegan(const Touch&) {
    removeFromParent();
    return true;
}

// The timed removal and the touch both end here, so the next guide is asked for in one place.
void Guide2ndFunctionLayer::onExit() {
    guides().nextPrepare();
}

} // namespace game
