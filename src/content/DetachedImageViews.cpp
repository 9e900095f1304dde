/*
 * Lays out the image-earning row and the photo strip, and carries out their actions. Frames are
 * computed statically from the screen width. A tap pushes the poster page, and the share paths use
 * whatever picture setCoverImage last stored.
 */
#include "content/DetachedImageViews.h"

#include "share/PictureShareMenuView.h"
#include "share/SavePictureShare.h"
#include "platform/SystemShareSheet.h"
#include "ui/AppScreen.h"
#include "ui/BaseNavigationController.h"
#include "ui/BaseViewController.h"
#include "ui/ScreenRegistry.h"

double ImageListCell::height(double screenWidth)
{
    // At width 375: 2 × 345 / 3 + 60 = 290. The card is 280 high at y 10, which leaves 10 below
    // it.
    return 2 * (screenWidth - 30) / 3 + 60;
}

QRectF ImageListCell::cardFrame(double screenWidth)
{
    return QRectF(10, 10, screenWidth - 20, 2 * (screenWidth - 30) / 3 + 50);
}

QRectF ImageListCell::coverFrame(double screenWidth)
{
    const double card = cardFrame(screenWidth).width();
    // The cover is inset 5 in the card with a 3:2 ratio. At width 375 the card is 355 wide, so the
    // cover is 345 × 230.
    return QRectF(5, 5, card - 10, 2 * (card - 10) / 3);
}

void ImageListCell::update(const TZImage& model)
{
    m_model = model;
    m_money = QStringLiteral("￥%1").arg(model.tz_price);
    m_read = QStringLiteral("扫码数：%1").arg(model.tz_scan_count);
}

void ImageListCell::touchAction(BaseNavigationController* navigation) const
{
    if (!navigation)
        return;
    // openScreen can return null, and then nothing is pushed.
    BaseViewController* page = ScreenRegistry::openScreen(ScreenName::PosterPage, {.value = QVariant::fromValue(m_model)});
    if (!page)
        return;
    page->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(page, true);
}

void ImageListCell::shareAction(QObject* sender) const
{
    Q_UNUSED(sender);
    // The stored cover picture is passed as is; it is null until setCoverImage has run.
    SavePictureShare::open(m_coverImage, AppScreen::width());
}

void ImageListCell::shareAction() const
{
    PictureShareMenuView::showOpeningChosenApp();
}

const QStringList& ImageListCell::excludedActivityTypes()
{
    static const QStringList types{SystemShareSheet::Print,           SystemShareSheet::Message,
                                   SystemShareSheet::SaveToCameraRoll, SystemShareSheet::AssignToContact,
                                   SystemShareSheet::Mail,            SystemShareSheet::AirDrop,
                                   SystemShareSheet::AddToReadingList, SystemShareSheet::PostToTwitter};
    return types;
}

void ImageListCell::showActivity() const
{
    QVariantList items;
    // Before the cover loads, the sheet is presented with an empty item list.
    if (!m_coverImage.isNull())
        items.append(m_coverImage);
    // Nothing is reported: this sheet shares a picture of no item the service counts.
    SystemShareSheet::shared()->present(items, excludedActivityTypes(), [](const QString&, bool) {});
}

QRectF PFPhotoWallView::itemFrame(int index) const
{
    // Photos start one frame width apart, and each is one point narrower, which leaves the gap.
    return QRectF(index * m_frame.width(), 0, m_frame.width() - 1, m_frame.height());
}

void PFPhotoWallView::scrollViewDidEndDecelerating(double contentOffsetX, double screenWidth)
{
    // This guard avoids dividing by zero.
    if (screenWidth <= 0)
        return;
    const double r = contentOffsetX / screenWidth;
    // Only an exact ratio of 1 gives page 1; any ratio above it gives 2. On width 375, offset 375
    // gives page 1 and offset 400 gives page 2.
    m_currentPage = r < 1 ? 0 : (r == 1 ? 1 : 2);
}
