/*
 * Tests the records used for sharing: Home articles, HomeList and TZImageList pages, TZImage and
 * TaskGroup. Home's qqURL and weiboURL replace an article URL's host with a domain from the
 * installed configuration. configureDomains therefore installs a fresh configuration before each
 * case. urlsFollowTheCurrentConfiguration shows that the URLs reflect the configuration at the
 * time of the call, not the time the record was built.
 */
#include "core/ConfigManger.h"
#include "model/Home.h"
#include "model/TZImage.h"
#include "model/TaskGroup.h"

#include "TestSupport.h"

#include <QJsonDocument>
#include <QTest>

#include <memory>

namespace {
// A null argument leaves its key out of the configuration, while an empty text is written as an
// empty domain. The "empty domain" and "absent domain" rows rely on this difference.
void configureDomains(const QString& qq, const QString& weibo)
{
    QJsonObject o;
    if (!qq.isNull())
        o.insert(QStringLiteral("qqDomain"), qq);
    if (!weibo.isNull())
        o.insert(QStringLiteral("weiboDomain"), weibo);
    installConfig(o);
}
} // namespace

class ShareRecordsTest : public AppStateTest
{
    Q_OBJECT

private slots:
    void homeFields()
    {
        // The numeric id 42 reads as text, the "2" texts convert to integers, "description" fills
        // descri, and the shareConfig element with platform 9 stays in the list as platform 0.
        const Home home = makeRecord<Home>(parseObject("{\"id\": 42, \"title\": \"t\", \"isHighPrice\": \"2\", \"shareType\": \"2\", \"description\": \"d\", \"weixin\": {\"appId\": \"wxabc\"}, \"shareConfig\": [{\"platform\": 3, \"title\": \"微信\", \"show\": 1}, {\"platform\": 9}], \"quickShare\": 1}"));
        QCOMPARE(home.id, QStringLiteral("42"));
        // The input has no cover key, so cover is only the suffix ?imageView2/2/w/200/h/160 on an
        // empty text.
        QCOMPARE(home.cover, QStringLiteral("?imageView2/2/w/200/h/160"));
        QCOMPARE(home.isHighPrice, 2);
        QCOMPARE(home.shareType, 2);
        QCOMPARE(home.descri, QStringLiteral("d"));
        QVERIFY(home.weixin);
        QCOMPARE(home.weixin->value(QStringLiteral("appId")).toString(), QStringLiteral("wxabc"));
        QCOMPARE(home.shareConfig.size(), 2);
        QCOMPARE(home.shareConfig.at(0).platform, 3);
        QCOMPARE(home.shareConfig.at(1).platform, 0);
        QVERIFY(!home.url.isNull()); // read from an object: empty, not absent
        QVERIFY(home.url.isEmpty());

        // A default-constructed Home has a null url and no share configs, unlike one read from an
        // object.
        const Home absent;
        QVERIFY(absent.url.isNull());
        QVERIFY(absent.shareConfig.isEmpty());
        // A shareType that is an object reads as 0, and that input yields no share configs.
        QVERIFY(makeRecord<Home>(parseObject("{\"shareType\": {\"a\": 1}}")).shareConfig.isEmpty());
        QCOMPARE(makeRecord<Home>(parseObject("{\"shareType\": {\"a\": 1}}")).shareType, 0);
    }

    void qqAndWeiboUrl_data()
    {
        QTest::addColumn<QString>("qqDomain");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("type");
        // A null expected means the URL is absent, null rather than empty.
        QTest::addColumn<QString>("expected"); // null: absent
        const QString qq = QStringLiteral("qq.example.cn");
        // Path, query, port and user info are kept and only the host is replaced. A URL with no
        // path gives nothing, while one ending in a slash is rewritten.
        QTest::newRow("path and query") << qq << "http://news.example.com/a/b.html?id=3&x=y" << "1"
                                        << "http://qq.example.cn/a/b.html?id=3&x=y";
        QTest::newRow("port kept") << qq << "https://news.example.com:8443/a" << "1"
                                   << "https://qq.example.cn:8443/a";
        QTest::newRow("port only") << qq << "http://news.example.com:8080" << "1"
                                   << "http://qq.example.cn:8080";
        QTest::newRow("user info kept") << qq << "http://user:pw@news.example.com/p?q=1" << "1"
                                        << "http://user:pw@qq.example.cn/p?q=1";
        QTest::newRow("bare host") << qq << "http://news.example.com" << "1" << QString();
        QTest::newRow("host and slash") << qq << "http://news.example.com/" << "1"
                                        << "http://qq.example.cn/";
        // Types "20" and "20abc", whose integer prefix is 20, suppress the rewrite, but "201" does
        // not.
        QTest::newRow("type 20") << qq << "http://news.example.com/a" << "20" << QString();
        QTest::newRow("type 20abc") << qq << "http://news.example.com/a" << "20abc" << QString();
        QTest::newRow("type 201") << qq << "http://news.example.com/a" << "201"
                                  << "http://qq.example.cn/a";
        // An empty domain, an absent domain, a URL without a scheme and an empty URL each give a
        // null result.
        QTest::newRow("empty domain") << "" << "http://news.example.com/a" << "1" << QString();
        QTest::newRow("absent domain") << QString() << "http://news.example.com/a" << "1" << QString();
        QTest::newRow("no scheme") << qq << "news.example.com/a" << "1" << QString();
        QTest::newRow("empty url") << qq << "" << "1" << QString();
    }
    void qqAndWeiboUrl()
    {
        QFETCH(QString, qqDomain);
        QFETCH(QString, url);
        QFETCH(QString, type);
        QFETCH(QString, expected);
        configureDomains(qqDomain, QStringLiteral("wb.example.cn"));
        QJsonObject o{{QStringLiteral("url"), url}, {QStringLiteral("type"), type}};
        const Home home = makeRecord<Home>(o);
        QCOMPARE(home.qqURL(), expected);
        // Checked separately because QCOMPARE on QString treats null and empty as equal.
        QCOMPARE(home.qqURL().isNull(), expected.isNull());
        // The Weibo variant follows the same rule with its own domain.
        if (!expected.isNull() && !qqDomain.isEmpty()) {
            QString weibo = expected;
            weibo.replace(qqDomain, QStringLiteral("wb.example.cn"));
            QCOMPARE(home.weiboURL(), weibo);
        }
    }

