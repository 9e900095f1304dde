/*
 * Checks how AppConfig turns a configuration answer into typed fields, and what building one does
 * to the stored token. Each test feeds JSON through makeRecord and compares the fields that
 * result. The cases cover lenient conversion of numbers and texts, optional nested records, and
 * the difference between an absent answer and an object that lacks keys. The token test also reads
 * the settings file through its own QSettings, so it sees what reached the file rather than only
 * what UserDefaults reports.
 */
#include "TestSupport.h"

#include "core/AppPaths.h"
#include "model/AppConfig.h"
#include "platform/UserDefaults.h"

#include <QJsonDocument>
#include <QSettings>
#include <QTest>

namespace {
// What the settings file on disk holds under a key (a separate reader of the file).
QVariant onDisk(const QString& key)
{
    // A new QSettings on each call reads the key in INI format from the path
    // AppPaths::settingsFile() gives. An absent key yields an invalid QVariant, which the token
    // test checks for.
    return QSettings(AppPaths::settingsFile(), QSettings::IniFormat).value(key);
}
} // namespace

class AppConfigTest : public AppStateTest
{
    Q_OBJECT

private slots:
    void readsEveryKindOfField()
    {
        // The input mixes kinds on purpose: "logon" is the text YES, "startsReload" the number 1,
        // and "limitCash" a number followed by text. The second tabMenu and inviteShareUrl
        // elements give fields as texts where the first gives numbers, so one record exercises
        // every lenient conversion.
        const AppConfig c = makeRecord<AppConfig>(parseObject(R"({
            "logon": "YES", "startsReload": 1, "limitCash": "50元", "inviteUrl": "https:\/\/h/i",
            "missionUrl": "https:\/\/h/m", "apiUrl": "https:\/\/api.h", "qqDomain": "q.h",
            "weiboDomain": "w.h", "homeMenu": [1], "imageMoneyButton": ["downImage"],
            "signin": ["0.1", "0.2"], "shareCirclePrice": [], "shareList": "s",
            "shareImage": "https:\/\/h/bg.png", "starts": false, "token": "cfg-token",
            "wechatId": "wx", "contentButtonText": {"content": "分享赚钱"},
            "h5Url": {"about": "https:\/\/h/about/", "regProtocol": "https:\/\/h/reg"},
            "shareLimit": {"times": 3, "interval": 10},
            "open": {"weixin": {"appId": "wx123"}},
            "tabMenu": [{"index": 0, "show": 1, "name": "首页"}, {"index": "1", "show": "0", "name": 5}],
            "inviteShareUrl": [{"platform": 4, "title": "朋友圈", "show": 1},
                               {"platform": 6, "title": "其他", "show": 1},
                               {"platform": "3", "title": "微信", "show": 0}],
            "share": {"title": "邀请", "description": "来赚钱", "icon": "https:\/\/h/icon.png"},
            "version": {"versionInt": "20104", "isForce": "true", "url": "https:\/\/h/dl",
                        "introduce": "修复", "dtu": 100, "date": "2016", "platform": "ios",
                        "versionSn": "2.1.4"},
            "ad": {"memberIncome": {"adPositionId": 123456, "isOpen": 1},
                   "memberInfo": {"adPositionId": "abc"}},
            "adOpenScreen": {"adPositionId": "splash", "isOpen": "YES"}
        })"));
        // Both "YES" and 1 read as true, and the leading 50 of "50元" becomes the integer 50, the
        // same numeric-prefix rule by which "12abc" gives 12 in the reader tests.
        QCOMPARE(c.logon, true);
        QCOMPARE(c.startsReload, true);
        QCOMPARE(c.limitCash, 50);
        QCOMPARE(c.inviteUrl, "https://h/i");
        QCOMPARE(c.missionUrl, "https://h/m");
        QCOMPARE(c.apiUrl, "https://api.h");
        QCOMPARE(c.qqDomain, "q.h");
        QCOMPARE(c.weiboDomain, "w.h");
        // Field names do not follow the JSON keys here: homeMenu lands in tab_menu,
        // imageMoneyButton in imageShareButtons and signin in sign.
        QCOMPARE(c.tab_menu, std::optional(QJsonArray{1}));
        QVERIFY(c.imageShareButtons->contains(QJsonValue("downImage")));
        QCOMPARE(c.sign->size(), 2);
        QVERIFY(!c.shareCirclePrice); // an empty array reads as absent
        QCOMPARE(c.shareList, "s");
        // shareImage keeps the raw QJsonValue rather than converting it to a QString.
        QCOMPARE(c.shareImage, QJsonValue("https://h/bg.png"));
        QCOMPARE(c.starts, false);
        QCOMPARE(c.token, "cfg-token");
        QCOMPARE(c.wechatId, "wx");
        // AppConfig::entry takes an optional object and a key. contentButtonText, h5Url and
        // wxConfig are all read through it, and wxConfig comes from the nested open.weixin object.
        QCOMPARE(AppConfig::entry(c.contentButtonText, "content"), "分享赚钱");
        QCOMPARE(AppConfig::entry(c.h5Url, "about"), "https://h/about/");
        // The object under "shareLimit" is kept whole as shareInterval and read by key, so "times"
        // gives 3.
        QCOMPARE(c.shareInterval->value("times").toInt(), 3);
        QCOMPARE(AppConfig::entry(c.wxConfig, "appId"), "wx123");

        // The second tab element gives index "1" and show "0" as texts and its name as the number
        // 5. Index and show still convert, to 1 and 0.
        QCOMPARE(c.tab.size(), 2);
        QCOMPARE(c.tab[0].name, "首页");
        QCOMPARE(c.tab[0].show, 1);
        QCOMPARE(c.tab[1].index, 1);
        QCOMPARE(c.tab[1].show, 0);

        // Three inviteShareUrl entries yield three ShareConfig items in order. Platform 6 becomes
        // 0 while its title survives, and the text "3" becomes 3.
        QCOMPARE(c.shareConfig.size(), 3);
        QCOMPARE(c.shareConfig[0].platform, 4);
        QCOMPARE(c.shareConfig[1].platform, 0); // not a share code: kept in the list as 0
        QCOMPARE(c.shareConfig[1].title, "其他");
        QCOMPARE(c.shareConfig[2].platform, 3);
        QCOMPARE(c.shareConfig[2].show, 0);

        QVERIFY(c.share);
        QCOMPARE(c.share->title, "邀请");
        // The JSON key "description" fills descri.
        QCOMPARE(c.share->descri, "来赚钱");
        QCOMPARE(c.share->icon, "https://h/icon.png");

        QVERIFY(c.version);
        // The texts "20104" and "true" convert to 20104 and true. The date and platform keys in
        // the input are not checked.
        QCOMPARE(c.version->versionInt, 20104);
        QCOMPARE(c.version->isForce, true);
        QCOMPARE(c.version->url, "https://h/dl");
        QCOMPARE(c.version->introduce, "修复");
        QCOMPARE(c.version->dtu, 100);
        QCOMPARE(c.version->versionSn, "2.1.4");

        // The numeric adPositionId 123456 under ad.memberIncome comes back as the text "123456".
        // memberInfo has no isOpen, so it reads as false.
        QCOMPARE(c.memberIncomeAd.adPositionId, "123456"); // formatted text
        QCOMPARE(c.memberIncomeAd.isOpen, true);
        QCOMPARE(c.memberInfoAd.adPositionId, "abc");
        QCOMPARE(c.memberInfoAd.isOpen, false);
        // openScreenAd stays null even though the input has adOpenScreen. That object fills c.ad
        // instead, and its isOpen "YES" reads as true.
        QVERIFY(c.openScreenAd.adPositionId.isNull()); // always built, from nothing
        QCOMPARE(c.ad.adPositionId, "splash");
        QCOMPARE(c.ad.isOpen, true);
    }

