#include "TestSupport.h"

#include "model/Home.h"
#include "model/JsonTape.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

namespace {

// Every field of an article, as text, for comparing two readings of one answer.
QStringList describe(const Home& home)
{
    QStringList fields{home.id, home.cover, home.createDatetime, home.createTime, home.discount,
                       home.income, QString::number(home.isHighPrice), home.memberId,
                       home.readCount, home.shareCount, home.source, home.status, home.tag,
                       home.threshold, home.title, home.type, home.url, home.shareUrl, home.descri,
                       QString::number(home.quickShare), QString::number(home.showPrice),
                       QString::number(home.shareType), home.msg, QString::number(home.code)};
    for (const ShareConfig& config : home.shareConfig)
        fields << QStringLiteral("%1/%2/%3").arg(config.platform).arg(config.title).arg(config.show);
    fields << (home.weixin ? QString::fromUtf8(QJsonDocument(*home.weixin).toJson()) : QStringLiteral("-"));
    // A null text and an empty one are different readings.
    for (QString& field : fields)
        field = field.isNull() ? QStringLiteral("<null>") : field;
    return fields;
}

} // namespace

class JsonTapeTest : public QObject
{
    Q_OBJECT
private slots:
    // Accepted and refused as QJsonDocument::fromJson accepts and refuses, and read to the same
    // values, for the texts where a hand-written reader most easily parts from Qt's.
    void sameAsFromJson_data()
    {
        QTest::addColumn<QByteArray>("text");
        const QList<QByteArray> texts{
            // Tops and ends.
            "", "   ", "1", "\"a\"", "null", "[]", "{}", " [1] ", "[1] x", "\xef\xbb\xbf[1]",
            "\v[1]", QByteArray("[1]\0", 4), "[1", "{\"a\":1", "[[]", "{\"a\"}", "{\"a\" 1}",
            // Separators.
            "[1,]", "{\"a\":1,}", "[,1]", "[1 2]", "{1:1}", "{\"a\":1 \"b\":2}", "[1 ,\t\r\n 2]",
            // Words.
            "[true,false,null]", "[tru]", "[nul]", "[nulll]", "[True]",
            // Numbers as Qt scans them.
            "[0]", "[-0]", "[01]", "[1.]", "[.5]", "[-.5]", "[1.0]", "[1.5e3]", "[1E2]", "[1e]",
            "[1e+]", "[-]", "[+1]", "[1e400]", "[1e-400]", "[0.0000]", "[9223372036854775807]",
            "[9223372036854775808]", "[-9223372036854775808]", "[123456789012345678901234567890]",
            "[1x]", "[x]", "[92233720368581e4,9223372036858775806]",
            // Strings: escapes, control characters, UTF-8.
            "[\"\\/\\b\\f\\n\\r\\t\\\"\\\\\"]", "[\"\\'\"]", "[\"\\q\"]", "[\"\\\xff\"]",
            "[\"\\u0041\\u00e9\\u4e2d\"]", "[\"\\ud83d\\ude00\"]", "[\"\\ud800\"]", "[\"\\u12g4\"]",
            "[\"\\u12\"]", "[\"\x01\t\x7f\"]", QByteArray("[\"a\0b\"]", 7), "[\"中文\"]",
            "[\"\xef\xbf\xbe\"]", "{\"\xef\xbb\xbfk\":[\"\xef\xbb\xbf\",\"\\n\xef\xbb\xbf" "b\",\"\xef\xbb\xbf\\n\"]}", "[\"\xf0\x9f\x98\x80\"]", "[\"\xc0\x80\"]", "[\"\xed\xa0\x80\"]",
            "[\"\xf4\x90\x80\x80\"]", "[\"\xc3\"]", "[\"\x80\"]", "[\"\xe4\xb8\"]", "[\"abc",
            // Objects: order, repeats, keys with escapes.
            "{\"b\":1,\"a\":2}", "{\"a\":1,\"a\":2}", "{\"a\":{\"x\":1},\"a\":[2]}",
            "{\"\\u0061\":1,\"a\":2}", "{\"k\":1,\"\\u006b\":3}", "{\"中\":1}",
            "{\"\":0,\"a b\":[{\"c\":null}]}",
        };
        for (const QByteArray& text : texts)
            QTest::newRow(text.toHex().constData()) << text;
        QByteArray deep(JsonTape::kMaxDepth, '[');
        deep += QByteArray(JsonTape::kMaxDepth, ']');
        QTest::newRow("deepest") << deep;
        QTest::newRow("too deep") << "[" + deep + "]";
    }

