/*
 * Tests ConfigManger: a configuration built lazily from the cached "config_file" and then held,
 * the channel and version code derived from BundleInfo, a kept device identifier, and the "data"
 * channel array of a document. It also tests the unchosen menu channels, which are computed from
 * "all_menu.txt" and "menu.txt" on each call. The documents are written with Interface::writeFile
 * into the store that the manager reads, and each slot starts from the state that AppStateTest
 * provides.
 */
#include "TestSupport.h"

#include "core/ConfigManger.h"
#include "core/Interface.h"
#include "platform/BundleInfo.h"
#include "platform/UserDefaults.h"

#include <QJsonDocument>
#include <QTest>

namespace {
// A channel answer whose "data" is the channel array of the given ids; sort = position from
// the end, so the sorted order is the reverse of the given order.
QJsonObject channelDocument(const QList<int>& ids, bool dataIsPage = false)
{
    // Example: ids {1, 2, 3} get sort 3, 2, 1, so sorting by sort gives 3, 2, 1.
    QJsonArray channels;
    for (int i = 0; i < ids.size(); ++i)
        channels.append(QJsonObject{{"id", ids[i]}, {"sort", int(ids.size() - i)},
                                    {"type", QStringLiteral("频道%1").arg(ids[i])}});
    // The page form puts the array under "data.list", so both shapes channelArray accepts can be
    // written.
    if (dataIsPage)
        return QJsonObject{{"code", 0}, {"data", QJsonObject{{"list", channels}}}};
    return QJsonObject{{"code", 0}, {"data", channels}};
}
} // namespace

class ConfigMangerTest : public AppStateTest
{
    Q_OBJECT

private slots:
    void configIsReadLazilyFromTheCachedAnswer()
    {
        QVERIFY(Interface::writeFile(
            parseObject(R"({"code": 0, "data": {"apiUrl": "https:\/\/api.h", "token": "c1", )"
                  R"("tabMenu": [{"name": "首页", "show": 1}]}})"),
            "config_file"));
        ConfigManger* m = ConfigManger::manger();
        QCOMPARE(m->config().apiUrl, QStringLiteral("https://api.h"));
        // tab is filled from "tabMenu", which has one entry here.
        QCOMPARE(m->config().tab.size(), 1);
        // Building it stored its token.
        QCOMPARE(UserDefaults::standard().stringForKey("token"), QStringLiteral("c1"));

        // Held: a newer document is not read again until the configuration is replaced.
        QVERIFY(Interface::writeFile(parseObject(R"({"data": {"apiUrl": "https:\/\/other"}})"),
                                     "config_file"));
        // The first call to config() built and kept the configuration, so the newer file is not
        // seen.
        QCOMPARE(m->config().apiUrl, QStringLiteral("https://api.h"));
        // setConfig replaces the held configuration, and that is the only way a new apiUrl shows
        // here.
        m->setConfig(makeRecord<AppConfig>(parseObject(R"({"apiUrl": "https:\/\/set"})")));
        QCOMPARE(m->config().apiUrl, QStringLiteral("https://set"));
    }

    void missingDocumentGivesAnEmptyConfigurationThatIsHeld()
    {
        // A token stored beforehand is gone once the empty configuration has been built, as the
        // check below shows.
        UserDefaults::standard().setObject("stale", "token");
        ConfigManger* m = ConfigManger::manger();
        QVERIFY(m->config().apiUrl.isNull());
        QVERIFY(m->config().tab.isEmpty());
        QVERIFY(!UserDefaults::standard().contains("token"));
        QVERIFY(Interface::writeFile(parseObject(R"({"data": {"apiUrl": "https:\/\/late"}})"),
                                     "config_file"));
        // The empty result is held just like one that was read: a document written later is
        // ignored.
        QVERIFY(m->config().apiUrl.isNull());
    }

    void channelFollowsTheBundleIdentifier_data()
    {
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<QString>("channel");
        QTest::newRow("store") << "com.plumHollow.Yarrowlet" << "100";
        // Only this identifier maps to "101"; the lower-case spelling in the next row gets the
        // store channel.
        QTest::newRow("inHouse") << "com.plumHollow.Yarrowlet.inHouse" << "101";
        QTest::newRow("case matters") << "com.plumHollow.inhouse" << "100";
    }
    void channelFollowsTheBundleIdentifier()
    {
        QFETCH(QString, identifier);
        QFETCH(QString, channel);
        // A copy of the built-in info with one field changed, so that only the field under test
        // differs.
        BundleInfo info = BundleInfo::builtIn();
        info.bundleIdentifier = identifier;
        BundleInfo::setCurrent(info);
        QCOMPARE(ConfigManger::manger()->channel(), channel);
    }

    void versionCode_data()
    {
        QTest::addColumn<QString>("shortVersion");
        QTest::addColumn<QString>("code");
        // AKU keeps the first part and pads each later part to two digits: "2" + "01" + "03" =
        // "20103"; for 2.10.3 the part 10 stays "10", giving "201003"; 3.0 gives "300"; a lone "7"
        // stays "7".
        QTest::newRow("2.1.3") << "2.1.3" << "20103";
        QTest::newRow("2.10.3, parts not padded") << "2.10.3" << "201003";
        QTest::newRow("3.0") << "3.0" << "300";
        QTest::newRow("no dots") << "7" << "7";
    }
    void versionCode()
    {
        QFETCH(QString, shortVersion);
        QFETCH(QString, code);
        BundleInfo info = BundleInfo::builtIn();
        info.shortVersion = shortVersion;
        BundleInfo::setCurrent(info);
        QCOMPARE(ConfigManger::manger()->shortVersion(), shortVersion);
        QCOMPARE(ConfigManger::manger()->AKU(), code);
    }

