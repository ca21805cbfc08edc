/*
 * Holds what the figures on a map share: the animated figure, its shadow and the name overhead.
 */
#include "screens/city/persons/Person.h"

#include "engine/base/Log.h"
#include "ui/Builders.h"
#include "ui/figure/SkeletalFigure.h"

namespace game {

void Person::setDirection(int direction) {
    // The direction is used as the horizontal scale, so -1 mirrors the figure.
    if (m_figure)
        m_figure->setScaleX(static_cast<float>(direction));
}

bool Person::initFigure(std::string_view path) {
    m_figure = addChild(ImageResource::createSpriteX(path));
    if (m_figure)
        m_figure->start();
    return m_figure != nullptr;
}

void Person::addShadow() {
    addChild(ui::sprite("main_shadow.png"), -1);
}

void Person::setHeadName(std::string_view name, Color color) {
    if (name.empty())
        return logLine("Person::setHeadName !name || strlen(name) <= 0");
    // The height is read now; changing m_headNameHeight later doesn't move the name.
    m_headName = place(ui::caption(name, 16, color), {0, m_headNameHeight}, 1);
}

float Person::headNameWidth() const {
    return m_headName ? m_headName->contentSize().width : 0;
}

} // namespace game