    void sameAsFromJson()
    {
        QFETCH(QByteArray, text);
        QJsonParseError qtError;
        const QJsonDocument document = QJsonDocument::fromJson(text, &qtError);
        JsonTape tape;
        QJsonParseError error;
        const bool read = tape.read(text, &error);
        QCOMPARE(read, qtError.error == QJsonParseError::NoError);
        QCOMPARE(error.error == QJsonParseError::NoError, read);
        if (!read) {
            QVERIFY(tape.isEmpty());
            return;
        }
        const QJsonValue expected = document.isArray() ? QJsonValue(document.array())
                                                       : QJsonValue(document.object());
        // Qt's reader drops a byte order mark at a string's start but keeps the string in another
        // form than the same text made from a QString (QJsonValue's == tells them apart), and
        // sorts such a key by its bytes with the mark (its own lookups miss it): texts with one
        // are compared in their written form only.
        const bool markAtStringStart = text.contains("\"\xef\xbb\xbf");
        if (!markAtStringStart)
            QCOMPARE(tape.value(0), expected);
        // Byte for byte, so texts that compare equal but differ (a lone surrogate) count too.
        QCOMPARE(QJsonDocument(tape.value(0).isArray() ? QJsonDocument(tape.value(0).toArray())
                                                       : QJsonDocument(tape.value(0).toObject()))
                     .toJson(),
                 document.toJson());
        // Every key of the top object is found, with the value the object holds for it.
        if (document.isObject() && !markAtStringStart) {
            const JsonFields fields(tape, 0);
            const QJsonObject object = document.object();
            for (auto it = object.constBegin(); it != object.constEnd(); ++it)
                QCOMPARE(fields.value(it.key()), it.value());
            QVERIFY(fields.value(u"no such key").isUndefined());
        }
    }

    // A page read straight from its text gives the records a QJsonValue gives: the app's own
    // page fixture and one with what the service may send (numbers as texts, nulls, repeated
    // keys, escapes, a share list with an element that is not an object).
    void pageRecordsSameEitherWay_data()
    {
        QTest::addColumn<QByteArray>("text");
        QFile fixture(QStringLiteral(YARROWLET_TEST_DATA "/feed_page_1.json"));
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        QTest::newRow("fixture") << fixture.readAll();
        QFile odd(QStringLiteral(YARROWLET_TEST_DATA "/feed_page_odd.json"));
        QVERIFY(odd.open(QIODevice::ReadOnly));
        QTest::newRow("odd") << odd.readAll();
    }

    void pageRecordsSameEitherWay()
    {
        QFETCH(QByteArray, text);
        const QJsonValue data = QJsonDocument::fromJson(text).object().value(u"data");
        const HomeList expected = makeRecord<HomeList>(data);
        JsonTape tape;
        QVERIFY(tape.read(text));
        const HomeList read = makeRecord<HomeList>(JsonFields(tape, 0).fields(u"data"));
        QCOMPARE(read.page, expected.page);
        QCOMPARE(read.type, expected.type);
        QCOMPARE(read.list.size(), expected.list.size());
        QVERIFY(!read.list.isEmpty());
        for (qsizetype i = 0; i < read.list.size(); ++i)
            QCOMPARE(describe(read.list[i]), describe(expected.list[i]));
    }
};

QTEST_GUILESS_MAIN(JsonTapeTest)
#include "tst_jsontape.moc"
