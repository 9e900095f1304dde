#include "TestSupport.h"

#include "Recorded.h"

#include "SandboxServer.h"
#include "ServiceDouble.h"

#include "core/ApiSessionClient.h"
#include "core/ConfigManger.h"
#include "core/Interface.h"
#include "core/UserManger.h"
#include "platform/PushService.h"
#include "ui/Overlays.h"
#include "ui/UiHooks.h"
#include "ui/WindowPresenter.h"
#include "core/AppPaths.h"
#include "core/NotificationCenter.h"
#include "platform/BundleInfo.h"
#include "platform/Clock.h"
#include "platform/UserDefaults.h"
#include "core/Utilities.h"
#include "model/Menu.h"
#include "platform/DeviceInfo.h"
#include "platform/ImagePicker.h"
#include "platform/Keychain.h"
#include "platform/UrlOpener.h"
#include "platform/AddressBook.h"
#include "platform/Pasteboard.h"
#include "platform/PhotoAlbum.h"
#include "platform/ShareSdk.h"
#include "platform/SystemShareSheet.h"
#include "platform/WebCache.h"
#include "signin/LoginViewController.h"
#include "app/AppScreens.h"
#include "signin/UIconTextField.h"

#include <QCoreApplication>
#include <QFile>
#include <QBuffer>
#include <QImage>
#include <QTest>
#include <QJsonDocument>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

namespace {
TestEnvironment* liveEnvironment = nullptr;

// The shared app state every test starts and ends with: the screens and pop-ups first, while
// the state they use is still there, then the settings, the clock, the notifications, the
// service client, the platform seams the tests install fakes in, the configuration and the member.
void resetAppState()
{
    WindowPresenter::resetForTests();
    Overlays::resetForTests();
    NotificationCenter::defaultCenter()->reset();
    UserDefaults::reset();
    Clock::setShared(nullptr);
    Utilities::resetDeviceIdForTests();
    ApiSessionClient::resetForTests();
    UrlOpener::setShared(nullptr);
    ImagePicker::setShared(nullptr);
    PhotoAlbum::setShared(nullptr);
    Pasteboard::install(nullptr);
    SystemShareSheet::install(nullptr);
    AddressBook::setShared(nullptr);
    WebCache::setShared(nullptr);
    ShareSdks::reset();
    ConfigManger::resetForTests();
    UserManger::resetForTests();
    PushService::setShared(nullptr);
}
} // namespace

TestEnvironment::TestEnvironment()
{
    // The app state below is shared: dropping an older environment after this one was made would
    // reset it under this one's feet (the private root among it, so the test would run in the
    // machine's own app folder, shared with every other process).
    if (liveEnvironment)
        qFatal("A test environment was made while another one lives: drop the older one first.");
    liveEnvironment = this;
    installUiHooks();
    installScreenOpeners();
    AppPaths::setRoot(m_dir.path());
    BundleInfo::setCurrent(BundleInfo::builtIn());
    // The device identifier lives in the private fallback file of this root, never in the
    // machine's keychain; the service client starts from its built-in settings.
    Keychain::setSecretServiceEnabled(false);
    DeviceInfo::setMachineIdentifierForTests(QString());
    DeviceInfo::setReachableForTests(-1);
    resetAppState();
    Recorded::start();
}

TestEnvironment::~TestEnvironment()
{
    resetAppState();
    AppPaths::setRoot(QString());
    liveEnvironment = nullptr;
}

void AppStateTest::init()
{
    env = std::make_unique<TestEnvironment>();
}

void AppStateTest::cleanup()
{
    env.reset();
}

ServiceDoubleTest::~ServiceDoubleTest() = default;

void ServiceDoubleTest::init()
{
    AppStateTest::init();
    service = ServiceDouble::startedForApp();
    QVERIFY(service);
}

void ServiceDoubleTest::cleanup()
{
    Interface::settleReadsForTests();
    service.reset();
    AppStateTest::cleanup();
}

std::unique_ptr<SandboxServer> startSandboxForApp()
{
    auto sandbox = std::make_unique<SandboxServer>();
    if (!sandbox->listen(0)) {
        qWarning("the sandbox service did not listen");
        return nullptr;
    }
    if (!ApiSessionClient::sharedClient()->setBaseUrl(sandbox->baseUrl())) {
        qWarning().noquote() << "the service client refused the sandbox's address" << sandbox->baseUrl();
        return nullptr;
    }
    return sandbox;
}

bool storeMember(const QJsonObject& member)
{
    return Interface::writeFile(QJsonObject{{"data", QJsonObject{{"member", member}}}}, QStringLiteral("usr.txt"));
}

bool storeMember(const QString& token)
{
    return storeMember(QJsonObject{{"memberId", "m1"}, {"token", token}});
}

void installConfig(const QJsonObject& data)
{
    ConfigManger::manger()->setConfig(makeRecord<AppConfig>(data));
}

void flushQueuedDeliveries()
{
    for (int round = 0; round < 5; ++round) {
        Interface::settleReadsForTests(); // answers being read are handed on first
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

FileSizeLimit::FileSizeLimit(quint64 bytes)
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    m_saved = limit.rlim_cur;
    // A write past the limit then fails with EFBIG instead of ending the process.
    m_handler = std::signal(SIGXFSZ, SIG_IGN);
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = m_saved;
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, m_handler);
}

QJsonObject parseObject(const QString& json)
{
    return QJsonDocument::fromJson(json.toUtf8()).object();
}

QByteArray testData(const QString& name)
{
    QFile file(QStringLiteral(YARROWLET_TEST_DATA "/") + name);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "missing test data:" << file.fileName();
        return {};
    }
    return file.readAll();
}

QJsonObject testDataObject(const QString& name)
{
    return QJsonDocument::fromJson(testData(name)).object();
}

QByteArray pngData(int width, int height, const QColor& colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return pngOf(image);
}

QByteArray pngOf(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QList<int> typesOf(const QList<Menu>& menus)
{
    QList<int> types;
    for (const Menu& m : menus)
        types.append(m.type);
    return types;
}

namespace {
// The capture that takes the log now.
LogCapture* currentCapture = nullptr;
} // namespace

LogCapture::LogCapture()
    : m_capturing(true)
{
    currentCapture = this;
    m_previous = qInstallMessageHandler(take);
}

LogCapture::~LogCapture()
{
    stop();
}

void LogCapture::stop()
{
    if (!m_capturing)
        return;
    m_capturing = false;
    qInstallMessageHandler(m_previous);
    if (currentCapture == this)
        currentCapture = nullptr;
}

void LogCapture::take(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (currentCapture)
        currentCapture->m_messages.append(message);
}

bool signInDemoMember()
{
    auto* login = new LoginViewController;
    if (!WindowPresenter::shared()->present(login, false))
        return false;
    login->phone_field()->setText(QStringLiteral("13800000000"));
    login->password_field()->setText(QStringLiteral("123456"));
    login->login();
    return QTest::qWaitFor([] { return UserManger::manger()->isAutoLogin(); }, 5000)
           && QTest::qWaitFor([] { return WindowPresenter::shared()->presentedNavigation() == nullptr; }, 5000);
}
