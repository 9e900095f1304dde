/*
 * Checks how a User is built by makeRecord from a member JSON value: numbers given as text or as
 * JSON numbers land in float and int fields, ids become formatted text, and missing parts leave
 * null or empty strings, zeroes, empty lists or unset optionals. Data-driven rows cover the
 * campaign's percentage text and the token rule, which compares the record's token and the stored
 * "access_token" default before and after the record is built.
 */
#include "TestSupport.h"

#include "model/User.h"
#include "platform/UserDefaults.h"

#include <QJsonDocument>
#include <QTest>

class UserTest : public AppStateTest
{
    Q_OBJECT

private slots:
    void readsTheMember()
    {
        const User u = makeRecord<User>(parseObject(R"({
            "memberId": 1024, "nickname": "小明", "amountMoney": "12.5", "money": 3,
            "telephone": "13800000000", "message": "4条", "materials": 2, "isAuth": "YES",
            "canCash": "8.25", "todayIncome": "1.00", "cashUrl": "https:\/\/h/cash",
            "notice": {"title": "公告"}, "carousel": [], "token": "tok",
            "appMyMenu": [{"ico": "i", "key": "sign", "name": "签到", "sort": "2", "type": 1,
                           "url": "u"}, {"key": "school"}],
            "gift": {"id": 9, "type": 2, "title": "红包", "money": "1.5"}
        })"));
        QCOMPARE(u.memberId, QStringLiteral("1024"));
        QCOMPARE(u.nickname, QStringLiteral("小明"));
        QCOMPARE(u.amountMoney, 12.5f);
        QCOMPARE(u.money, 3.0f);
        QCOMPARE(u.messageCount, 4);
        QCOMPARE(u.materials, 2);
        QCOMPARE(u.isAuth, true);
        QCOMPARE(u.canCash, 8.25f);
        QCOMPARE(u.cashUrl, QStringLiteral("https://h/cash"));
        QCOMPARE(u.notice->value("title").toString(), QStringLiteral("公告"));
        QVERIFY(!u.carousel); // empty array: absent
        // "sex" is not in the JSON, yet it comes back empty but not null, unlike the campaign
        // texts checked below, which stay null; both states are checked because QString keeps them
        // apart.
        QVERIFY(u.sex.isEmpty() && !u.sex.isNull());

        // An entry with only "key" still makes an element, with its other texts empty; "sort"
        // given as the text "2" reads as the int 2.
        QCOMPARE(u.appMyMenu.size(), 2);
        QCOMPARE(u.appMyMenu[0].key, QStringLiteral("sign"));
        QCOMPARE(u.appMyMenu[0].name, QStringLiteral("签到"));
        QCOMPARE(u.appMyMenu[0].sort, 2);
        QCOMPARE(u.appMyMenu[0].type, 1);
        QCOMPARE(u.appMyMenu[1].key, QStringLiteral("school"));
        QVERIFY(u.appMyMenu[1].url.isEmpty());

        // The gift's id and type are the JSON numbers 9 and 2 but are held as the strings "9" and
        // "2", while money "1.5" stays text as given.
        QCOMPARE(u.gift.id, QStringLiteral("9")); // formatted text
        QCOMPARE(u.gift.type, QStringLiteral("2"));
        QCOMPARE(u.gift.money, QStringLiteral("1.5"));
        QVERIFY(u.gift.remark.isEmpty() && !u.gift.remark.isNull());
        // "campaign" missing: built all the same, every text absent.
        QVERIFY(u.campaign.id.isNull());
        QVERIFY(u.campaign.pecent.isNull());
    }

    void absentMember()
    {
        // Undefined rather than an object: every field keeps its default.
        const User u = makeRecord<User>(QJsonValue::Undefined);
        QVERIFY(u.memberId.isNull());
        QVERIFY(u.nickname.isNull());
        QCOMPARE(u.money, 0.0f);
        QVERIFY(u.appMyMenu.isEmpty());
        QVERIFY(!u.notice);
        QVERIFY(u.gift.id.isNull() && u.gift.money.isNull());
        QVERIFY(u.campaign.total.isNull());
    }

