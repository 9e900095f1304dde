/*
 * Opens the layout-2 share sheet for a picture. Its save-image code writes the captured picture to
 * the photo album and, once the album accepts it, brings up the image-saved card. Every other code
 * returns without doing anything.
 */
#include "share/SavePictureShare.h"

#include "share/PictureShareMenuView.h"
#include "share/ShareSheet.h"
#include "model/ShareCodes.h"
#include "platform/PhotoAlbum.h"
#include "ui/StatusHud.h"

namespace SavePictureShare {

ShareSheet* open(const QImage& picture, double screenWidth)
{
    ShareSheet* sheet = ShareSheet::initWithType(2, screenWidth);
    // The picture is captured by value, so the sheet keeps it even after the caller's image goes
    // away.
    sheet->setBlock([picture](int code) {
        if (code != ShareChannelSaveImage)
            return;
        const QString failed = QStringLiteral("保存失败");
        if (picture.isNull()) {
            StatusHud::showError(failed);
            return;
        }
        // The album's callback receives an error text. Only an empty text counts as a save, and
        // only a save brings up the card.
        PhotoAlbum::shared()->save(picture, [failed](const QString& error) {
            if (!error.isEmpty()) {
                StatusHud::showError(failed);
                return;
            }
            PictureShareMenuView::showOpeningChosenApp();
        });
    });
    sheet->show();
    return sheet;
}

} // namespace SavePictureShare
