#include "RenderedAs.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QScreen>
#include <QtTest>

namespace {
const char* platformOf(Renderer renderer)
{
    return renderer == Renderer::OpenGL ? "xcb" : "offscreen";
}

// Starts a private X server on a display number it picks itself, which also ends once its last
// client has gone (should this test be killed first); the display (":N"), or an empty text with
// the test failed.
QString startXServer(QProcess& server)
{
    server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-terminate"), QStringLiteral("-nolisten"),
                                          QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                                          QStringLiteral("1024x768x24")});
    [&] { QVERIFY2(server.waitForStarted(), "Xvfb did not start (scripts/setup installs it)"); }();
    for (int wait = 0; wait < 30 && server.state() == QProcess::Running && !server.canReadLine(); ++wait)
        server.waitForReadyRead(1000);
    const QString display = QString::fromLatin1(server.readLine()).trimmed();
    [&] { QVERIFY2(!display.isEmpty(), "Xvfb named no display"); }();
    return display.isEmpty() ? QString() : u':' + display;
}
} // namespace

bool rendersAs(Renderer renderer, qreal ratio)
{
    return QGuiApplication::platformName() == QLatin1String(platformOf(renderer))
           && qFuzzyCompare(QGuiApplication::primaryScreen()->devicePixelRatio(), ratio);
}

void runRowRenderedAs(Renderer renderer, qreal ratio)
{
    // A child that does not draw as it was asked to fails rather than start another.
    QVERIFY2(qEnvironmentVariableIsEmpty("YARROWLET_RENDERED_ROW"), "the platform or the scale factor was not taken");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("YARROWLET_RENDERED_ROW"), QStringLiteral("1"));
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(ratio));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(platformOf(renderer)));
    QProcess server;
    if (renderer == Renderer::OpenGL) {
        const QString display = startXServer(server);
        if (display.isEmpty())
            return;
        environment.insert(QStringLiteral("DISPLAY"), display);
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        // Under AddressSanitizer, malloc's slow unwinder would deadlock: llvmpipe's compiler
        // allocates while libgcc looks up a shader's frames under a lock the unwinder takes too.
        const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
        if (!asan.isEmpty())
            environment.insert(QStringLiteral("ASAN_OPTIONS"), asan + QStringLiteral(":fast_unwind_on_malloc=1"));
    }
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(QTest::currentTestFunction()) + u':' + QString::fromLocal8Bit(QTest::currentDataTag())});
    const bool finished = child.waitForFinished(240000);
    server.terminate();
    server.waitForFinished();
    const QByteArray output = child.readAll();
    QVERIFY2(finished, output.constData());
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
    // initTestCase, the row and cleanupTestCase.
    QVERIFY2(output.contains("Totals: 3 passed, 0 failed, 0 skipped"), output.constData());
}

bool drawsWith(QQuickWindow* window, Renderer renderer)
{
    return window->rendererInterface()->graphicsApi()
           == (renderer == Renderer::OpenGL ? QSGRendererInterface::OpenGL : QSGRendererInterface::Software);
}

void addRendererRows()
{
    QTest::addColumn<Renderer>("renderer");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("software, ratio 1") << Renderer::Software << 1.0;
    QTest::newRow("software, ratio 2") << Renderer::Software << 2.0;
    QTest::newRow("OpenGL, ratio 1") << Renderer::OpenGL << 1.0;
    QTest::newRow("OpenGL, ratio 2") << Renderer::OpenGL << 2.0;
}
