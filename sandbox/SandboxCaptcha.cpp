/*
 * Draws the sandbox's images with QPainter and encodes them as PNG. digits makes a random digit
 * string, and png draws that string as seven-segment figures over random noise lines. picture
 * paints a gradient image whose colour and size come from its name. Both drawers finish by passing
 * their QImage to encodePng. The digit shapes come from two tables read together: kDigitSegments
 * says which segments a digit lights, and kSegments gives each segment's line in a unit box, which
 * is then scaled to the figure's size.
 */
#include "SandboxCaptcha.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QRandomGenerator>

namespace {
// Segments a..g of a seven-segment figure, in a 0..1 box (x right, y down).
const QLineF kSegments[7] = {
    QLineF(0.1, 0.0, 0.9, 0.0), // a top
    QLineF(1.0, 0.05, 1.0, 0.45), // b upper right
    QLineF(1.0, 0.55, 1.0, 0.95), // c lower right
    QLineF(0.1, 1.0, 0.9, 1.0), // d bottom
    QLineF(0.0, 0.55, 0.0, 0.95), // e lower left
    QLineF(0.0, 0.05, 0.0, 0.45), // f upper left
    QLineF(0.1, 0.5, 0.9, 0.5), // g middle
};
// Which segments each digit lights, bit 0 = a.
const int kDigitSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

} // namespace

namespace SandboxCaptcha {

// The PNG is written through a QBuffer into the returned byte array, so no file is involved.
QByteArray encodePng(const QImage& image)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

// Each character is u'0' plus a value below 10, so the text holds only '0' to '9'; a count of zero
// or less gives an empty string.
QString digits(int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text.append(QChar(u'0' + QRandomGenerator::system()->bounded(10)));
    return text;
}

QByteArray png(const QString& text)
{
    // The noise lines below use the same 138 x 55 bounds, so they fall inside the image.
    QImage image(138, 55, QImage::Format_RGB32);
    image.fill(QColor(244, 244, 244));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    auto* random = QRandomGenerator::global();
    for (int i = 0; i < 6; ++i) {
        painter.setPen(QPen(QColor(random->bounded(120, 220), random->bounded(120, 220),
                                   random->bounded(120, 220)),
                            1));
        painter.drawLine(random->bounded(138), random->bounded(55), random->bounded(138),
                         random->bounded(55));
    }
    const qreal width = 18;
    const qreal height = 32;
    // Each character gets an equal column, and qMax keeps an empty text from dividing by zero. For
    // example, 4 digits give 34.5 px columns, and each 18 px figure is centred by an offset of
    // (34.5 - 18) / 2 = 8.25.
    const qreal step = 138.0 / qMax<qsizetype>(text.size(), 1);
    for (int i = 0; i < text.size(); ++i) {
        // digitValue is -1 for a non-digit, which is skipped but keeps its column, so the table
        // index stays within 0..9.
        const int digit = text.at(i).digitValue();
        if (digit < 0)
            continue;
        painter.save();
        // The vertical offset (11..15) and the rotation (-5..5 degrees) jitter each figure; save
        // and restore keep one figure's transform from adding onto the next.
        painter.translate(step * i + (step - width) / 2, 11 + random->bounded(5));
        painter.rotate(random->bounded(11) - 5);
        painter.setPen(QPen(QColor(random->bounded(30, 120), random->bounded(30, 120),
                                   random->bounded(90, 200)),
                            3.5, Qt::SolidLine, Qt::RoundCap));
        for (int s = 0; s < 7; ++s) {
            // Bit s of the digit's mask selects segment s. For example, 7 is 0x07, which lights a,
            // b and c only.
            if (kDigitSegments[digit] & (1 << s)) {
                const QLineF& line = kSegments[s];
                // Scaling the unit box by 18 x 32 sets the figure's size; segments that run to 1.0
                // reach the edge of the figure's box.
                painter.drawLine(QLineF(line.x1() * width, line.y1() * height,
                                        line.x2() * width, line.y2() * height));
            }
        }
        painter.restore();
    }
    painter.end();
    return encodePng(image);
}

QByteArray picture(const QString& name)
{
    // The MD5 of the name sets the colour and, for covers, the sun and hill positions, so the same
    // name always gives the same picture. For example, a first byte of 200 gives red 200 / 2 + 100
    // = 200; red ranges over 100..227, and green and blue over 60..187.
    const QByteArray hash = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Md5);
    const QColor base(quint8(hash[0]) / 2 + 100, quint8(hash[1]) / 2 + 60, quint8(hash[2]) / 2 + 60);
    const bool poster = name.contains(QStringLiteral("poster"));
    const bool splashAd = name.startsWith(QStringLiteral("ad_splash"));
    const bool bannerAd = name.startsWith(QStringLiteral("ad_banner"));
    const bool banner = name.contains(QStringLiteral("banner"));
    const bool cover = name.startsWith(QStringLiteral("cover_"));
    // The checks run in order. A name containing "poster" is poster-sized even if it also names a
    // banner or cover, and an "ad_banner" name is 750 x 100 even though it also contains "banner".
    const QSize size = poster   ? QSize(564, 786)
                     : splashAd ? QSize(750, 1134)
                     : bannerAd ? QSize(750, 100)
                     : banner   ? QSize(640, 170)
                     : cover    ? QSize(200, 146)
                                : QSize(120, 120);
    // fillRect below covers every pixel, so the image's initial contents never show.
    QImage image(size, QImage::Format_ARGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, base.lighter(130));
    gradient.setColorAt(1, base.darker(120));
    painter.fillRect(image.rect(), gradient);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 90));
    // d is half the shorter side, and the circle's radius is d / 2; for example, 120 x 120 gives a
    // radius of 30.
    const int d = qMin(size.width(), size.height()) / 2;
    if (cover) {
        // A small landscape: a sun and two hills, placed by the name.
        const int sunX = 30 + quint8(hash[3]) % 140;
        // The coordinates fit the 200 x 146 cover size: the sun's centre x is 30..169, the peak's
        // x is 50..149, and both hills sit on y = 146, the bottom edge.
        painter.drawEllipse(QPoint(sunX, 40), 18, 18);
        painter.setBrush(base.darker(140));
        const int peak = 50 + quint8(hash[4]) % 100;
        painter.drawPolygon(QPolygon({QPoint(-20, 146), QPoint(peak, 60), QPoint(peak + 110, 146)}));
        painter.setBrush(base.darker(170));
        painter.drawPolygon(QPolygon({QPoint(peak - 10, 146), QPoint(peak + 80, 90), QPoint(230, 146)}));
    } else {
        // A poster's circle sits a quarter of the way down; other pictures have it centred.
        painter.drawEllipse(QPoint(size.width() / 2, poster ? size.height() / 4 : size.height() / 2),
                            d / 2, d / 2);
    }
    painter.end();
    return encodePng(image);
}

} // namespace SandboxCaptcha