    // Absent (no cached answer) versus an answer that lacks the keys.
    void absentVersusEmptyObject()
    {
        // QJsonValue::Undefined stands for no cached answer: texts stay null, lists stay empty,
        // optional records are absent and shareImage is undefined.
        const AppConfig absent = makeRecord<AppConfig>(QJsonValue::Undefined);
        QVERIFY(absent.apiUrl.isNull());
        QVERIFY(absent.token.isNull());
        QVERIFY(absent.tab.isEmpty());
        QVERIFY(absent.shareConfig.isEmpty());
        QVERIFY(!absent.version && !absent.share && !absent.wxConfig && !absent.h5Url);
        QVERIFY(absent.shareImage.isUndefined());
        QVERIFY(absent.ad.adPositionId.isNull());
        QVERIFY(absent.memberIncomeAd.adPositionId.isNull());
        QCOMPARE(absent.memberInfoAd.isOpen, false);

        // An empty object is an answer with no keys. Its texts become empty but not null, which
        // lets callers tell it from the absent case above, while optional records such as version
        // still stay absent.
        const AppConfig empty = makeRecord<AppConfig>(QJsonObject());
        QVERIFY(!empty.apiUrl.isNull());
        QVERIFY(empty.apiUrl.isEmpty());
        QVERIFY(!empty.token.isNull());
        QVERIFY(empty.inviteUrl.isEmpty() && !empty.inviteUrl.isNull());
        QVERIFY(empty.tab.isEmpty()); // "tabMenu" missing: empty, never absent
        QVERIFY(!empty.version);
        QVERIFY(empty.ad.adPositionId.isNull()); // "adOpenScreen" missing: built from nothing
    }