    void urlsFollowTheCurrentConfiguration()
    {
        // With no weiboDomain configured, weiboURL is null. After the second configureDomains the
        // same Home gives the new hosts.
        configureDomains(QStringLiteral("one.cn"), QString());
        const Home home = makeRecord<Home>(parseObject("{\"url\": \"http://a.com/x\"}"));
        QCOMPARE(home.qqURL(), QStringLiteral("http://one.cn/x"));
        QVERIFY(home.weiboURL().isNull());
        configureDomains(QStringLiteral("two.cn"), QStringLiteral("w.cn"));
        QCOMPARE(home.qqURL(), QStringLiteral("http://two.cn/x"));
        QCOMPARE(home.weiboURL(), QStringLiteral("http://w.cn/x"));
    }

    void homeListPage()
    {
        // The count, page and type numbers and the string ids carry into HomeList, and an empty
        // object gives an empty list.
        const HomeList page = makeRecord<HomeList>(parseObject("{\"count\": 2, \"lastPage\": 1, \"page\": 1, \"type\": 3, \"list\": [{\"id\": \"a\"}, {\"id\": \"b\"}]}"));
        QCOMPARE(page.count, 2);
        QCOMPARE(page.lastPage, 1);
        QCOMPARE(page.type, 3);
        QCOMPARE(page.list.size(), 2);
        QCOMPARE(page.list.at(1).id, QStringLiteral("b"));
        QVERIFY(makeRecord<HomeList>(parseObject("{}")).list.isEmpty());
    }

    void tzImage()
    {
        // "id" fills tz_id and "imageBig" 12 becomes the text "12" in tz_image_large.
        // tz_image_small again holds only its suffix, since no source key is given, and "startX"
        // fills tz_qr_x.
        const TZImage image = makeRecord<TZImage>(parseObject("{\"id\": \"7\", \"imageBig\": 12, \"income\": \"0.5\", \"startX\": \"10\", \"codeUrl\": \"http://q\", \"weixin\": {}}"));
        QCOMPARE(image.tz_id, QStringLiteral("7"));
        QCOMPARE(image.tz_image_small, QStringLiteral("?imageView2/2/w/600/h/400"));
        QCOMPARE(image.tz_image_large, QStringLiteral("12"));
        QCOMPARE(image.tz_qr_x, QStringLiteral("10"));
        QVERIFY(!image.tz_wx); // an empty object is absent
        const TZImageList page = makeRecord<TZImageList>(parseObject("{\"list\": [{\"id\": 1}]}"));
        QCOMPARE(page.list.size(), 1);
    }

    void taskGroups()
    {
        // checkingList fills auditGroup with type 0, the empty expireList leaves expireGroup
        // absent, and startList fills startGroup with type 2.
        const TaskGroup groups = makeRecord<TaskGroup>(parseObject("{ \"checkingList\": [{\"id\": \"1\", \"status\": 9, \"joinExpireTime\": \"30\"}, {\"id\": \"2\"}], \"expireList\": [], \"startList\": [{\"id\": \"3\", \"description\": \"go\"}], \"joinMessage\": 5, \"joinMoney\": \"1.5\"}"));
        QVERIFY(groups.auditGroup);
        QCOMPARE(groups.auditGroup->type, 0);
        QCOMPARE(groups.auditGroup->group.size(), 2);
        // An item's status comes from its group, not from its own "status" key: 9 becomes 0 in the
        // audit group, and the start item, with no status key, gets 2.
        QCOMPARE(groups.auditGroup->group.at(0).status, 0);
        QCOMPARE(groups.auditGroup->group.at(0).joinExpireTime, 30);
        QCOMPARE(groups.auditGroup->group.at(1).id, QStringLiteral("2"));
        QVERIFY(!groups.expireGroup);
        QVERIFY(!groups.completeGroup);
        QVERIFY(groups.startGroup);
        QCOMPARE(groups.startGroup->type, 2);
        QCOMPARE(groups.startGroup->group.at(0).status, 2);
        QCOMPARE(groups.startGroup->group.at(0).descri, QStringLiteral("go"));
        // joinMessage 5 and joinMoney "1.5" are both held as text.
        QCOMPARE(groups.joinMessage, QStringLiteral("5"));
        QCOMPARE(groups.joinMoney, QStringLiteral("1.5"));
    }
};

QTEST_GUILESS_MAIN(ShareRecordsTest)
#include "tst_sharerecords.moc"
