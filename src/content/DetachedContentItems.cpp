/*
 * Wraps ImageListCell and PFPhotoWallView as QML controllers. The constructors fill each model
 * once, the views read its constant properties, and QML calls (a tap, a loaded cover, a finished
 * scroll) are passed on to the model.
 */
#include "content/DetachedContentItems.h"

#include "content/CoverImages.h"
#include "ui/AppScreen.h"

ImageListCellItem::ImageListCellItem(const TZImage& model, double screenWidth, QObject* parent)
    : QObject(parent), m_width(screenWidth)
{
    m_cell.update(model);
}

void ImageListCellItem::setNavigation(BaseNavigationController* navigation)
{
    m_navigation = navigation;
}

void ImageListCellItem::touchAction() const
{
    m_cell.touchAction(m_navigation);
}

void ImageListCellItem::coverLoaded()
{
    // When the cache does not hold the cover, a null image is stored, not the placeholder.
    m_cell.setCoverImage(CoverImages::cached(m_cell.coverUrl()));
}

PFPhotoWallItem::PFPhotoWallItem(const QRectF& frame, const QStringList& images, QObject* parent)
    : QObject(parent), m_wall(frame)
{
    m_wall.setImages(images);
}

void PFPhotoWallItem::scrollEnded(double contentOffsetX)
{
    // The page is compared before and after, so currentPageChanged fires only on a real change.
    const int before = m_wall.currentPage();
    m_wall.scrollViewDidEndDecelerating(contentOffsetX, AppScreen::width());
    if (m_wall.currentPage() != before)
        emit currentPageChanged();
}
