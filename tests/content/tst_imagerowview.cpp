// The image-earning row drawn in a window: its cover loads through the list images' network,
// the row keeps the picture it shows, and its share panel saves that very picture.
#include "PlatformFakes.h"
#include "QmlWindowFixture.h"
#include "ServiceDouble.h"
#include "ShareSdkFake.h"
#include "TestSupport.h"

#include "content/DetachedContentItems.h"
#include "share/PictureShareMenuView.h"
#include "share/ShareSheet.h"
#include "platform/PhotoAlbum.h"
#include "ui/AppScreen.h"
#include "ui/DetachedViewHost.h"
#include "ui/Overlays.h"

#include <QBuffer>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// Links the app's QML module into the test binary so that AppWindow.qml and ImageListRow.qml can
// resolve its types when the window loads them.
Q_IMPORT_QML_PLUGIN(YarrowletPlugin)

namespace {
// The colour that fills the served cover. The window grab and the saved picture are both checked
// against it, so a match shows that the loaded picture is the one drawn and saved.
const QColor kCoverColour(200, 30, 30);

// Each channel may differ by less than 8, which allows for blending in the grabbed pixels. For the
// cover colour, (205, 28, 33) matches but (208, 30, 30) does not, since 208 − 200 = 8.
bool near(QRgb pixel, const QColor& colour)
{
    return qAbs(qRed(pixel) - colour.red()) < 8 && qAbs(qGreen(pixel) - colour.green()) < 8
           && qAbs(qBlue(pixel) - colour.blue()) < 8;
}

// The visible item showing this text, or null.
QQuickItem* textItem(QQuickItem* item, const QString& text)
{
    // Only visible items are searched, so a label that exists but isn't shown cannot satisfy the
    // checks below.
    return QmlWindowFixture::findItem(
        item, [&text](QQuickItem* candidate) { return candidate->property("text").toString() == text; },
        QmlWindowFixture::Search::VisibleItems);
}
} // namespace

// Each test gets a freshly opened AppWindow and a freshly started service double from init, and
// cleanup closes both.
class ImageRowViewTest : public QObject
{
    Q_OBJECT
    QmlWindowFixture qml;
    std::unique_ptr<ServiceDouble> service;

    QQuickWindow* window() const { return qml.window(); }

private slots:
    // Starts collecting QML warnings before any window opens, so cleanup can fail a test that
    // raised one.
    void initTestCase() { QmlWindowFixture::collectQmlProblems(); }
    void init()
    {
        qml.open(std::make_shared<TestEnvironment>(), QUrl(QStringLiteral("qrc:/Yarrowlet/ui/AppWindow.qml")));
        QVERIFY(window());
        // The screen is 375 × 667. The share panel's resting place checked later (667 − 146)
        // depends on this height.
        AppScreen::setSize(QSizeF(375, 667));
        service = std::make_unique<ServiceDouble>();
        // The service must be running before a test resolves addresses against its url.
        QVERIFY(service->start());
    }
    void cleanup()
    {
        qml.close();
        service.reset();
        // This check runs after the window is closed, so warnings raised while tearing the window
        // down also fail the test.
        QVERIFY_NO_QML_PROBLEMS();
    }

