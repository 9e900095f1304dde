// The process's launch, shared by the app's entry (main.cpp) and the programs of tools/.
#include "app/AppMain.h"

#include "app/AppDelegate.h"
#include "app/AppScreens.h"
#include "app/DeepLinkChannel.h"
#include "app/MainViewController.h"
#include "app/WebEnginePart.h"
#include "core/ApiSessionClient.h"
#include "core/LogOutput.h"
#include "core/Utilities.h"
#include "platform/AdsDesktop.h"
#include "platform/AppLifecycle.h"
#include "platform/PushService.h"
#include "ui/AppFonts.h"
#include "ui/AppScreen.h"
#include "ui/ImageNetwork.h"
#include "ui/Overlays.h"
#include "ui/UiHooks.h"
#include "ui/WindowPresenter.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <cstdio>
#include <unistd.h>

namespace {
// This only reports the message; each caller chooses its own exit code.
void fail(const QString& message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

// Opens a link once the tab shell is there to select its tab (at once when it already is).
void openWhenShellIsReady(const QString& link)
{
    // The context object carries the connection. It stays alive through root changes that do not
    // yet show the shell, such as the boot screen, and it is deleted after the first change that
    // does.
    if (AppDelegate::shared()->rootViewController()) {
        AppDelegate::shared()->openURL(link);
        return;
    }
    auto* context = new QObject(WindowPresenter::shared());
    QObject::connect(WindowPresenter::shared(), &WindowPresenter::rootChanged, context, [context, link] {
        if (!AppDelegate::shared()->rootViewController())
            return;
        AppDelegate::shared()->openURL(link);
        // deleteLater rather than delete, because the lambda runs inside a signal delivered to
        // this very object.
        context->deleteLater();
    });
}
} // namespace

// Returns 2 for a refused option, 0 when the link was handed to an already running app, 1 when no
// window could be made, and otherwise the event loop's result. The additions let a caller add
// options, skip the single-app check, and run code after the window exists and after launch.
int runApp(int argc, char* argv[], const LaunchAdditions& additions)
{
    // The web engine's own sandbox cannot run as root (containers, CI).
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The web engine starts with the first web page (app/WebEnginePart.h); its views share the
    // window's graphics context.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The app speaks Chinese whatever the machine's locale: the web engine's own pages (a page
    // that cannot be reached) and its Accept-Language follow the default locale.
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    // The shared-context attribute and the default locale are set above because they must be in
    // place before the application object exists.
    QGuiApplication app(argc, argv);
    AppFonts::install();
    LogOutput::install();
    QGuiApplication::setApplicationName(QStringLiteral("Yarrowlet"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral(APP_DISPLAY_NAME));
    QGuiApplication::setApplicationVersion(QStringLiteral(APP_SHORT_VERSION));
    installUiHooks();

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("雅洛 — the member app, on the desktop."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption apiBase(QStringLiteral("api-base"),
                                     QStringLiteral("The service's base URL (https, or http on this machine)."),
                                     QStringLiteral("URL"));
    const QCommandLineOption pushFrom(QStringLiteral("push-from"),
                                      QStringLiteral("Collect custom push messages from a local push stand-in "
                                                     "(e.g. the sandbox's URL/sandbox/push/poll)."),
                                      QStringLiteral("URL"));
    const QCommandLineOption adsFrom(QStringLiteral("ads-from"),
                                     QStringLiteral("Fetch the ads' creatives from a local ad stand-in "
                                                    "(e.g. the sandbox's URL/sandbox/ads); without it every ad fails."),
                                     QStringLiteral("URL"));
    parser.addOption(apiBase);
    parser.addOption(pushFrom);
    parser.addOption(adsFrom);
    // process() ends the program on an unknown option or for --help/--version, so the additions'
    // options must be added before it.
    for (const QCommandLineOption& option : additions.options)
        parser.addOption(option);
    parser.addPositionalArgument(QStringLiteral("link"), QStringLiteral("A sparrowly: link to open."));
    parser.process(app);

    if (parser.isSet(apiBase)) {
        const QUrl url(parser.value(apiBase), QUrl::StrictMode);
        // A URL that fails the strict parse, or that setBaseUrl refuses, ends the launch with 2.
        if (!url.isValid() || !ApiSessionClient::sharedClient()->setBaseUrl(url)) {
            fail(QStringLiteral("--api-base %1: refused. Use an https address, or http only on this "
                                "machine (127.0.0.1, ::1, localhost).")
                     .arg(parser.value(apiBase)));
            return 2;
        }
    }

    if (parser.isSet(pushFrom)) {
        // qobject_cast returns null when the push service is not the desktop one, and that counts
        // as a refusal too.
        auto* desktopPush = qobject_cast<DesktopPushService*>(PushService::shared());
        if (!desktopPush || !desktopPush->pollFrom(QUrl(parser.value(pushFrom)))) {
            fail(QStringLiteral("--push-from %1: refused. Use an address on this machine.").arg(parser.value(pushFrom)));
            return 2;
        }
    }

    if (parser.isSet(adsFrom)) {
        const QUrl url(parser.value(adsFrom), QUrl::StrictMode);
        if (url.isEmpty() || !DesktopAds::setSource(url)) {
            fail(QStringLiteral("--ads-from %1: refused. Use an address on this machine.").arg(parser.value(adsFrom)));
            return 2;
        }
    }

    QString link;
    // Each refused argument is reported and skipped, and only the last accepted link is kept. With
    // two accepted links, the second is the one opened.
    for (const QString& argument : parser.positionalArguments()) {
        if (!DeepLinkChannel::isAcceptedLink(argument)) {
            fail(QStringLiteral("%1: not a sparrowly: link, ignored.").arg(argument));
            continue;
        }
        link = argument;
    }

    DeepLinkChannel links;
    // When runsAlone returns true, this process neither hands its link on nor listens for links
    // from later launches.
    if (!additions.runsAlone || !additions.runsAlone(parser)) {
        // One app per user: a second launch hands its link to the running one and ends.
        if (DeepLinkChannel::sendToRunningApp(link)) {
            std::printf("雅洛 is already running%s\n", link.isEmpty() ? "" : "; the link was handed to it");
            return 0;
        }
        // The channel listens only after the hand-off failed, meaning no other instance answered.
        links.listen();
        QObject::connect(&links, &DeepLinkChannel::linkReceived, &app,
                         [](const QString& received) { openWhenShellIsReady(received); });
    }

    Utilities::preloadDeviceId();
    // The logical screen is a fixed 375×667, and the overlays use the same height.
    AppScreen::setSize(QSizeF(375, 667));
    Overlays::shared()->setScreenHeight(667);

    WebEnginePart::install();

    QQmlApplicationEngine engine;
    ImageNetwork::install(&engine);
    engine.load(QUrl(QStringLiteral("qrc:/Yarrowlet/app/Main.qml")));
    // The first root object must be a QQuickWindow; anything else ends the launch with 1.
    auto* window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!window) {
        fail(QStringLiteral("the window could not be created"));
        return 1;
    }

    // windowMade runs before the tab roots are installed and before the launch sequence starts.
    if (additions.windowMade)
        additions.windowMade(window);
    installTabRoots();
    AppLifecycle::shared()->attachToApplication();
    AppDelegate::shared()->didFinishLaunchingWithOptions();
    // A link from the command line waits for the tab shell, which may only appear after the
    // channel list arrives.
    if (!link.isEmpty())
        openWhenShellIsReady(link);

    // launched runs after the launch sequence has started and before the event loop.
    if (additions.launched)
        additions.launched(window, parser);
    return app.exec();
}
