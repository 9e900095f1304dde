// The app's 0.5 pt lines (Hairline.width), read back from rendered pixels at device pixel
// ratios 1 and 2: every separator of the registration form, and the settings list's row
// separators while the list stands at fractional scroll offsets, are drawn at every column
// they span, as thick as a hairline is.
#include "QmlWindowFixture.h"
#include "RenderedAs.h"
#include "TestSupport.h"
#include "ViewWindow.h"

#include "platform/DesktopImageChooser.h"
#include "signin/RegisterViewController.h"
#include "ui/Hairline.h"
#include "ui/Overlays.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <cmath>

Q_IMPORT_QML_PLUGIN(YarrowletPlugin)

namespace {
bool near(QRgb pixel, QColor colour, int tolerance)
{
    return qAbs(qRed(pixel) - colour.red()) <= tolerance && qAbs(qGreen(pixel) - colour.green()) <= tolerance
           && qAbs(qBlue(pixel) - colour.blue()) <= tolerance;
}

// The visible rectangles below `root` filled with `colour` and less than 2 pt thick: the
// view's lines of that colour.
QList<QQuickItem*> linesOf(QQuickItem* root, QColor colour)
{
    QList<QQuickItem*> lines;
    QmlWindowFixture::findItem(
        root,
        [&](QQuickItem* item) {
            if (item->inherits("QQuickRectangle") && item->property("color").value<QColor>().toRgb() == colour
                && std::min(item->width(), item->height()) < 2)
                lines << item;
            return false;
        },
        QmlWindowFixture::Search::VisibleItems);
    return lines;
}

// What is wrong with how `line` (a horizontal line) is drawn in `shot`: across every column of
// device pixels it spans, at least one pixel next to its place is of its colour, and at most
// `thickness` rows of them, one more where the renderer rounds the line's edges outwards.
// Empty when nothing is.
QString lineFaults(const QImage& shot, QQuickItem* line, int thickness)
{
    const qreal ratio = shot.devicePixelRatio();
    const QColor ink = line->property("color").value<QColor>();
    const QRectF scene = line->mapRectToScene(QRectF(0, 0, line->width(), line->height()));
    // The columns whose pixel centres lie inside the line, and a few rows around it.
    const int left = int(std::ceil(scene.left() * ratio - 0.5));
    const int right = int(std::ceil(scene.right() * ratio - 0.5));
    const int top = std::max(0, int(std::floor(scene.top() * ratio)) - 1);
    const int bottom = std::min(shot.height(), int(std::ceil(scene.bottom() * ratio)) + 1);
    QStringList faults;
    for (int x = left; x < right; ++x) {
        int rows = 0;
        for (int y = top; y < bottom; ++y)
            rows += near(shot.pixel(x, y), ink, 6);
        if ((rows < 1 || rows > thickness + 1) && faults.size() < 5)
            faults << QStringLiteral("column %1: %2 rows").arg(x).arg(rows);
    }
    if (faults.isEmpty())
        return {};
    return QStringLiteral("line at y %1 (%2 pt thick): ").arg(scene.top()).arg(scene.height()) + faults.join(u", ");
}

// A hairline's thickness in device pixels at the ratio `shot` was drawn at.
int hairlinePixels(const QImage& shot)
{
    return int(std::lround(Hairline::widthAt(shot.devicePixelRatio()) * shot.devicePixelRatio()));
}
} // namespace

class TestHairlines : public AppStateTest
{
    Q_OBJECT
    std::unique_ptr<QObject> screen;
    std::unique_ptr<ViewWindow> shown;

    // Shows `file` with `controller` (kept until the test's end) in a window `size` large; the
    // view's root item, or null.
    QQuickItem* show(QObject* controller, const QUrl& file, QSize size)
    {
        screen.reset(controller);
        return shown->show(file, {{QStringLiteral("controller"), QVariant::fromValue(controller)}}, size);
    }

private slots:
    void initTestCase() { QmlWindowFixture::collectQmlProblems(); }
    void init()
    {
        AppStateTest::init();
        shown = std::make_unique<ViewWindow>();
    }
    void cleanup()
    {
        shown.reset();
        screen.reset();
        Overlays::resetForTests();
        AppStateTest::cleanup();
        QVERIFY_NO_QML_PROBLEMS();
    }

