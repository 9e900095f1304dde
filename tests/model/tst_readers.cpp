/*
 * Tests the field readers: the Read functions and intForKey on a QJsonObject, JsonFields over
 * either a QJsonValue or a JsonTape, and the container helpers. The main table checks that every
 * path converts a value the same way, so a record read from text in one pass matches one read from
 * a parsed object. Item is a minimal BaseModel subclass used for the absent-versus-empty rules and
 * for typed pages.
 */
#include "TestSupport.h"

#include "model/BaseList.h"
#include "model/JsonReaders.h"

#include <QJsonDocument>
#include <QTest>

// Runs the base reader first, then reads name only from an object. An absent value therefore
// leaves name null, while a missing key gives an empty text.
struct Item : BaseModel
{
    QString name;
    void readFields(const JsonFields& fields) override
    {
        BaseModel::readFields(fields);
        if (fields.isObject())
            name = fields.text(u"name");
    }
};

class ReadersTest : public QObject
{
    Q_OBJECT
private slots:
    void readingKinds_data()
    {
        // An empty json means the key is missing altogether; every other row is placed as the
        // value of "v".
        QTest::addColumn<QString>("json"); // the value stored under "v"
        QTest::addColumn<int>("integer");
        QTest::addColumn<double>("real");
        QTest::addColumn<bool>("boolean");
        QTest::addColumn<QString>("formatted");
        QTest::newRow("missing") << "" << 0 << 0.0 << false << "";
        QTest::newRow("null") << "null" << 0 << 0.0 << false << "";
        // Texts convert by their numeric prefix: "12abc" gives 12, " -7" skips the leading blank,
        // and "2,5" stops at the comma and gives 2.
        QTest::newRow("12abc") << "\"12abc\"" << 12 << 12.0 << true << "12abc";
        QTest::newRow("abc") << "\"abc\"" << 0 << 0.0 << false << "abc";
        QTest::newRow("blank -7") << "\" -7\"" << -7 << -7.0 << true << " -7";
        // Real numbers truncate toward zero for integer, so 7.9 gives 7 and -7.9 gives -7. The
        // number 0.5 gives integer 0 yet boolean true.
        QTest::newRow("7.9") << "7.9" << 7 << 7.9 << true << "7.9";
        QTest::newRow("-7.9") << "-7.9" << -7 << -7.9 << true << "-7.9";
        QTest::newRow("true") << "true" << 1 << 1.0 << true << "1";
        QTest::newRow("false") << "false" << 0 << 0.0 << false << "0";
        QTest::newRow("1024") << "1024" << 1024 << 1024.0 << true << "1024";
        QTest::newRow("0.5") << "0.5" << 0 << 0.5 << true << "0.5";
        // A whole number beyond int range clamps to 2147483647 for integer, while real keeps the
        // full value.
        QTest::newRow("big whole") << "12345678901234" << 2147483647 << 12345678901234.0 << true
                                   << "12345678901234";
        // "YES" reads as true with integer 0, while "NO" and "0" read as false.
        QTest::newRow("text YES") << "\"YES\"" << 0 << 0.0 << true << "YES";
        QTest::newRow("text 007") << "\"007\"" << 7 << 7.0 << true << "007";
        QTest::newRow("text NO") << "\"NO\"" << 0 << 0.0 << false << "NO";
        QTest::newRow("text 0") << "\"0\"" << 0 << 0.0 << false << "0";
        // The real reader accepts an exponent, so "-0.5e1x" gives -5.0, yet integer stops with 0
        // and boolean is false. "1e" has no exponent digits and reads as 1.
        QTest::newRow("text -0.5e1x") << "\"-0.5e1x\"" << 0 << -5.0 << false << "-0.5e1x";
        QTest::newRow("text 1e") << "\"1e\"" << 1 << 1.0 << true << "1e";
        // Rows expect inf, nan and hex texts to give 0 and false, with formatted returning the
        // text unchanged.
        QTest::newRow("text inf") << "\"inf\"" << 0 << 0.0 << false << "inf";
        QTest::newRow("text nan") << "\"nan\"" << 0 << 0.0 << false << "nan";
        QTest::newRow("text hex") << "\"0x1A\"" << 0 << 0.0 << false << "0x1A";
        QTest::newRow("text 2,5") << "\"2,5\"" << 2 << 2.0 << true << "2,5";
        QTest::newRow("text overflow") << "\"99999999999\"" << 2147483647 << 99999999999.0
                                       << true << "99999999999";
        QTest::newRow("empty text") << "\"\"" << 0 << 0.0 << false << "";
        // Arrays and objects give 0, false and an empty formatted text.
        QTest::newRow("array") << "[1]" << 0 << 0.0 << false << "";
        QTest::newRow("object") << "{\"a\":1}" << 0 << 0.0 << false << "";
    }
    void readingKinds()
    {
        QFETCH(QString, json);
        QFETCH(int, integer);
        QFETCH(double, real);
        QFETCH(bool, boolean);
        QFETCH(QString, formatted);
        // For the missing row the object is empty; otherwise the value is wrapped as {"v":...}.
        const QJsonObject o = json.isEmpty()
            ? QJsonObject()
            : QJsonDocument::fromJson(QStringLiteral("{\"v\":%1}").arg(json).toUtf8()).object();
        QCOMPARE(Read::integer(o, "v"), integer);
        QCOMPARE(Read::real(o, "v"), float(real));
        QCOMPARE(Read::boolean(o, "v"), boolean);
        QCOMPARE(Read::formatted(o, "v"), formatted);
        // In every row, missing and null included, formatted gives an empty text rather than a
        // null one.
        QVERIFY(!Read::formatted(o, "v").isNull());
        QCOMPARE(intForKey(o, "v"), integer);

        // A record's one-pass reader gives what the readers on the object give, over the
        // object and straight from its text.
        JsonTape tape;
        // The same object, serialized compactly, is parsed into a tape, so both JsonFields sources
        // see identical input.
        QVERIFY(tape.read(QJsonDocument(o).toJson(QJsonDocument::Compact)));
        // The loop runs the same checks on a JsonFields over the QJsonValue and on one over tape
        // entry 0, and expects lenientInt to agree with integer in every row.
        for (const JsonFields& fields : {JsonFields(QJsonValue(o)), JsonFields(tape, 0)}) {
            QVERIFY(fields.isObject());
            QCOMPARE(fields.integer(u"v"), integer);
            QCOMPARE(fields.lenientInt(u"v"), integer);
            QCOMPARE(fields.real(u"v"), float(real));
            QCOMPARE(fields.boolean(u"v"), boolean);
            QCOMPARE(fields.formatted(u"v"), formatted);
            QVERIFY(!fields.text(u"v").isNull());
        }
    }

