/*
 * Serves the earning posters. The constructor builds a fixed list of 23 posters, and install
 * registers the list, detail and landing routes plus two image routes per poster. PNGs are drawn
 * by drawPoster only when first requested, then kept per id in m_large and m_small, so later
 * requests reuse the encoded bytes. posterJson replaces the {{BASE}} placeholder with the server's
 * base text, so every URL points at the running sandbox. Among the route handlers, only the
 * landing page changes poster state, by raising a scan count.
 */
#include "SandboxImages.h"

#include "SandboxCaptcha.h"
#include "SandboxPages.h"
#include "SandboxServer.h"

#include <QCryptographicHash>
#include <QImage>
#include <QJsonArray>
#include <QPainter>
#include <QPainterPath>

namespace {
// Poster ids run from 3001 to 3023.
constexpr int kFirstId = 3001;
constexpr int kPosterCount = 23;
constexpr int kReplyFailed = 1;
// The thumbnail size, 3:2, cut from the top part of the poster.
const QSize kSmallSize(300, 200);

// A poster drawn with fills only (the sandbox has no fonts): a gradient, a few shapes, bars
// standing for a headline, and a white square left blank for the QR code. `factor` draws it
// smaller (thumbnails).
QImage drawPoster(const SandboxPoster& poster, qreal factor = 1)
{
    // Colours come from the MD5 of the id, so a poster keeps the same colours on every run. Each
    // channel is half a hash byte plus an offset: red ranges over 90 to 217, green 40 to 167, blue
    // 60 to 187.
    const QByteArray hash = QCryptographicHash::hash(poster.id.toUtf8(), QCryptographicHash::Md5);
    const QColor base(quint8(hash[0]) / 2 + 90, quint8(hash[1]) / 2 + 40, quint8(hash[2]) / 2 + 60);
    const QColor accent = QColor::fromHsv((base.hue() + 150) % 360, 160, 235);
    const int w = poster.size.width();
    const int h = poster.size.height();
    // The image is created at the scaled size and the painter is scaled by the same factor, so all
    // coordinates below stay in full-size pixels. For example, the 1080x1920 poster at factor
    // 300/1080 becomes 300x533.
    QImage image((QSizeF(poster.size) * factor).toSize(), QImage::Format_RGB32);
    QPainter painter(&image);
    painter.scale(factor, factor);
    QLinearGradient gradient(0, 0, w, h);
    gradient.setColorAt(0, base.lighter(140));
    gradient.setColorAt(1, base.darker(130));
    painter.fillRect(QRect(QPoint(0, 0), poster.size), gradient);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    painter.setBrush(QColor(255, 255, 255, 60));
    painter.drawEllipse(QPointF(w * 0.8, h * 0.12), w * 0.35, w * 0.35);
    painter.setBrush(QColor(accent.red(), accent.green(), accent.blue(), 150));
    painter.drawEllipse(QPointF(w * 0.15, h * 0.3), w * 0.22, w * 0.22);
    // The headline and its sub-lines.
    painter.setBrush(QColor(255, 255, 255, 230));
    painter.drawRoundedRect(QRectF(w * 0.1, h * 0.42, w * 0.8, h * 0.045), h * 0.01, h * 0.01);
    painter.setBrush(QColor(255, 255, 255, 170));
    for (int i = 0; i < 3; ++i)
        painter.drawRoundedRect(QRectF(w * 0.1, h * (0.5 + 0.035 * i), w * (0.7 - 0.12 * i), h * 0.018),
                                h * 0.006, h * 0.006);
    // The band along the bottom that holds the QR code.
    painter.setBrush(QColor(255, 255, 255, 40));
    // The band starts 0.2 of the code size above the code and is 1.4 times its size tall. For the
    // 1080 poster it covers y 1440 to 1860.
    painter.drawRect(QRectF(0, poster.qrY - poster.qrSize * 0.2, w, poster.qrSize * 1.4));

    // The QR area: plain white with a margin of its own, nothing drawn where the code goes.
    const qreal margin = poster.qrSize * 0.06;
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(poster.qrX - margin, poster.qrY - margin, poster.qrSize + 2 * margin,
                                   poster.qrSize + 2 * margin),
                            margin, margin);
    // An arrow pointing at it from the side that has room.
    painter.setBrush(accent);
    // The arrow goes on the right only if the code ends before 60% of the width. For the 1080
    // poster, 400 < 648 holds. The other two layouts give 495 ≥ 450 and 600 ≥ 384, so their arrow
    // is on the left.
    const bool roomRight = poster.qrX + poster.qrSize < w * 0.6;
    const qreal ax = roomRight ? poster.qrX + poster.qrSize + w * 0.08 : poster.qrX - w * 0.08;
    const qreal ay = poster.qrY + poster.qrSize / 2.0;
    // The sign of s flips the triangle so that its tip at ax points toward the code. On the right
    // side, the tip is at 486.4 and the base at 540.4.
    const qreal s = w * 0.05 * (roomRight ? -1 : 1);
    QPainterPath arrow;
    arrow.moveTo(ax, ay);
    arrow.lineTo(ax - s, ay - qAbs(s));
    arrow.lineTo(ax - s, ay + qAbs(s));
    arrow.closeSubpath();
    painter.drawPath(arrow);
    painter.end();
    return image;
}
} // namespace

