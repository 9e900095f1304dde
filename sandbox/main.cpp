// yarrowlet-sandbox [--port N] [--port-file F] [--newer-version] [--forced-update]
// The local stand-in of the service. Prints its address, writes the port to F when asked, and
// logs every request as one JSON line on standard output.
#include "SandboxServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSaveFile>

#include <cstdio>

// Parses the options, refuses a bad port, wires each log line to standard output and then listens.
// Exit code 2 means a refused argument and 1 means the socket or the port file failed; otherwise
// the event loop's result is returned.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("yarrowlet-sandbox"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Local stand-in of the Yarrowlet service."));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"),
                                        QStringLiteral("Port on 127.0.0.1 (0: a free one)."),
                                        QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption portFileOption(QStringLiteral("port-file"),
                                            QStringLiteral("Write the port to this file."),
                                            QStringLiteral("F"));
    const QCommandLineOption newerOption(QStringLiteral("newer-version"),
                                         QStringLiteral("Offer version 2.1.4 at start."));
    const QCommandLineOption forcedOption(QStringLiteral("forced-update"),
                                          QStringLiteral("Offer version 2.1.4 as a forced update."));
    parser.addOptions({portOption, portFileOption, newerOption, forcedOption});
    parser.process(app);

    bool portOk = false;
    // toUInt fails on text that is not a number, and the range check refuses values above 65535.
    // So "70000" exits with 2 before quint16(port) could wrap it to 4464.
    const uint port = parser.value(portOption).toUInt(&portOk);
    if (!portOk || port > 65535) {
        std::fprintf(stderr, "invalid port: %s\n", qPrintable(parser.value(portOption)));
        return 2;
    }

    SandboxServer server;
    server.options().newerVersion = parser.isSet(newerOption);
    server.options().forcedUpdate = parser.isSet(forcedOption);
    // Each request's JSON line is written and flushed at once, so a process reading a pipe sees it
    // without waiting for the buffer to fill.
    QObject::connect(server.log(), &SandboxLog::lineWritten, [](const QString& line) {
        std::fprintf(stdout, "%s\n", line.toUtf8().constData());
        std::fflush(stdout);
    });
    if (!server.listen(quint16(port))) {
        std::fprintf(stderr, "cannot listen on 127.0.0.1:%u\n", port);
        return 1;
    }

    // The port file is written only after listen() succeeded, so a process waiting for the file
    // finds a server that already accepts connections. QSaveFile replaces the file only on
    // commit(), so a reader never sees a half-written port.
    if (parser.isSet(portFileOption)) {
        QSaveFile file(parser.value(portFileOption));
        if (!file.open(QIODevice::WriteOnly)
            || file.write(QByteArray::number(server.port()) + '\n') < 0 || !file.commit()) {
            std::fprintf(stderr, "cannot write the port file %s\n",
                         qPrintable(parser.value(portFileOption)));
            return 1;
        }
    }
    // This line goes to the same standard output as the log lines, flushed for the same reason.
    std::fprintf(stdout, "sandbox listening on %s\n", qPrintable(server.baseText()));
    std::fflush(stdout);
    return app.exec();
}
