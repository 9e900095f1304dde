/*
 * Checks how ApiReply reads the service's answer envelope. The table-driven slot turns each answer
 * text into two replies, one built from a decoded QJsonValue and one from JsonFields(tape, 0) over
 * a JsonTape that read the same text, and both must agree on isNone, code, accepted, confirmed and
 * failureText. The other slots check that a transfer Error overrides whatever value came with it,
 * and that the data member can be reached through data() on the value form and dataFields() on the
 * tape form.
 */
#include "core/ApiReply.h"
#include "model/JsonTape.h"

#include <QJsonDocument>
#include <QTest>

// The one reading of the service's answers: every screen shows what this gives, so each odd
// answer is read here once, from a decoded value and straight from the text alike.
class ApiReplyTest : public QObject
{
    Q_OBJECT

private slots:
    void readsTheEnvelope_data()
    {
        // "none" means the reply counts as no answer at all; "accepted" means the code reads as 0;
        // "confirmed" holds only when a code is actually present and is 0, as the "no code" row
        // shows.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("none");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<QString>("shown"); // failureText()

        // Every row that expects no answer also expects this text, whatever its message says.
        const QString network = Error::noAnswerText();
        // failureText() gives the message even on success, so an accepted reply still has a shown
        // text.
        QTest::newRow("accepted") << QByteArray(R"({"code": 0, "message": "成功", "data": {"a": 1}})")
                                  << false << 0 << true << true << "成功";
        QTest::newRow("refused") << QByteArray(R"({"code": 1, "message": "密码错误"})")
                                 << false << 1 << false << false << "密码错误";
        QTest::newRow("login expired") << QByteArray(R"({"code": -126, "message": "请重新登录"})")
                                       << false << -126 << false << false << "请重新登录";
        // A code sent as a numeric string is read as its number, here -132.
        QTest::newRow("code as text") << QByteArray(R"({"code": "-132", "message": "已签到"})")
                                      << false << -132 << false << false << "已签到";
        // A missing or null code counts as 0, but does not confirm a success.
        QTest::newRow("no code") << QByteArray(R"({"message": "登录失败"})")
                                 << false << 0 << true << false << "登录失败";
        QTest::newRow("null code") << QByteArray(R"({"code": null})")
                                   << false << 0 << true << false << "未知错误";
        // A code of a type that cannot be read as a number falls back to 0 like a missing one: it
        // is accepted but not confirmed, and with no message the first fallback text is shown.
        QTest::newRow("code an array") << QByteArray(R"({"code": [1]})")
                                       << false << 0 << true << false << "未知错误";
        // The message by the toast's rule.
        QTest::newRow("message empty") << QByteArray(R"({"code": 1, "message": ""})")
                                       << false << 1 << false << false << "未知错误";
        QTest::newRow("message missing") << QByteArray(R"({"code": 1})")
                                         << false << 1 << false << false << "未知错误";
        QTest::newRow("message null") << QByteArray(R"({"code": 1, "message": null})")
                                      << false << 1 << false << false << "未知错误";
        // A message that is present but is not a string gives a second fallback text, different
        // from the one for an empty, missing or null message.
        QTest::newRow("message a number") << QByteArray(R"({"code": 1, "message": 404})")
                                          << false << 1 << false << false << "出错了";
        QTest::newRow("message an object") << QByteArray(R"({"code": 1, "message": {"t": "x"}})")
                                           << false << 1 << false << false << "出错了";
        // No answer at all.
        QTest::newRow("an array") << QByteArray(R"([{"code": 0}])") << true << 0 << false << false << network;
    }
    void readsTheEnvelope()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, none);
        QFETCH(int, code);
        QFETCH(bool, accepted);
        QFETCH(bool, confirmed);
        QFETCH(QString, shown);

        const QJsonDocument document = QJsonDocument::fromJson(text);
        // The array row needs a non-object value, so the value form is built from whichever kind
        // the document holds.
        const QJsonValue value = document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
        JsonTape tape;
        // The tape must accept every row's text, the top-level array included.
        QVERIFY(tape.read(text));
        const ApiReply replies[] = {ApiReply(value, Error()), ApiReply(JsonFields(tape, 0), Error())};
        for (const ApiReply& reply : replies) {
            QCOMPARE(reply.isNone(), none);
            QCOMPARE(reply.code(), code);
            QCOMPARE(reply.accepted(), accepted);
            QCOMPARE(reply.confirmed(), confirmed);
            QCOMPARE(reply.failureText(), shown);
        }
        // object() is compared only for real answers; for the array row document.object() would be
        // empty.
        if (!none)
            QCOMPARE(replies[0].object(), document.object());
    }

    // A failed transfer is no answer whatever value came with it.
    void anErrorIsNoAnswer()
    {
        const QJsonObject accepted{{"code", 0}, {"data", QJsonObject{{"a", 1}}}};
        // A fully accepted envelope paired with a Timeout error.
        const ApiReply reply(accepted, Error{Error::Timeout, 0, QStringLiteral("timed out")});
        QVERIFY(reply.isNone());
        QVERIFY(!reply.accepted());
        QVERIFY(!reply.confirmed());
        QCOMPARE(reply.failureText(), Error::noAnswerText());
        // The value is discarded, not just flagged: data() is undefined and object() is empty.
        QVERIFY(reply.data().isUndefined());
        QVERIFY(reply.object().isEmpty());
    }

    void readsTheData()
    {
        const QByteArray text = R"({"code": 0, "data": {"page": 3, "list": [{"id": 1}]}})";
        JsonTape tape;
        QVERIFY(tape.read(text));
        const ApiReply fromValue(QJsonDocument::fromJson(text).object(), Error());
        const ApiReply fromTape(JsonFields(tape, 0), Error());
        QCOMPARE(fromValue.data().toObject().value("page").toInt(), 3);
        // The tape form reads the same field through dataFields().integer as the value form does
        // through data().toObject().
        QCOMPARE(fromTape.dataFields().integer(u"page"), 3);
        // An envelope with no "data" key gives an undefined value, not null or an empty object.
        QVERIFY(ApiReply(QJsonObject{{"code", 0}}, Error()).data().isUndefined());
    }
};

QTEST_GUILESS_MAIN(ApiReplyTest)
#include "tst_apireply.moc"
