#include "TestSupport.h"

#include "core/Interface.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

class DocumentStoreTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;

private slots:
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup() { env.reset(); }

    void roundTrip()
    {
        QJsonObject data = parseObject(R"({"n":-126,"big":12345678901})");
        data.insert("apiUrl", "https://api.example.com");
        data.insert("f", 2.5);
        data.insert("flag", true);
        data.insert("off", false);
        data.insert("empty", "");
        data.insert("list", QJsonArray({1, "two", QJsonObject({{"three", 3}})}));
        data.insert("nested", parseObject(R"({"deep":{"x":"y"}})"));
        data.insert("none", QJsonArray());
        data.insert("nothing", QJsonObject());
        const QJsonObject document{{"code", 0}, {"message", "成功"}, {"data", data}};
        QVERIFY(Interface::writeFile(document, "config_file"));
        const auto read = Interface::readFileFromPath("config_file");
        QVERIFY(read);
        QCOMPARE(*read, document);
        // A real XML property list, owner-only.
        QFile file(Interface::documentsPath("config_file"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("<plist"));
        QCOMPARE(file.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther
                                       | QFileDevice::WriteGroup | QFileDevice::WriteOther),
                 QFileDevice::Permissions());
    }

    void nullsAreDroppedOnWrite()
    {
        QVERIFY(Interface::writeFile(parseObject(R"({"a":1,"gone":null,"list":[null,2,null],"o":{"n":null,"k":"v"}})"),
                                     "usr.txt"));
        QCOMPARE(*Interface::readFileFromPath("usr.txt"),
                 parseObject(R"({"a":1,"list":[2],"o":{"k":"v"}})"));
    }

    void failedWriteKeepsTheOlderDocument()
    {
        QVERIFY(Interface::writeFile(parseObject(R"({"old":true})"), "menu.txt"));
        // A file-size limit makes the write fail part-way, even for a privileged user.
        rlimit saved;
        getrlimit(RLIMIT_FSIZE, &saved);
        auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        small.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &small);
        QJsonObject big;
        big.insert("blob", QString(100000, QLatin1Char('x')));
        const bool written = Interface::writeFile(big, "menu.txt");
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
        QVERIFY(!written);
        QCOMPARE(*Interface::readFileFromPath("menu.txt"), parseObject(R"({"old":true})"));
    }

    void unsafeNamesAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("folder") << "sub/file";
        QTest::newRow("parent") << "..";
        QTest::newRow("escape") << "../escape.txt";
        QTest::newRow("dots inside") << "a..b";
        QTest::newRow("empty") << "";
    }
    void unsafeNamesAreRefused()
    {
        QFETCH(QString, name);
        QVERIFY(!Interface::writeFile(parseObject(R"({"a":1})"), name));
        QVERIFY(!Interface::readFileFromPath(name));
        QVERIFY(Interface::documentsPath(name).isNull());
        QVERIFY(!QFile::exists(env->root() + "/escape.txt"));
    }

    void readingMissingOrForeignFiles()
    {
        QVERIFY(!Interface::readFileFromPath("missing"));
        QFile raw(Interface::documentsPath("shareIcon.txt"));
        QVERIFY(raw.open(QIODevice::WriteOnly));
        raw.write("\x89PNG not a plist");
        raw.close();
        QVERIFY(!Interface::readFileFromPath("shareIcon.txt"));
        // A property list whose root is not a dictionary is no document either.
        QFile array(Interface::documentsPath("array"));
        QVERIFY(array.open(QIODevice::WriteOnly));
        array.write("<?xml version=\"1.0\"?><plist version=\"1.0\"><array><string>a</string></array></plist>");
        array.close();
        QVERIFY(!Interface::readFileFromPath("array"));
    }

    void deleteLogsWhatHappened()
    {
        QVERIFY(Interface::writeFile(parseObject(R"({"a":1})"), "usr.txt"));
        LogCapture log;
        Interface::deleteFileWithFileName("usr.txt");
        Interface::deleteFileWithFileName("usr.txt");
        log.stop();
        QCOMPARE(log.messages(), QStringList({"remove file sucess", "no  have"}));
        QVERIFY(!Interface::readFileFromPath("usr.txt"));
    }

    void paths()
    {
        QCOMPARE(Interface::documentsPath(), env->root() + "/Documents");
        QCOMPARE(Interface::documentsPath("shareBackground.txt"), env->root() + "/Documents/shareBackground.txt");
        QCOMPARE(QFile::permissions(Interface::documentsPath()) & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
                 QFileDevice::Permissions());
    }
};

QTEST_GUILESS_MAIN(DocumentStoreTest)
#include "tst_documentstore.moc"