    void widthIsWholeDevicePixels_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<qreal>("width");
        QTest::newRow("1") << 1.0 << 1.0;
        QTest::newRow("2") << 2.0 << 0.5;
        QTest::newRow("1.5: one pixel") << 1.5 << 1 / 1.5;
        QTest::newRow("1.25: one pixel") << 1.25 << 0.8;
        QTest::newRow("3: two pixels") << 3.0 << 2 / 3.0;
        QTest::newRow("4: two pixels") << 4.0 << 0.5;
        QTest::newRow("zero counts as 1") << 0.0 << 1.0;
        QTest::newRow("not a number counts as 1") << qQNaN() << 1.0;
    }
    void widthIsWholeDevicePixels()
    {
        QFETCH(qreal, ratio);
        QFETCH(qreal, width);
        QCOMPARE(Hairline::widthAt(ratio), width);
    }

    void registerFormSeparators_data() { addRendererRows(); }
    // The form's three separators (under the phone number, the SMS code and the password) each
    // show across the whole panel, one hairline thick, the one at a half-point position too.
    void registerFormSeparators()
    {
        QFETCH(Renderer, renderer);
        QFETCH(qreal, ratio);
        RENDER_ROW_AS(renderer, ratio);
        auto* form = new RegisterViewController;
        form->loadViewIfNeeded();
        QQuickItem* root = show(form, form->viewUrl(), QSize(375, 603));
        QVERIFY(root);
        QCOMPARE(shown->window->devicePixelRatio(), ratio);
        QVERIFY(drawsWith(shown->window.get(), renderer));
        const QImage shot = shown->grab();
        QCOMPARE(shot.size(), QSize(375, 603) * ratio);
        const QList<QQuickItem*> separators = linesOf(root, QColor(218, 218, 218));
        QCOMPARE(separators.size(), 3);
        for (QQuickItem* separator : separators) {
            QCOMPARE(separator->width(), root->width() - 30);
            const QString faults = lineFaults(shot, separator, hairlinePixels(shot));
            QVERIFY2(faults.isEmpty(), qPrintable(faults));
        }
    }

    void listSeparatorsWhileScrolled_data() { addRendererRows(); }
    // The separators of a list's rows (the photo library's, one above each entry) show across
    // their rows, one hairline thick, wherever the list stands, fractional scroll offsets
    // included.
    void listSeparatorsWhileScrolled()
    {
        QFETCH(Renderer, renderer);
        QFETCH(qreal, ratio);
        RENDER_ROW_AS(renderer, ratio);
        const QString folder = env->root() + QStringLiteral("/pictures");
        QVERIFY(QDir().mkpath(folder));
        for (int i = 0; i < 30; ++i)
            QVERIFY(QFile(folder + QStringLiteral("/photo%1.png").arg(i, 2, 10, QChar(u'0'))).open(QIODevice::WriteOnly));
        auto* chooser = new DesktopImageChooser([](const QImage&) {});
        chooser->openPath(folder);
        QCOMPARE(chooser->entries().size(), 30);
        QQuickItem* root = show(chooser, QUrl(chooser->viewUrl()), QSize(375, 667));
        QVERIFY(root);
        QCOMPARE(shown->window->devicePixelRatio(), ratio);
        QVERIFY(drawsWith(shown->window.get(), renderer));
        QQuickItem* list = QmlWindowFixture::findItem(root, [](QQuickItem* item) { return item->inherits("QQuickListView"); });
        QVERIFY(list);
        const QRectF viewport = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
        for (const qreal offset : {0.0, 0.25, 0.5, 0.75, 1.3, 7.6, 20.45, 33.9, 101.15}) {
            list->setProperty("contentY", offset);
            QmlWindowFixture::settle();
            const QImage shot = shown->grab();
            int seen = 0;
            for (QQuickItem* separator : linesOf(list, QColor(0xdc, 0xdc, 0xdc))) {
                const QRectF scene = separator->mapRectToScene(QRectF(0, 0, separator->width(), separator->height()));
                if (scene.top() < viewport.top() + 1 || scene.bottom() > viewport.bottom() - 1)
                    continue;
                ++seen;
                const QString faults = lineFaults(shot, separator, hairlinePixels(shot));
                QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("offset %1, ").arg(offset) + faults));
            }
            QVERIFY2(seen >= 8, qPrintable(QString::number(seen)));
        }
    }
};

QML_WINDOW_TEST_MAIN(TestHairlines)
#include "tst_hairlines.moc"