    void deviceIdentifierIsKept()
    {
        ConfigManger* m = ConfigManger::manger();
        // The first call makes a non-empty identifier and later calls return the same one until
        // setUUID overrides it.
        const QString first = m->UUID();
        QVERIFY(!first.isEmpty());
        QCOMPARE(m->UUID(), first);
        m->setUUID("DEVICE-1");
        QCOMPARE(m->UUID(), QStringLiteral("DEVICE-1"));
    }

    void channelArrayOfADocument_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<int>("channels"); // -1: absent
        QTest::newRow("data array") << R"({"data": [{"id": 1}, {"id": 2}]})" << 2;
        QTest::newRow("data page") << R"({"data": {"list": [{"id": 1}]}})" << 1;
        // Both a page without "list" and a text "data" give no array at all rather than an empty
        // one.
        QTest::newRow("page without list") << R"({"data": {"count": 0}})" << -1;
        QTest::newRow("data text") << R"({"data": "x"})" << -1;
        QTest::newRow("no data") << R"({"code": 0})" << -1;
    }
    void channelArrayOfADocument()
    {
        QFETCH(QString, document);
        QFETCH(int, channels);
        const auto array = ConfigManger::channelArray(parseObject(document));
        QCOMPARE(array ? int(array->size()) : -1, channels);
        // No document gives no array.
        QVERIFY(!ConfigManger::channelArray(std::nullopt));
    }

    void unChoosedMenus_data()
    {
        // An empty list means that the document is not written at all.
        QTest::addColumn<QList<int>>("all");    // ids in "all_menu.txt"; empty: no document
        QTest::addColumn<QList<int>>("chosen"); // ids in "menu.txt"; empty: no document
        QTest::addColumn<bool>("chosenAsPage"); // "menu.txt" "data" is {"list": [...]}
        QTest::addColumn<QList<int>>("expected");
        // sort runs backwards (see channelDocument): all = 1,2,3,4 sorts as 4,3,2,1.
        QTest::newRow("two of four chosen") << QList<int>{1, 2, 3, 4} << QList<int>{2, 4}
                                            << false << QList<int>{3, 1};
        QTest::newRow("chosen from a page") << QList<int>{1, 2, 3, 4} << QList<int>{2, 4}
                                            << true << QList<int>{3, 1};
        // When the chosen list is as long as the full list, the result is empty even though no
        // channel matches; compare the last row, where the counts differ and all channels come
        // back.
        QTest::newRow("same size, different channels")
            << QList<int>{1, 2, 3} << QList<int>{7, 8, 9} << false << QList<int>{};
        // If either document is missing, the result is empty.
        QTest::newRow("no chosen document") << QList<int>{1, 2, 3} << QList<int>{} << false
                                            << QList<int>{};
        QTest::newRow("no all document") << QList<int>{} << QList<int>{1} << false
                                         << QList<int>{};
        QTest::newRow("chosen not among all") << QList<int>{1, 2} << QList<int>{9} << false
                                              << QList<int>{2, 1};
    }
    void unChoosedMenus()
    {
        QFETCH(QList<int>, all);
        QFETCH(QList<int>, chosen);
        QFETCH(bool, chosenAsPage);
        QFETCH(QList<int>, expected);
        if (!all.isEmpty())
            QVERIFY(Interface::writeFile(channelDocument(all), "all_menu.txt"));
        if (!chosen.isEmpty())
            QVERIFY(Interface::writeFile(channelDocument(chosen, chosenAsPage), "menu.txt"));
        ConfigManger* m = ConfigManger::manger();
        QCOMPARE(typesOf(m->unChoosedMenus()), expected);
        // Never the stored value.
        m->setUnChoosedMenus({makeRecord<Menu>(QJsonObject{{"id", 42}})});
        QCOMPARE(typesOf(m->unChoosedMenus()), expected);
    }

    void unChoosedMenusFollowTheDocuments()
    {
        QVERIFY(Interface::writeFile(channelDocument({1, 2, 3}), "all_menu.txt"));
        QVERIFY(Interface::writeFile(channelDocument({1}), "menu.txt"));
        // From 3, 2, 1 the chosen 1 is removed; rewriting "menu.txt" changes the next result with
        // no reset, since nothing is held between calls.
        QCOMPARE(typesOf(ConfigManger::manger()->unChoosedMenus()), QList<int>({3, 2}));
        QVERIFY(Interface::writeFile(channelDocument({1, 3}), "menu.txt"));
        QCOMPARE(typesOf(ConfigManger::manger()->unChoosedMenus()), QList<int>({2}));
    }

    void resetForgetsEverything()
    {
        ConfigManger* m = ConfigManger::manger();
        m->setConfig(makeRecord<AppConfig>(parseObject(R"({"apiUrl": "https:\/\/set"})")));
        m->setLocation(QGeoCoordinate(30.5, 114.3));
        m->setMenu(MenuList());
        // resetForTests clears the held configuration, the location and the menu on the same
        // manager object.
        ConfigManger::resetForTests();
        QVERIFY(!m->location());
        QVERIFY(!m->menu());
        QVERIFY(m->config().apiUrl.isNull());
    }
};

QTEST_GUILESS_MAIN(ConfigMangerTest)
#include "tst_configmanger.moc"
