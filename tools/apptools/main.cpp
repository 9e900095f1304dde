// The app with what the tools need of it: the screenshot mode (tools/screenshots) and the
// start-up probe (scripts/bench). Everything else is the app's own launch.
//
//   yarrowlet-tools [--api-base URL] [--push-from URL] [--ads-from URL] [--screenshots DIR] [sparrowly:LINK]
#include "apptools/ScreenshotScenes.h"
#include "apptools/StartupProbe.h"

#include "app/AppDelegate.h"
#include "app/AppMain.h"
#include "app/MainViewController.h"
#include "content/HomeViewController.h"
#include "content/SquareCell.h"
#include "ui/WindowPresenter.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(YarrowletPlugin)

int main(int argc, char* argv[])
{
    const QCommandLineOption screenshots(QStringLiteral("screenshots"),
                                         QStringLiteral("Render every screen to PNG files in DIR, then quit."),
                                         QStringLiteral("DIR"));
    LaunchAdditions additions;
    additions.options = {screenshots};
    additions.runsAlone = [screenshots](const QCommandLineParser& parser) { return parser.isSet(screenshots); };
    additions.windowMade = [](QQuickWindow* window) {
        const QByteArray probe = StartupProbe::asked();
        const auto shellShown = [] {
            QObject* shell = AppDelegate::shared()->rootViewController();
            return shell && WindowPresenter::shared()->rootViewController() == shell;
        };
        // The first frame of the tab shell.
        if (probe == StartupProbe::shellFrame)
            StartupProbe::reportFirstFrame(window, shellShown);
        // The first frame of the tab shell whose shown feed page holds rows.
        if (probe == StartupProbe::feedRows) {
            StartupProbe::reportFirstFrame(window, [shellShown] {
                if (!shellShown())
                    return false;
                auto* home =
                    qobject_cast<HomeViewController*>(AppDelegate::shared()->rootViewController()->home());
                const SquareCell* shown = home ? home->page(home->currentPage()) : nullptr;
                return shown && shown->count() > 0;
            }, StartupProbe::feedRows);
        }
    };
    additions.launched = [screenshots](QQuickWindow* window, const QCommandLineParser& parser) {
        if (!parser.isSet(screenshots))
            return;
        ScreenshotScenes::addShellScenes();
        ScreenshotScenes::run(window, parser.value(screenshots),
                              [](int failures) { QCoreApplication::exit(failures == 0 ? 0 : 1); });
    };
    return runApp(argc, argv, additions);
}
