#pragma once

#include <QCommandLineOption>
#include <QList>

#include <functional>

class QCommandLineParser;
class QQuickWindow;

// The process's launch: command line, web engine, window, app delegate. The app's entry runs it
// as it is; the programs of tools/ (screenshots, the start-up benchmark) run the same launch with
// their additions.
struct LaunchAdditions
{
    // Options added to the app's command line.
    QList<QCommandLineOption> options;
    // True when the run is not the member's app (rendering screenshots): it neither hands its
    // link to a running app nor listens for links of later launches.
    std::function<bool(const QCommandLineParser&)> runsAlone;
    // Called with the window once it is made, before the launch begins.
    std::function<void(QQuickWindow*)> windowMade;
    // Called once the launch has begun, before the event loop runs.
    std::function<void(QQuickWindow*, const QCommandLineParser&)> launched;
};

// Runs the app to its end; the process's exit status.
int runApp(int argc, char* argv[], const LaunchAdditions& additions = {});
