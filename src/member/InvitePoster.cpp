/*
 * Builds the invite link from configuration and the member record, and composes the poster from a
 * background plus a QR code of that link. The poster's two images are kept in documents.
 * InviteAssets::refresh first loads both cached documents, then starts downloads whose results
 * replace the images and the documents. m_pending counts the downloads still running.
 */
#include "member/InvitePoster.h"

#include "core/AppPaths.h"
#include "core/ConfigManger.h"
#include "ui/ImageLoader.h"
#include "core/Interface.h"
#include "core/UserManger.h"
#include "ui/QrCodeImage.h"

#include <QBuffer>
#include "core/LogCategories.h"
#include <QFile>
#include <QPainter>
#include <QUrl>

QString InviteLink(const QString& inviteUrl, const QString& memberId)
{
    return QStringLiteral("%1?uid=%2")
        .arg(inviteUrl, QString::fromLatin1(QUrl::toPercentEncoding(memberId)));
}

QString InviteLink()
{
    return InviteLink(ConfigManger::manger()->config().inviteUrl, UserManger::manger()->user().memberId);
}

QImage InvitePoster(const QImage& background, const QString& link, qreal scale)
{
    // A zero or negative scale would give an empty poster, so a null image is returned instead.
    if (background.isNull() || scale <= 0)
        return QImage();
    const QImage code = QrCodeImage(link, InvitePosterQrSize * scale);
    if (code.isNull())
        return QImage();
    // At the default scale 2, the poster is 564 x 786 pixels and the 280-pixel code is drawn at
    // (142, 400).
    QImage poster(qRound(InvitePosterWidth * scale), qRound(InvitePosterHeight * scale),
                  QImage::Format_ARGB32_Premultiplied);
    poster.fill(Qt::transparent);
    QPainter painter(&poster);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(0, 0, poster.width(), poster.height()), background);
    // Smoothing is switched off before the code is drawn, so the QR image is placed without smooth
    // transformation.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QPoint(qRound(InvitePosterQrX * scale), qRound(InvitePosterQrY * scale)), code);
    painter.end();
    // With this ratio the image reports its size in points, 282 x 393, at any scale.
    poster.setDevicePixelRatio(scale);
    return poster;
}

namespace {
// A stored part larger than any poster background is not read.
constexpr qint64 kMaxDocumentBytes = 10 * 1024 * 1024;
} // namespace

QImage InviteAssets::readImage(const QString& name)
{
    QFile file(Interface::documentsPath(name));
    // A document that cannot be opened, or is larger than 10 MiB, yields a null image without
    // being read.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxDocumentBytes)
        return QImage();
    return ImageLoader::decode(file.readAll());
}

bool InviteAssets::writeImage(const QString& name, const QImage& image)
{
    if (image.isNull())
        return false;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A failed PNG encode returns false before anything is written.
    if (!image.save(&buffer, "PNG"))
        return false;
    return AppPaths::writePrivateFile(Interface::documentsPath(name), bytes);
}

void InviteAssets::refresh(QObject* context, std::function<void()> onBackground)
{
    const AppConfig& config = ConfigManger::manger()->config();
    m_shareImage = readImage(QString::fromLatin1(iconDocument));
    if (config.share) {
        ++m_pending;
        // The callback captures this, so the InviteAssets object must outlive downloads bound to
        // context.
        ImageLoader::download(QUrl(config.share->icon), context, [this](const QImage& image) {
            --m_pending;
            // A download that does not decode keeps the cached icon.
            if (image.isNull())
                return;
            writeImage(QString::fromLatin1(iconDocument), image);
            m_shareImage = image;
        });
    }
    // The background is read only after the icon download has started, so both downloads run at
    // the same time.
    m_background = readImage(QString::fromLatin1(backgroundDocument));
    // Only a text is an address; any other stored value downloads nothing.
    if (config.shareImage.isString()) {
        ++m_pending;
        ImageLoader::download(QUrl(config.shareImage.toString()), context,
                              [this, onBackground](const QImage& image) {
                                  --m_pending;
                                  if (image.isNull()) {
                                      qCInfo(lcMember) << "invite background: the download gave no image";
                                      return;
                                  }
                                  m_background = image;
                                  writeImage(QString::fromLatin1(backgroundDocument), image);
                                  if (onBackground)
                                      onBackground();
                              });
    }
    // The cached background triggers onBackground synchronously, before any download returns, so a
    // caller can be called twice: once now and once after the download.
    if (!m_background.isNull() && onBackground)
        onBackground();
}