SandboxImages::SandboxImages(SandboxServer* server)
    : m_server(server)
{
    // i % 3 cycles through the three layouts, giving 8, 8 and 7 posters of each kind.
    for (int i = 0; i < kPosterCount; ++i) {
        SandboxPoster poster;
        poster.id = QString::number(kFirstId + i);
        switch (i % 3) {
        case 0: // the tall phone poster: the QR code at the lower left
            poster.size = QSize(1080, 1920);
            poster.qrX = 100;
            poster.qrY = 1500;
            poster.qrSize = 300;
            break;
        case 1: // centred near the bottom
            poster.size = QSize(750, 1334);
            poster.qrX = 255;
            poster.qrY = 980;
            poster.qrSize = 240;
            break;
        default: // lower right
            poster.size = QSize(640, 1136);
            poster.qrX = 420;
            poster.qrY = 900;
            poster.qrSize = 180;
            break;
        }
        // The income steps from 0.20 to 0.40 by 0.05 with i % 5; for example, i = 3 gives "0.35".
        poster.income = QStringLiteral("%1").arg(0.2 + 0.05 * (i % 5), 0, 'f', 2);
        // Only i = 3, 10 and 17 hide the price.
        poster.showPrice = i % 7 == 3 ? 2 : 1;
        poster.isHighPrice = i % 4 == 2 ? 2 : 0;
        // Spreads scan counts below 500: i = 14 gives 518 % 500 = 18.
        poster.scanCount = (i * 37) % 500;
        if (i % 2 == 0)
            poster.wxAppId = QStringLiteral("wxposter%1").arg(poster.id);
        m_posters.append(poster);
    }
    // Links too long for a 120 pt code: the app draws the code at the smallest size that holds
    // it, which the 300 px square of the first poster carries and the 180 px one of the second
    // cannot (the app then refuses to share or save it).
    for (int i : {3, 5}) {
        // The {{BASE}} placeholder stays in the stored link until posterJson replaces it.
        m_posters[i].codeUrl = QStringLiteral("{{BASE}}/h5/poster.html?id=%1&campaign=").arg(m_posters[i].id)
                               + QString(1400, QLatin1Char('x'));
    }
    // A large image that is no image.
    m_posters[kPosterCount - 1].brokenImage = true;
}

void SandboxImages::install(QHash<QString, Handler>& routes)
{
    routes.insert(QStringLiteral("api/imageMoney/getImageMoneyList"),
                  [this](const SandboxRequest& request) { return list(request); });
    routes.insert(QStringLiteral("api/imageMoney/getImageMoneyDetail"),
                  [this](const SandboxRequest& request) { return detail(request); });
    routes.insert(QStringLiteral("h5/poster.html"),
                  [this](const SandboxRequest& request) { return landing(request); });
    // Each poster gets a large and a small image route. The id is captured by value, and `this` is
    // captured, so the routes table must not outlive this object.
    for (const SandboxPoster& poster : m_posters) {
        const QString id = poster.id;
        routes.insert(QStringLiteral("img/tz_large_%1.png").arg(id),
                      [this, id](const SandboxRequest&) { return image(id, true); });
        routes.insert(QStringLiteral("img/tz_small_%1.png").arg(id),
                      [this, id](const SandboxRequest&) { return image(id, false); });
    }
}

// A linear search. The returned pointer points into m_posters.
const SandboxPoster* SandboxImages::find(const QString& id) const
{
    for (const SandboxPoster& poster : m_posters) {
        if (poster.id == id)
            return &poster;
    }
    return nullptr;
}

