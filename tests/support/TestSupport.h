#pragma once

#include "Recorded.h"

#include <QColor>
#include <QJsonObject>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QtGlobal>

#include <memory>

// A clean app state for one test: a fresh private root (documents folder and settings file),
// fresh user defaults, the system clock and the built-in bundle information, and the shared
// configuration, member, service client, window presenter, overlays and the platform seams
// (URL opener, image picker, album, pasteboard, share sheet, address book, web cache, share SDKs,
// push service) reset on creation and again when dropped. Create one in init() and drop it in cleanup(); one lives at a time.
class TestEnvironment
{
public:
    TestEnvironment();
    ~TestEnvironment();

    QString root() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

// The test object of a test whose every test function starts from a clean app state: init()
// makes a TestEnvironment (`env`) and cleanup() drops it. A test with more set-up declares its
// own init() and cleanup() slots and calls these first and last.
class AppStateTest : public QObject
{
    Q_OBJECT
protected:
    std::unique_ptr<TestEnvironment> env;

protected slots:
    void init();
    void cleanup();
};

class ServiceDouble;
// An AppStateTest whose every test function also has the service double started, the app
// pointed at it (`service`); cleanup() lets the answers still being read finish first.
class ServiceDoubleTest : public AppStateTest
{
    Q_OBJECT
public:
    ~ServiceDoubleTest() override;

protected:
    std::unique_ptr<ServiceDouble> service;

protected slots:
    void init();
    void cleanup();
};

class SandboxServer;
// The sandbox service listening on a free loopback port, the app's service client pointed at it;
// null (with a test warning) when either failed.
std::unique_ptr<SandboxServer> startSandboxForApp();

// Keeps `member` as a sign-in answer leaves it (the member document), so the member and the
// requests' token read it; whether the member logs in by itself is left to the test.
bool storeMember(const QJsonObject& member);
// The same for member "m1" with `token`.
bool storeMember(const QString& token);

// Makes `data` the shared configuration, as the start answer's "data" would.
void installConfig(const QJsonObject& data);

// Runs every queued delivery (answers being read, posted events, zero-time timers,
// notifications, deferred deletes), a few rounds deep, so a test can state that nothing more happens without waiting
// a fixed time.
void flushQueuedDeliveries();

// While it lives, a write that takes a file of this process past `bytes` bytes fails part-way
// (EFBIG, as on a full disk), a privileged process's too.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(quint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    quint64 m_saved;
    void (*m_handler)(int);
};

// The object a JSON text holds; an empty object for anything else.
QJsonObject parseObject(const QString& json);

// A fixture of tests/data, as bytes (an empty array when missing, with a test warning).
QByteArray testData(const QString& name);
// The JSON object a fixture of tests/data holds.
QJsonObject testDataObject(const QString& name);
// A small one-colour PNG, as a service would serve a picture.
QByteArray pngData(int width, int height, const QColor& colour = Qt::darkCyan);
// The PNG file of `image`.
QByteArray pngOf(const QImage& image);

class Menu;
// The `type` of each channel, in order.
QList<int> typesOf(const QList<Menu>& menus);

// Signs the sandbox's demo member (13800000000 / 123456) in on the login screen, presented over
// the window, and waits until the screen has gone; false when that did not happen.
bool signInDemoMember();

// Takes every log message, in place of printing it, from its creation until stop() (or its end).
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void stop();
    const QStringList& messages() const { return m_messages; }

private:
    static void take(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QStringList m_messages;
    QtMessageHandler m_previous = nullptr;
    bool m_capturing = false;
};
