#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

// The invite link and poster shared by every invite share (member tab, recruiting page, task and
// article pages).

// "<inviteUrl>?uid=<memberId>", the member id percent-encoded so that it stays one query value.
QString InviteLink(const QString& inviteUrl, const QString& memberId);
// The link of the current member with the configured invite page.
QString InviteLink();

// The poster: 282 x 393 points at `scale` pixels per point, not opaque: the background stretched
// over the whole poster, then the 140 pt QR code of `link` at (71, 200). A null image when the
// background is null (there is nothing to share yet) or the link cannot be encoded.
constexpr int InvitePosterWidth = 282;
constexpr int InvitePosterHeight = 393;
constexpr int InvitePosterQrX = 71;
constexpr int InvitePosterQrY = 200;
constexpr int InvitePosterQrSize = 140;
QImage InvitePoster(const QImage& background, const QString& link, qreal scale = 2);

// The poster's parts: the invite icon ("shareIcon.txt") and the background ("shareBackground.txt"),
// read from their documents and refreshed by download. A download that gives no image changes
// neither the document nor the image in hand.
class InviteAssets
{
public:
    static constexpr const char* iconDocument = "shareIcon.txt";
    static constexpr const char* backgroundDocument = "shareBackground.txt";

    // The image stored in a document (null when missing or not an image).
    static QImage readImage(const QString& name);
    // Stores the image (as PNG bytes) atomically, owner-only; false when it could not be written.
    static bool writeImage(const QString& name, const QImage& image);

    QImage shareImage() const { return m_shareImage; }
    QImage shareBackgroundImage() const { return m_background; }
    // Downloads started by refresh() that have not finished yet.
    int pendingDownloads() const { return m_pending; }

    // Reads both documents, then downloads the configured icon and background. `onBackground`
    // runs with the cached background at once when there is one, and again after a background
    // download gave an image. Downloads are bound to `context`.
    void refresh(QObject* context, std::function<void()> onBackground);

private:
    QImage m_shareImage;
    QImage m_background;
    int m_pending = 0;
};
