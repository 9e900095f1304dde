#include "image/ImageScreens.h"

#include "image/ImageInfoViewController.h"
#include "image/ImageListViewController.h"
#include "ui/ScreenRegistry.h"

#include <QPainter>

namespace {
// A poster record with its large image at hand (no download).
ImageInfoViewController* samplePosterPage()
{
    const TZImage record = makeRecord<TZImage>(QJsonObject{{QStringLiteral("id"), QStringLiteral("1")},
                                                           {QStringLiteral("startX"), QStringLiteral("255")},
                                                           {QStringLiteral("startY"), QStringLiteral("980")},
                                                           {QStringLiteral("size"), QStringLiteral("240")},
                                                           {QStringLiteral("codeUrl"),
                                                            QStringLiteral("https://example.com/p?id=1")}});
    QImage large(750, 1334, QImage::Format_RGB32);
    large.fill(QColor(200, 90, 110));
    QPainter painter(&large);
    painter.fillRect(QRect(245, 970, 260, 260), Qt::white);
    painter.end();
    auto* page = new ImageInfoViewController(record);
    page->setLargeImage(large);
    return page;
}
} // namespace

void registerImageScreens()
{
    ScreenRegistry::add(QStringLiteral("image/list"), [] { return new ImageListViewController; });
    ScreenRegistry::add(QStringLiteral("image/info"), [] { return samplePosterPage(); });
}