    void coverShownAndSavedByTheSharePanel()
    {
        // The cover path answers with a 120 × 80 PNG in the cover colour. The size compared below
        // comes from this.
        service->setAnswer(QStringLiteral("img/cover.png"),
                           ScriptedAnswer::raw(pngData(120, 80, kCoverColour), "image/png"));
        auto album = std::make_shared<RecordingPhotoAlbum>();
        PhotoAlbum::setShared(album);
        FakeShareSdks sdks = FakeShareSdks::install();

        TZImage image;
        // The relative path is resolved against the double's base url, so the row's network load
        // reaches the scripted answer.
        image.tz_image_small = service->url().resolved(QUrl(QStringLiteral("img/cover.png"))).toString();
        // The price 0.50 is expected on screen as "￥0.50".
        image.tz_price = QStringLiteral("0.50");
        image.tz_scan_count = QStringLiteral("36");
        const double w = 375;
        auto* row = new ImageListCellItem(image, w);
        // The row sits at y = 64, spans the full width, and is as tall as ImageListCell reports
        // for that width.
        const QRectF frame(0, 64, w, ImageListCell::height(w));
        QPointer<DetachedViewHost> host = new DetachedViewHost(
            QUrl(QStringLiteral("qrc:/Yarrowlet/content/ImageListRow.qml")), row, frame);
        host->show();

        // The row takes the picture its cover shows once it has loaded.
        QTRY_VERIFY(!row->cell().coverImage().isNull());
        // The kept picture has the served 120 × 80 size.
        QCOMPARE(row->cell().coverImage().size(), QSize(120, 80));
        QmlWindowFixture::settle();
        QVERIFY(textItem(window()->contentItem(), QStringLiteral("￥0.50")));
        // The cover's window rectangle is the cover frame inside the card, shifted by the card's
        // offset in the row and by the row's top-left corner (0, 64).
        const QRectF cover = ImageListCell::coverFrame(w).translated(frame.topLeft() + ImageListCell::cardFrame(w).topLeft());
        // grabWindow returns device pixels, so scene points are scaled by this ratio before a
        // pixel is read.
        const qreal ratio = window()->devicePixelRatio();
        // Drawn in its own colours once the page has faded in.
        QTRY_VERIFY(near(window()->grabWindow().pixel((cover.center() * ratio).toPoint()), kCoverColour));

        // Runs the row's share action. settle lets the panel's items be created before the text
        // search.
        row->cell().shareAction(nullptr);
        QmlWindowFixture::settle();
        // The two leading spaces belong to the label, and the comparison is exact.
        QQuickItem* save = textItem(window()->contentItem(), QStringLiteral("  保存本地并分享"));
        QVERIFY(save);
        // Once the panel has slid in, a click on its button, drawn in its orange.
        auto* panel = save->parentItem();
        // Walks up to the ancestor named "surface", whose scene position shows how far the panel
        // has slid.
        while (panel && panel->objectName() != QStringLiteral("surface"))
            panel = panel->parentItem();
        QVERIFY(panel);
        // The panel rests with its top 146 above the bottom of the 667-high screen, so at y = 521.
        QTRY_COMPARE(panel->mapToScene(QPointF(0, 0)).y(), 667.0 - 146);
        // Point (55, 521 + 47 = 568) lies on the button and must show orange (255, 102, 0).
        QTRY_VERIFY(near(window()->grabWindow().pixel((QPointF(55, 667 - 146 + 47) * ratio).toPoint()),
                         QColor(255, 102, 0)));
        // Clicks the button's centre. Scene coordinates serve as window coordinates for QTest.
        const QPoint at = save->mapToScene(QPointF(save->width() / 2, save->height() / 2)).toPoint();
        QTest::mouseClick(window(), Qt::LeftButton, {}, at);
        // Exactly one picture reaches the album. Its pixel at (10, 10) then proves it is the
        // loaded cover.
        QTRY_COMPARE(album->saved.size(), 1);
        QCOMPARE(album->saved.first().pixelColor(10, 10), kCoverColour);
        // After the save, a PictureShareMenuView is the topmost popup, and its confirmation text
        // is checked next.
        QTRY_VERIFY(qobject_cast<PictureShareMenuView*>(Overlays::shared()->popups().last()));
        QmlWindowFixture::settle();
        QVERIFY(textItem(window()->contentItem(), QStringLiteral("  图片已保存到本地")));
        // Dismisses the host so the row does not outlive this test.
        host->dismiss();
    }
};

// Supplies main for this window-based test.
QML_WINDOW_TEST_MAIN(ImageRowViewTest)
#include "tst_imagerowview.moc"
