/*
 * Tests Interface's document store, which writes a JSON object as an owner-only XML property list
 * under Documents and reads it back as an optional object. The tests cover dropped nulls, plain
 * file names only, nesting capped at 64 levels, and refusal of any text or key holding a NUL. A
 * refused or failed write leaves the older file as it was. Damaged, truncated or foreign files
 * read as absent. A read result is reused until the file is rewritten, replaced or removed,
 * deletion logs what it did, and a damaged "config_file" leaves ConfigManger with an empty
 * configuration.
 */
#include "TestSupport.h"

#include "core/ConfigManger.h"
#include "core/Interface.h"

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>


class DocumentStoreTest : public AppStateTest
{
    Q_OBJECT

private slots:
    void roundTrip()
    {
        // 12345678901 does not fit 32 bits; the round trip must give it back unchanged, along with
        // the double, the booleans, the empty string and the empty containers.
        QJsonObject data = parseObject(R"({"n":-126,"big":12345678901})");
        data.insert("apiUrl", "https://api.example.com");
        data.insert("f", 2.5);
        data.insert("flag", true);
        data.insert("off", false);
        data.insert("empty", "");
        data.insert("list", QJsonArray({1, "two", QJsonObject({{"three", 3}})}));
        data.insert("nested", parseObject(R"({"deep":{"x":"y"}})"));
        // Empty containers must come back as they are; only nulls are dropped.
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
        // Every group and other bit must be clear.
        QCOMPARE(file.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther
                                       | QFileDevice::WriteGroup | QFileDevice::WriteOther),
                 QFileDevice::Permissions());
    }

    void nullsAreDroppedOnWrite()
    {
        // Nulls are dropped in arrays too, so [null, 2, null] becomes [2] and the positions shift.
        QVERIFY(Interface::writeFile(parseObject(R"({"a":1,"gone":null,"list":[null,2,null],"o":{"n":null,"k":"v"}})"),
                                     "usr.txt"));
        QCOMPARE(*Interface::readFileFromPath("usr.txt"),
                 parseObject(R"({"a":1,"list":[2],"o":{"k":"v"}})"));
    }

    void failedWriteKeepsTheOlderDocument()
    {
        QVERIFY(Interface::writeFile(parseObject(R"({"old":true})"), "menu.txt"));
        QJsonObject big;
        big.insert("blob", QString(100000, QLatin1Char('x')));
        bool written = true;
        {
            // The limit holds only inside this block; the 100000-character text is well over 4096
            // bytes.
            const FileSizeLimit limit(4096);
            written = Interface::writeFile(big, "menu.txt");
        }
        QVERIFY(!written);
        // The file written before the failed write is still the one that is read.
        QCOMPARE(*Interface::readFileFromPath("menu.txt"), parseObject(R"({"old":true})"));
    }

    void unsafeNamesAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("folder") << "sub/file";
        QTest::newRow("parent") << "..";
        QTest::newRow("escape") << "../escape.txt";
        // Any "..", even inside a name, is refused, as are separators and the empty name.
        QTest::newRow("dots inside") << "a..b";
        QTest::newRow("empty") << "";
    }
    void unsafeNamesAreRefused()
    {
        QFETCH(QString, name);
        QVERIFY(!Interface::writeFile(parseObject(R"({"a":1})"), name));
        QVERIFY(!Interface::readFileFromPath(name));
        // documentsPath gives a null string for a refused name, so no path is ever built for it.
        QVERIFY(Interface::documentsPath(name).isNull());
        // Nothing may have been created outside the documents folder.
        QVERIFY(!QFile::exists(env->root() + "/escape.txt"));
    }

    void readingMissingOrForeignFiles()
    {
        QVERIFY(!Interface::readFileFromPath("missing"));
        // The file is written straight through QFile, not by the store.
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

    // A damaged document reads as absent; none of these may abort the app.
    void damagedDocumentsReadAsAbsent_data()
    {
        const QByteArray head = "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>";
        const QByteArray tail = "</dict></plist>";
        // "@" stands for a NUL byte.
        auto withNul = [&](QByteArray body) { return head + body.replace('@', '\0') + tail; };
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("NUL inside a text") << withNul("<key>a</key><string>x@y</string>");
        QTest::newRow("NUL inside a key") << withNul("<key>a@b</key><string>v</string>");
        QTest::newRow("NUL inside CDATA")
            << withNul("<key>a</key><string><![CDATA[x@y]]></string>");
        QTest::newRow("NUL in an array's text")
            << withNul("<key>a</key><array><string>x@</string></array>");
        const QByteArray whole = head + "<key>apiUrl</key><string>https://a.example</string>" + tail;
        // Cutting the last 12 bytes leaves the closing tags unfinished.
        QTest::newRow("truncated") << whole.left(whole.size() - 12);
        const int depth = 1000000; // freeing a tree this deep overflows the stack
        QTest::newRow("nested a million deep")
            << head + "<key>a</key>" + QByteArray("<array>").repeated(depth)
                   + QByteArray("</array>").repeated(depth) + tail;
        // The dict plus 64 arrays is one level more than the 64 that are allowed.
        QTest::newRow("nested past the limit")
            << head + "<key>a</key>" + QByteArray("<array>").repeated(64)
                   + QByteArray("</array>").repeated(64) + tail;
    }
    void damagedDocumentsReadAsAbsent()
    {
        QFETCH(QByteArray, bytes);
        QFile file(Interface::documentsPath("config_file"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // All the bytes must be written, the NULs included.
        QCOMPARE(file.write(bytes), bytes.size());
        file.close();
        QVERIFY(!Interface::readFileFromPath("config_file"));
    }

    // A "config_file" damaged by a NUL byte inside a text used to abort every launch.
    void damagedConfigFileReadsAsNoConfiguration()
    {
        // QFile::copy does not overwrite, so this relies on no "config_file" existing yet.
        QVERIFY(QFile::copy(TESTS_DATA_DIR "/config_file_nul", Interface::documentsPath("config_file")));
        QVERIFY(!Interface::readFileFromPath("config_file"));
        // ConfigManger treats the unreadable file as no document and gives the empty
        // configuration.
        QVERIFY(ConfigManger::manger()->config().apiUrl.isNull());
        QVERIFY(ConfigManger::manger()->config().tab.isEmpty());
    }

    void nestingAtTheLimitRoundTrips()
    {
        // 64 levels counting the document itself: deeper is refused on write and on read.
        QJsonValue value = "leaf";
        // The leaf inside 63 arrays, inside the document object, is exactly 64 levels; the extra
        // array added below makes 65, which is refused, and the earlier file stays readable.
        for (int i = 0; i < 63; ++i)
            value = QJsonArray({value});
        QVERIFY(Interface::writeFile({{"a", value}}, "deep"));
        QCOMPARE(*Interface::readFileFromPath("deep"), QJsonObject({{"a", value}}));
        QVERIFY(!Interface::writeFile({{"a", QJsonArray({value})}}, "deep"));
        QCOMPARE(*Interface::readFileFromPath("deep"), QJsonObject({{"a", value}}));
    }

    // A text or key that a property list cannot hold whole refuses the document: the write
    // says so and the older file stays as it was.
    void textsWithNulRefuseTheDocument_data()
    {
        const QString nul(QChar(u'\0'));
        QTest::addColumn<QJsonObject>("document");
        QTest::newRow("in a text") << QJsonObject{{"apiUrl", "https://a.example" + nul + "/x"}};
        QTest::newRow("in a key") << QJsonObject{{"api" + nul + "Url", "https://a.example"}};
        QTest::newRow("only a NUL") << QJsonObject{{"k", nul}};
        QTest::newRow("in an array's text")
            << QJsonObject{{"list", QJsonArray({"ok", "b" + nul})}};
        QTest::newRow("in a nested key")
            << QJsonObject{{"data", QJsonObject{{"ok", 1}, {"m" + nul, 2}}}};
    }
    void textsWithNulRefuseTheDocument()
    {
        QFETCH(QJsonObject, document);
        const QJsonObject older{{"apiUrl", "https://old.example"}};
        QVERIFY(Interface::writeFile(older, "config_file"));
        QFile file(Interface::documentsPath("config_file"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The exact bytes are kept so that the refused write can be checked byte for byte.
        const QByteArray before = file.readAll();
        file.close();

        QVERIFY(!Interface::writeFile(document, "config_file"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        QCOMPARE(*Interface::readFileFromPath("config_file"), older);
    }

    // A document read once is kept while its file stays the same; a file changed behind the
    // store's back (in place at the same size, replaced, removed, damaged) reads anew.
    void changedFilesReadAnew_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("present");
        QTest::newRow("rewritten in place, same size") << "in place" << true;
        QTest::newRow("replaced by another file") << "replaced" << true;
        QTest::newRow("written by the store") << "store" << true;
        QTest::newRow("removed") << "removed" << false;
        QTest::newRow("damaged in place") << "damaged" << false;
    }
    void changedFilesReadAnew()
    {
        QFETCH(QString, change);
        QFETCH(bool, present);
        // Both values have the same length, so their files have the same size and can be rewritten
        // in place.
        const QJsonObject before{{"v", "aaaa"}};
        const QJsonObject after{{"v", "bbbb"}};
        const QString path = Interface::documentsPath("menu.txt");
        QVERIFY(Interface::writeFile(before, "menu.txt"));
        // "next" holds the bytes that the store writes for "after", which the in-place and replace
        // cases reuse.
        QVERIFY(Interface::writeFile(after, "next"));
        QFile next(Interface::documentsPath("next"));
        QVERIFY(next.open(QIODevice::ReadOnly));
        const QByteArray afterBytes = next.readAll();
        next.close();
        // Modified long ago: nothing else written in the same tick of the file clock.
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                     QFileDevice::FileModificationTime));
        }
        QCOMPARE(Interface::readFileFromPath("menu.txt"), before);
        // The second read is the one that may come from the kept result.
        QCOMPARE(Interface::readFileFromPath("menu.txt"), before);

        if (change == "in place" || change == "damaged") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite)); // the same file, not truncated
            QCOMPARE(file.size(), afterBytes.size());
            // The damaged case writes zero bytes of the same count, so only the content changes.
            QVERIFY(file.write(change == "damaged" ? QByteArray(afterBytes.size(), '\0') : afterBytes));
        } else if (change == "replaced") {
            // QFile::rename fails if the target exists, so the old file is removed first.
            QVERIFY(QFile::remove(path));
            QVERIFY(QFile::rename(next.fileName(), path));
        } else if (change == "store") {
            QVERIFY(Interface::writeFile(after, "menu.txt"));
        } else {
            QVERIFY(QFile::remove(path));
        }
        QCOMPARE(Interface::readFileFromPath("menu.txt"), present ? std::optional(after) : std::nullopt);
    }

    void deleteLogsWhatHappened()
    {
        QVERIFY(Interface::writeFile(parseObject(R"({"a":1})"), "usr.txt"));
        LogCapture log;
        Interface::deleteFileWithFileName("usr.txt");
        // The second call finds no file and logs a different message.
        Interface::deleteFileWithFileName("usr.txt");
        log.stop();
        // The messages are compared exactly, in order.
        QCOMPARE(log.messages(), QStringList({"remove file sucess", "no  have"}));
        QVERIFY(!Interface::readFileFromPath("usr.txt"));
    }

    void paths()
    {
        QCOMPARE(Interface::documentsPath(), env->root() + "/Documents");
        QCOMPARE(Interface::documentsPath("shareBackground.txt"), env->root() + "/Documents/shareBackground.txt");
        // The documents folder must not be readable by group or others.
        QCOMPARE(QFile::permissions(Interface::documentsPath()) & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
                 QFileDevice::Permissions());
    }
};

QTEST_GUILESS_MAIN(DocumentStoreTest)
#include "tst_documentstore.moc"
