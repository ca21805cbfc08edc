/*
 * Stands an animated figure at the centre of a map area and keeps a slightly larger rectangle as
 * its reach.
 */
#include "screens/city/map/TransferPoint.h"

#include "ui/figure/SkeletalFigure.h"

namespace game {

namespace {

// Added on every side: an area 40 wide gets a view 60 wide.
constexpr float kViewMargin = 10;

} // namespace

TransferPoint::TransferPoint(const Rect& area, int targetMapId)
    : m_viewRect(Rect::centredOn(area.centre(), {area.width + 2 * kViewMargin, area.height + 2 * kViewMargin})),
      m_targetMapId(targetMapId) {
    setPosition(area.centre());
    if (const auto figure = addChild(ImageResource::createSpriteX("transfer/transfer"))) {
        figure->setScale(1.4f);
        figure->start();
    }
}

} // namespace game
