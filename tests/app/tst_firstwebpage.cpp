// The first web page of a fresh process: the app's own program, started again and again against
// the sandbox with a signed-in member and a link to the task tab, loads the mission page with its
// first request, without being opened a second time. The web engine starts with that page.

#include "SandboxServer.h"
#include "TestSupport.h"

#include "core/Interface.h"
#include "core/UserManger.h"

#include <QJsonDocument>
#include <QProcess>
#include <QTest>

namespace {
// A fresh run starts the program, its web engine and its processes: slow on a loaded machine.
constexpr int kRunMs = 60000;
constexpr int kRuns = 4;
} // namespace

class TestFirstWebPage : public QObject
{
    Q_OBJECT

private slots:
    void firstPageOfEveryFreshRunLoads()
    {
        for (int run = 1; run <= kRuns; ++run) {
            TestEnvironment env;
            SandboxServer sandbox;
            QVERIFY(sandbox.listen(0));
            // The sandbox's demo member, signed in, in this run's private folder.
            SandboxRequest login;
            login.method = "POST";
            login.path = QStringLiteral("api/member/login");
            login.params = {{"telephone", "13800000000"}, {"password", "123456"}};
            const QJsonObject answer = QJsonDocument::fromJson(sandbox.handle(login).body).object();
            QVERIFY(Interface::writeFile(answer, QStringLiteral("usr.txt")));
            UserManger::manger()->setAutoLogin(true);
            sandbox.clearRequests();

            QProcess app;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("YARROWLET_HOME"), env.root());
            environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("yarrowlet.pages.debug=true"));
            app.setProcessEnvironment(environment);
            app.setProcessChannelMode(QProcess::MergedChannels);
            QByteArray output;
            connect(&app, &QProcess::readyRead, &app, [&] { output += app.readAll(); });
            // "guide" selects the task tab, whose root is the mission page.
            app.start(QStringLiteral(YARROWLET_PROGRAM),
                      {QStringLiteral("--api-base"), sandbox.baseText(), QStringLiteral("sparrowly://guide")});
            QVERIFY2(app.waitForStarted(), qPrintable(app.errorString()));

            const QByteArray loaded = "page loaded: " + sandbox.baseText().toUtf8() + "/h5/task.html";
            const bool done = QTest::qWaitFor([&] { return output.contains(loaded); }, kRunMs);
            const int requests = int(sandbox.requests(QStringLiteral("h5/task.html")).size());
            app.terminate();
            if (!app.waitForFinished(10000))
                app.kill();
            app.waitForFinished();
            QVERIFY2(done, qPrintable(QStringLiteral("run %1: the mission page did not load (%2 requests)\n%3")
                                          .arg(run)
                                          .arg(requests)
                                          .arg(QString::fromUtf8(output.right(3000)))));
            // Loaded by its first request: nothing cut it off and asked again.
            QCOMPARE(requests, 1);
        }
    }
};

QTEST_MAIN(TestFirstWebPage)
#include "tst_firstwebpage.moc"