    void fieldsFoundInAnyOrder()
    {
        // Keys read out of the object's order, twice, and missing ones in between.
        const QByteArray text = R"({"b":"2","a":1,"d":[4],"c":{"k":3}})";
        JsonTape tape;
        QVERIFY(tape.read(text));
        for (const JsonFields& fields : {JsonFields(QJsonValue(parseObject(text))), JsonFields(tape, 0)})
        for (int round = 0; round < 2; ++round) {
            // "c" holds an object, so integer gives 0, and "b" holds the text "2", which is
            // returned as it stands.
            QCOMPARE(fields.integer(u"c"), 0);
            QCOMPARE(fields.text(u"b"), QStringLiteral("2"));
            QVERIFY(fields.value(u"e").isUndefined());
            QCOMPARE(fields.integer(u"a"), 1);
            QVERIFY(fields.array(u"d"));
            QVERIFY(fields.object(u"c"));
            QVERIFY(!fields.object(u"d"));
            // The object has no empty key, so the lookup is undefined.
            QVERIFY(fields.value(u"").isUndefined());
        }
        // A JsonFields over a text reports isObject false and gives undefined for the key asked.
        const JsonFields notObject{QJsonValue(QStringLiteral("text"))};
        QVERIFY(!notObject.isObject());
        QVERIFY(notObject.value(u"a").isUndefined());
    }

