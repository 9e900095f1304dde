// The app draws with the fonts it names, on a machine whose own fonts would draw elsewhere: the
// program runs with a fontconfig file (tests/data/fonts/elsewhere.conf) that turns "Helvetica",
// "DIN Alternate", "Futura-Medium" and the sans-serif default into DejaVu Serif and puts
// WenQuanYi Micro Hei Mono first for Chinese, the way a desktop's extra fonts do.
#include "ui/AppFonts.h"

#include <QFont>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRawFont>
#include <QTextLayout>
#include <QtTest>

#include <memory>

namespace {
// The families of the runs of glyphs `font` draws `text` with, sorted, each once.
QStringList drawnFamilies(const QFont& font, const QString& text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    for (const QGlyphRun& run : layout.glyphRuns())
        families << run.rawFont().familyName().toLower();
    families.sort();
    families.removeDuplicates();
    return families;
}
} // namespace

class TestAppFonts : public QObject
{
    Q_OBJECT

private slots:
    // Letters in the first family, Chinese in the second, whatever name the screen gives.
    void screenNamesDrawWithTheAppFamilies_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString& name : AppFonts::screenNames())
            QTest::newRow(qPrintable(name)) << name;
        QTest::newRow("no name (the application font)") << QString();
    }
    void screenNamesDrawWithTheAppFamilies()
    {
        QFETCH(QString, name);
        const QFont font = name.isEmpty() ? QFont() : QFont(name);
        const QStringList families = AppFonts::families();
        QCOMPARE(drawnFamilies(font, QStringLiteral("Income 12.50")), QStringList{families.at(0).toLower()});
        QCOMPARE(drawnFamilies(font, QStringLiteral("今日收入")), QStringList{families.at(1).toLower()});
        QStringList both{families.at(0).toLower(), families.at(1).toLower()};
        both.sort();
        QCOMPARE(drawnFamilies(font, QStringLiteral("分享 Share")), both);
    }

    // What a screen shows: a text in "Helvetica", one in "DIN Alternate" and one with no family draw
    // the same pixels as the same text in the app's first family named outright (Chinese is
    // checked by its glyph runs above: a text whose first family is the Chinese one is laid out
    // on that font's line height).
    void textsDrawTheSamePixels()
    {
        const QStringList families = AppFonts::families();
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(QStringLiteral(R"(
import QtQuick
Window {
    width: 320; height: 200; visible: true; color: "white"
    Column {
        Text { objectName: "helvetica"; font.family: "Helvetica"; font.pixelSize: 17; text: "Income 12.50" }
        Text { objectName: "latin"; font.family: "%1"; font.pixelSize: 17; text: "Income 12.50" }
        Text { objectName: "plain"; font.pixelSize: 15; text: "Sign in 1.20" }
        Text { objectName: "plainLatin"; font.family: "%1"; font.pixelSize: 15; text: "Sign in 1.20" }
        Text { objectName: "din"; font.family: "DIN Alternate"; font.pixelSize: 14; text: "3.40" }
        Text { objectName: "dinLatin"; font.family: "%1"; font.pixelSize: 14; text: "3.40" }
    }
})")
                              .arg(families.at(0))
                              .toUtf8(),
                          QUrl());
        std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
        QVERIFY2(window, qPrintable(component.errorString()));
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const QImage shown = window->grabWindow();
        const qreal ratio = shown.devicePixelRatio();
        auto pixels = [&](const char* name) {
            auto* item = window->findChild<QQuickItem*>(QString::fromLatin1(name));
            const QRectF box = item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
            return shown.copy(QRectF(box.topLeft() * ratio, box.size() * ratio).toAlignedRect());
        };
        for (const auto& [named, outright] : {std::pair{"helvetica", "latin"}, std::pair{"plain", "plainLatin"},
                                               std::pair{"din", "dinLatin"}}) {
            const QImage a = pixels(named);
            const QImage b = pixels(outright);
            QVERIFY2(!a.isNull() && a.size() == b.size(), named);
            QVERIFY2(a == b, named);
        }
    }
};

int main(int argc, char* argv[])
{
    // Read at the first use of fontconfig, so before the application exists.
    qputenv("FONTCONFIG_FILE", QByteArrayLiteral(TESTS_DATA_DIR "/fonts/elsewhere.conf"));
    QGuiApplication app(argc, argv);
    TestAppFonts test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_appfonts.moc"