QJsonObject SandboxImages::posterJson(const SandboxPoster& poster) const
{
    const QString base = m_server->baseText();
    // A null codeUrl falls back to the poster's own landing page. The placeholder is replaced in
    // both cases.
    QString codeUrl = poster.codeUrl.isNull() ? QStringLiteral("{{BASE}}/h5/poster.html?id=%1").arg(poster.id)
                                              : poster.codeUrl;
    codeUrl.replace(QStringLiteral("{{BASE}}"), base);
    QJsonObject record{
        {QStringLiteral("id"), poster.id},
        {QStringLiteral("imageSmall"), QStringLiteral("%1/img/tz_small_%2.png").arg(base, poster.id)},
        {QStringLiteral("imageBig"), QStringLiteral("%1/img/tz_large_%2.png").arg(base, poster.id)},
        {QStringLiteral("income"), poster.income},
        {QStringLiteral("isHighPrice"), poster.isHighPrice},
        {QStringLiteral("showPrice"), poster.showPrice},
        {QStringLiteral("scanCount"), QString::number(poster.scanCount)},
        {QStringLiteral("startX"), QString::number(poster.qrX)},
        {QStringLiteral("startY"), QString::number(poster.qrY)},
        {QStringLiteral("size"), QString::number(poster.qrSize)},
        {QStringLiteral("codeUrl"), codeUrl},
        {QStringLiteral("imageWidth"), QString::number(poster.size.width())},
        {QStringLiteral("imageHeight"), QString::number(poster.size.height())},
    };
    // A poster with an empty app id gets no "weixin" object at all.
    if (!poster.wxAppId.isEmpty())
        record.insert(QStringLiteral("weixin"), QJsonObject{{QStringLiteral("appId"), poster.wxAppId}});
    return record;
}

SandboxReply SandboxImages::list(const SandboxRequest& request)
{
    bool ok = false;
    // A missing or non-numeric page, or one below 1, becomes page 1.
    int page = request.value(QStringLiteral("page")).toInt(&ok);
    if (!ok || page < 1)
        page = 1;
    // The page count rounds up: 23 posters give 3 pages, and page 3 holds posters 20 to 22. A page
    // past the last yields an empty list but still echoes the requested page number.
    const int lastPage = (int(m_posters.size()) + pageSize - 1) / pageSize;
    QJsonArray items;
    const qsizetype first = qsizetype(page - 1) * pageSize;
    for (qsizetype i = first; i < m_posters.size() && i < first + pageSize; ++i)
        items.append(posterJson(m_posters.at(i)));
    return SandboxReply::ok(QJsonObject{{QStringLiteral("list"), items},
                                        {QStringLiteral("page"), page},
                                        {QStringLiteral("count"), int(m_posters.size())},
                                        {QStringLiteral("lastPage"), lastPage},
                                        {QStringLiteral("type"), 0}});
}

SandboxReply SandboxImages::detail(const SandboxRequest& request)
{
    // A missing id gives a null string, which matches no poster.
    const SandboxPoster* poster = find(request.value(QStringLiteral("imageMoneyId")));
    if (!poster)
        return SandboxReply::fail(kReplyFailed, QStringLiteral("图片不存在"));
    return SandboxReply::ok(posterJson(*poster));
}

QByteArray SandboxImages::largeImage(const QString& id)
{
    const SandboxPoster* poster = find(id);
    if (!poster)
        return {};
    // Drawn and encoded only the first time; later calls return the cached bytes.
    if (!m_large.contains(id))
        m_large.insert(id, SandboxCaptcha::encodePng(drawPoster(*poster)));
    return m_large.value(id);
}

SandboxReply SandboxImages::image(const QString& id, bool large)
{
    const SandboxPoster* poster = find(id);
    if (!poster)
        return SandboxReply::fail(404, QStringLiteral("图片不存在"));
    // Only the large image is broken. The answer starts with the PNG signature but carries no
    // image data, while the thumbnail is still drawn normally.
    if (large && poster->brokenImage)
        return SandboxReply::png(QByteArray("\x89PNG\r\n\x1a\n this poster is damaged"));
    if (large)
        return SandboxReply::png(largeImage(id));
    // The thumbnail is drawn at width 300 and then cut to 200 rows starting a sixth of the way
    // down. For the 1080x1920 poster, the scaled image is 300x533 and the cut starts at y 88.
    if (!m_small.contains(id)) {
        // The thumbnail: the poster's upper part at 3:2.
        const QImage full = drawPoster(*poster, qreal(kSmallSize.width()) / poster->size.width());
        m_small.insert(id, SandboxCaptcha::encodePng(full.copy(QRect(QPoint(0, full.height() / 6), kSmallSize))));
    }
    return SandboxReply::png(m_small.value(id));
}

SandboxReply SandboxImages::landing(const SandboxRequest& request)
{
    const QString id = request.value(QStringLiteral("id"));
    // An unknown or missing id counts nothing, but the page is still served.
    for (SandboxPoster& poster : m_posters) {
        if (poster.id == id)
            ++poster.scanCount;
    }
    return SandboxPages::page(QStringLiteral("h5/poster.html"), m_server->baseText());
}