    void containers()
    {
        // legalArrayForKey and legalDictionaryForKey treat an empty container as absent and give
        // false for the wrong kind. legalValueForKey returns the empty array itself but turns null
        // into an empty text.
        const QJsonObject o = parseObject(R"({"e":[],"d":{},"a":[1],"o":{"k":1},"n":null})");
        QVERIFY(!legalArrayForKey(o, "e"));
        QVERIFY(!legalDictionaryForKey(o, "d"));
        QVERIFY(legalArrayForKey(o, "a"));
        QVERIFY(legalDictionaryForKey(o, "o"));
        QVERIFY(!legalArrayForKey(o, "o"));
        QVERIFY(legalValueForKey(o, "e").isArray()); // the empty array itself
        QCOMPARE(legalValueForKey(o, "n"), QJsonValue(QStringLiteral("")));
        // intForKey gives 0 for an array and for an object.
        QCOMPARE(intForKey(o, "a"), 0);
        QCOMPARE(intForKey(o, "o"), 0);
    }

    void absentDiffersFromEmpty()
    {
        // A default QJsonValue gives a null name and an object missing the key gives an empty one.
        // A JSON null under the key also gives a non-null text.
        Item fromAbsent = makeRecord<Item>(QJsonValue());
        QVERIFY(fromAbsent.name.isNull());
        Item missingKey = makeRecord<Item>(QJsonObject());
        QVERIFY(!missingKey.name.isNull());
        QVERIFY(missingKey.name.isEmpty());
        Item fromNull = makeRecord<Item>(parseObject(R"({"name":null})"));
        QVERIFY(!fromNull.name.isNull());
    }

    void baseModel()
    {
        // BaseModel reads "reason" into msg and "error_code" into code, converting "-5" to -5.
        // Without "result", data stays undefined.
        const auto m = makeRecord<BaseModel>(parseObject(R"({"reason":"bad","error_code":"-5"})"));
        QCOMPARE(m.msg, QStringLiteral("bad"));
        QCOMPARE(m.code, -5);
        QVERIFY(m.data.isUndefined());
        // A non-object value leaves msg null.
        const auto n = makeRecord<BaseModel>(QJsonValue(QStringLiteral("text")));
        QVERIFY(n.msg.isNull());
        const auto r = makeRecord<BaseModel>(parseObject(R"({"result":{"a":1}})"));
        QVERIFY(r.data.isObject());
    }

    void typedPage()
    {
        using Page = TypedList<Item>;
        // Counts and page numbers given as texts convert, "type" null reads as 0, and an empty
        // list gives no items.
        const auto page = makeRecord<Page>(parseObject(
            R"({"count":"3","lastPage":1,"type":null,"page":"2","list":[]})"));
        QCOMPARE(page.count, 3);
        QCOMPARE(page.lastPage, 1);
        QCOMPARE(page.type, 0);
        QCOMPARE(page.page, 2);
        QVERIFY(page.list.isEmpty());

        const auto two = makeRecord<Page>(parseObject(R"({"list":[{"name":"a"},{"name":"b"}]})"));
        QCOMPARE(two.list.size(), 2);
        QCOMPARE(two.list[0].name, QStringLiteral("a"));
        QCOMPARE(two.list[1].name, QStringLiteral("b"));

        // A "list" that is an object rather than an array yields no items, the same result as an
        // absent page.
        const auto wrong = makeRecord<Page>(parseObject(R"({"list":{"name":"a"}})"));
        QVERIFY(wrong.list.isEmpty());
        const auto absent = makeRecord<Page>(QJsonValue());
        QVERIFY(absent.list.isEmpty());
    }
};

QTEST_GUILESS_MAIN(ReadersTest)
#include "tst_readers.moc"
