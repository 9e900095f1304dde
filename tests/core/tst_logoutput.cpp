#include "core/LogOutput.h"

#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <fcntl.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcLogTest, "yarrowlet.logtest", QtInfoMsg)

namespace {
// What the process writes to stderr while it lives: fd 2 sent to a file, put back after.
class StderrFile
{
public:
    explicit StderrFile(const QString& path)
        : m_path(path)
    {
        m_saved = ::dup(STDERR_FILENO);
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(fd, STDERR_FILENO);
        ::close(fd);
    }
    ~StderrFile()
    {
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
    }
    QByteArray written() const
    {
        QFile file(m_path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QString m_path;
    int m_saved = -1;
};

// Lines of every kind the writer treats apart: a category's information line of several
// lines and Chinese text, the default category's, a debug line, a warning.
void logSample()
{
    qCInfo(lcLogTest).noquote() << "api>>>>>>>>>>  (null)\napi<<<<<<<<<  api/member/login\nparams = {telephone = ***}";
    qInfo().noquote() << "默认类别的信息";
    qDebug().noquote() << "debug line";
    qCWarning(lcLogTest).noquote() << "警告：只有 https";
}
} // namespace

class LogOutputTest : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    QtMessageHandler testlib = nullptr;

private slots:
    // Qt's own default handler in force, as in the app (the test library's is put back after).
    void init() { testlib = qInstallMessageHandler(nullptr); }
    void cleanup()
    {
        LogOutput::uninstall();
        qInstallMessageHandler(testlib);
    }

    // The writer's bytes are the ones Qt's own handler writes for the same messages.
    void writesWhatQtsHandlerWrites()
    {
        QByteArray byQt;
        {
            StderrFile file(dir.filePath("qt"));
            logSample();
            byQt = file.written();
        }
        QVERIFY(byQt.contains("yarrowlet.logtest: api>>>>>>>>>>  (null)\napi<<<<<<<<<  api/member/login\n"));
        StderrFile file(dir.filePath("ours"));
        LogOutput::install();
        logSample();
        LogOutput::flush();
        QCOMPARE(file.written(), byQt);
    }

    // Information lines wait for a warning, a flush or their time; lines of another thread
    // and warnings go out at once, after what was gathered.
    void gathersInformationLines()
    {
        StderrFile file(dir.filePath("gathered"));
        LogOutput::install();
        qCInfo(lcLogTest) << "first";
        qCInfo(lcLogTest) << "second";
        QCOMPARE(file.written(), QByteArray());
        qCWarning(lcLogTest) << "warning";
        QCOMPARE(file.written(), QByteArray("yarrowlet.logtest: first\nyarrowlet.logtest: second\n"
                                            "yarrowlet.logtest: warning\n"));

        qCInfo(lcLogTest) << "later";
        QThread* other = QThread::create([] { qCInfo(lcLogTest) << "from another thread"; });
        other->start();
        QVERIFY(other->wait(5000));
        delete other;
        QVERIFY(file.written().endsWith("yarrowlet.logtest: later\nyarrowlet.logtest: from another thread\n"));

        qCInfo(lcLogTest) << "due";
        QVERIFY(!file.written().endsWith("due\n"));
        QTRY_VERIFY(file.written().endsWith("yarrowlet.logtest: due\n"));
    }

    // A burst of lines does not grow without bound: past a limit they are written at once.
    void aLongBurstIsWrittenAsItGrows()
    {
        StderrFile file(dir.filePath("burst"));
        LogOutput::install();
        const QString line(200, QLatin1Char('x'));
        for (int i = 0; i < 200; ++i)
            qCInfo(lcLogTest).noquote() << line;
        QVERIFY(file.written().size() > 16 * 1024);
    }
};

QTEST_GUILESS_MAIN(LogOutputTest)
#include "tst_logoutput.moc"