    void campaignPercent_data()
    {
        // Each row's campaign text is raw JSON that campaignPercent splices into {"campaign": %1}.
        QTest::addColumn<QString>("campaign");
        QTest::addColumn<QString>("pecent"); // null: absent
        // Taken together, the rows show that pecent is built only when total reads as a positive
        // number, given as a number or as text that starts with digits ("20abc" passes, "abc", 0
        // and a missing total give null), and that a missing taked leaves an empty gap before the
        // slash.
        QTest::newRow("20 and 3") << R"({"total": 20, "taked": 3})"
                                  << QStringLiteral("红包总数：3/20个");
        QTest::newRow("texts") << R"({"total": "20", "taked": "3"})"
                               << QStringLiteral("红包总数：3/20个");
        QTest::newRow("total 20abc") << R"({"total": "20abc", "taked": "3"})"
                                     << QStringLiteral("红包总数：3/20abc个");
        QTest::newRow("total 0") << R"({"total": 0, "taked": 3})" << QString();
        QTest::newRow("total missing") << R"({"taked": 3})" << QString();
        QTest::newRow("total abc") << R"({"total": "abc", "taked": 3})" << QString();
        QTest::newRow("taked missing") << R"({"total": 5})" << QStringLiteral("红包总数：/5个");
        // "%2%1" in taked comes out unchanged, so the substituted values are not read again as
        // placeholders.
        QTest::newRow("percent signs stay text") << R"({"total": "5", "taked": "%2%1"})"
                                                 << QStringLiteral("红包总数：%2%1/5个");
    }
    void campaignPercent()
    {
        QFETCH(QString, campaign);
        QFETCH(QString, pecent);
        const User u = makeRecord<User>(parseObject(QStringLiteral(R"({"campaign": %1})").arg(campaign)));
        QCOMPARE(u.campaign.pecent, pecent);
        // QCOMPARE treats a null and an empty QString as equal, so this line is what tells an
        // absent pecent from an empty one.
        QCOMPARE(u.campaign.pecent.isNull(), pecent.isNull());
    }

    // The token rule: which token the record carries and which stays stored as
    // "access_token".
    void tokenRule_data()
    {
        QTest::addColumn<QString>("stored"); // "access_token" before; null: none
        QTest::addColumn<QString>("member"); // the member JSON; empty: built from nothing
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("storedAfter"); // null: still none
        // Rows: a non-empty token in the member replaces the stored one; an empty, null or missing
        // token gives an empty record token and leaves storage untouched; with no member at all
        // the record takes the stored token.
        QTest::newRow("login answer") << QString() << R"({"token": "new"})" << "new" << "new";
        QTest::newRow("newer login") << "old" << R"({"token": "new"})" << "new" << "new";
        QTest::newRow("empty token keeps stored") << "old" << R"({"token": ""})" << "" << "old";
        QTest::newRow("without token key") << "old" << R"({"memberId": 1})" << "" << "old";
        QTest::newRow("null token") << "old" << R"({"token": null})" << "" << "old";
        QTest::newRow("no member, stored") << "old" << "" << "old" << "old";
        QTest::newRow("no member, none stored") << QString() << "" << "" << QString();
    }
    void tokenRule()
    {
        QFETCH(QString, stored);
        QFETCH(QString, member);
        QFETCH(QString, token);
        QFETCH(QString, storedAfter);
        // A null stored value writes nothing, so that row starts without the key.
        if (!stored.isNull())
            UserDefaults::standard().setObject(stored, "access_token");
        // An empty member string builds from Undefined, the same input absentMember uses.
        const User u = makeRecord<User>(member.isEmpty() ? QJsonValue(QJsonValue::Undefined)
                                                         : parseObject(member));
        QCOMPARE(u.token, token);
        // The token is never null, even when neither the JSON nor the storage has one.
        QVERIFY(!u.token.isNull());
        QCOMPARE(UserDefaults::standard().stringForKey("access_token"), storedAfter);
        // Needed beside the line above because a null storedAfter would compare equal to an empty
        // stored string.
        QCOMPARE(UserDefaults::standard().contains("access_token"), !storedAfter.isNull());
    }
};

QTEST_GUILESS_MAIN(UserTest)
#include "tst_user.moc"