    // Each row places one JSON value under both "version" and "share", and built says whether both
    // optional records should exist. Only objects produce them, the empty object included.
    void nestedRecordsOnlyFromObjects_data()
    {
        QTest::addColumn<QString>("value"); // the JSON under "version" and "share"; "" = missing
        QTest::addColumn<bool>("built");
        QTest::newRow("empty object") << "{}" << true;
        QTest::newRow("object") << R"({"versionInt": 1})" << true;
        QTest::newRow("missing") << "" << false;
        QTest::newRow("null") << "null" << false;
        QTest::newRow("text") << R"("2.1.4")" << false;
        QTest::newRow("array") << R"([{"versionInt": 1}])" << false;
    }
    void nestedRecordsOnlyFromObjects()
    {
        QFETCH(QString, value);
        QFETCH(bool, built);
        // For the missing row the text is just "{}", so neither key is present. Otherwise %1 is
        // filled twice, so the null row gives {"version": null, "share": null}.
        const QString json = value.isEmpty()
            ? QStringLiteral("{}")
            : QStringLiteral(R"({"version": %1, "share": %1})").arg(value);
        const AppConfig c = makeRecord<AppConfig>(QJsonDocument::fromJson(json.toUtf8()).object());
        QCOMPARE(bool(c.version), built);
        QCOMPARE(bool(c.share), built);
        // Only the "{}" row is checked field by field. The "object" row, with versionInt 1, is
        // covered by the built check alone.
        if (value == "{}") {
            // An empty object gives a Version with zero fields: no update prompt.
            QCOMPARE(c.version->versionInt, 0);
            QCOMPARE(c.version->isForce, false);
            QVERIFY(c.version->url.isEmpty());
            QVERIFY(c.share->title.isEmpty());
        }
    }

    // wxConfig is set only when "open" is an object holding a non-empty "weixin" object. Each of
    // the other rows breaks one of those conditions and expects a null appId.
    void wxConfigNeedsOpenAndWeixin_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("appId"); // null: wxConfig absent
        QTest::newRow("both") << R"({"open": {"weixin": {"appId": "wx9"}}})" << "wx9";
        QTest::newRow("open without weixin") << R"({"open": {"qq": {"appId": "q"}}})" << QString();
        QTest::newRow("empty weixin") << R"({"open": {"weixin": {}}})" << QString();
        QTest::newRow("weixin at top level") << R"({"weixin": {"appId": "wx9"}})" << QString();
        QTest::newRow("open is text") << R"({"open": "weixin"})" << QString();
    }
    void wxConfigNeedsOpenAndWeixin()
    {
        QFETCH(QString, json);
        QFETCH(QString, appId);
        const AppConfig c = makeRecord<AppConfig>(QJsonDocument::fromJson(json.toUtf8()).object());
        // A null appId means wxConfig is absent, and entry on an absent config is expected to give
        // a null text rather than an empty one.
        QCOMPARE(bool(c.wxConfig), !appId.isNull());
        QCOMPARE(AppConfig::entry(c.wxConfig, "appId"), appId);
    }

    // shareImage keeps exactly what the key holds: a missing key gives undefined, JSON null gives
    // a null value, and a number stays a number.
    void shareImageIsTakenAsStored()
    {
        QVERIFY(makeRecord<AppConfig>(parseObject("{}")).shareImage.isUndefined());
        QVERIFY(makeRecord<AppConfig>(parseObject(R"({"shareImage": null})")).shareImage.isNull());
        QCOMPARE(makeRecord<AppConfig>(parseObject(R"({"shareImage": 5})")).shareImage, QJsonValue(5));
    }

    // Building a configuration stores its token under "token" and writes it to disk at once;
    // an absent token removes the key.
    void tokenIsStoredInUserDefaults()
    {
        // The returned record is discarded; only its effect on UserDefaults and on the settings
        // file is checked.
        makeRecord<AppConfig>(parseObject(R"({"token": "t-1"})"));
        QCOMPARE(UserDefaults::standard().stringForKey("token"), "t-1");
        QCOMPARE(onDisk("token").toString(), "t-1");

        // An answer without a token still stores the key, holding the empty text, because a
        // missing text read from an object is empty.
        makeRecord<AppConfig>(parseObject(R"({"apiUrl": "x"})")); // missing: the empty text
        QVERIFY(UserDefaults::standard().contains("token"));
        QCOMPARE(onDisk("token").toString(), QString(""));

        // Only the absent answer removes the key, both from UserDefaults and from the file, where
        // onDisk then returns an invalid QVariant.
        makeRecord<AppConfig>(QJsonValue::Undefined);
        QVERIFY(!UserDefaults::standard().contains("token"));
        QVERIFY(!onDisk("token").isValid());
    }

    void signRecord()
    {
        // todaySign "1" converts to true and the income text "0.5" to a float, while
        // tomorrowSignIncome arrives as a number.
        const Sign s = makeRecord<Sign>(parseObject(R"({"todaySign": "1", "todaySignIncome": "0.5",
                                                  "tomorrowSignIncome": 1.25})"));
        QCOMPARE(s.todaySign, true);
        QCOMPARE(s.todaySignIncome, 0.5f);
        QCOMPARE(s.tomorrowSignIncome, 1.25f);
        // A default-constructed Sign, with nothing read, has zero income.
        const Sign none;
        QCOMPARE(none.todaySignIncome, 0.0f);
    }
};

QTEST_GUILESS_MAIN(AppConfigTest)
#include "tst_appconfig.moc"
