/*
 * Tests Menu and MenuList: how a channel object maps its keys to fields, and how MenuList derives
 * sorted views from originMenus. listOf parses a JSON array and passes it to initWithAttribute.
 * The views menus(), typeSortMap() and menuNames() are also checked after originMenus has been
 * changed, which shows they follow the list on each call.
 */
#include "TestSupport.h"

#include "model/MenuList.h"

#include <QJsonDocument>
#include <QTest>

namespace {
// If the text is not an array, QJsonDocument's array() gives an empty one, and listOf then yields
// no channels.
MenuList listOf(const char* json)
{
    MenuList list;
    list.initWithAttribute(QJsonDocument::fromJson(json).array());
    return list;
}
} // namespace

class MenuTest : public QObject
{
    Q_OBJECT
private slots:
    // "id" fills `type` and "type" fills `name`; `page` starts at 1.
    void channelKeysCrossOver()
    {
        // The fields arrive as texts and numbers, and "id" "7" and "sort" "2" still read as the
        // integers 7 and 2.
        const Menu m = makeRecord<Menu>(
            QJsonDocument::fromJson(R"({"id": "7", "type": "要闻", "sort": "2", "status": 1})")
                .object());
        QCOMPARE(m.type, 7);
        QCOMPARE(m.name, QStringLiteral("要闻"));
        QCOMPARE(m.sort, 2);
        QCOMPARE(m.status, 1);
        QCOMPARE(m.page, 1);

        // A numeric "type" is formatted as text, so 12 becomes the name "12".
        const Menu numericName = makeRecord<Menu>(
            QJsonDocument::fromJson(R"({"id": 3, "type": 12})").object());
        QCOMPARE(numericName.name, QStringLiteral("12"));
    }

    void nullElementReadsNothing()
    {
        // A null element still takes a slot. It becomes a blank Menu whose page is 0 rather than
        // 1, because no object was read.
        const MenuList list = listOf(R"([null, {"id": 1, "sort": 0}])");
        QCOMPARE(list.originMenus.size(), 2);
        const Menu& blank = list.originMenus[0];
        QCOMPARE(blank.type, 0);
        QCOMPARE(blank.page, 0);
        QVERIFY(blank.name.isNull());
        QCOMPARE(list.originMenus[1].page, 1);
    }

    void sortedViews()
    {
        const MenuList list = listOf(R"([{"id": 30, "sort": 3, "type": "c"},
                                         {"id": 10, "sort": 1, "type": "a"},
                                         {"id": 20, "sort": 2, "type": "b"}])");
        // originMenus keeps the received order, while menus() sorts by sort. typeSortMap maps each
        // type, as text, to its position in the sorted list, so "30" maps to 2.
        QCOMPARE(typesOf(list.originMenus), QList<int>({30, 10, 20}));
        QCOMPARE(typesOf(list.menus()), QList<int>({10, 20, 30}));
        const QMap<QString, int> expected{{"10", 0}, {"20", 1}, {"30", 2}};
        QCOMPARE(list.typeSortMap(), expected);
        QCOMPARE(list.menuNames(), QStringList({"a", "b", "c"}));
    }

    // The views follow a changed originMenus (the channel editor replaces it).
    void viewsAreComputedOnEveryRead()
    {
        MenuList list = listOf(R"([{"id": 1, "sort": 2}, {"id": 2, "sort": 1}])");
        QCOMPARE(typesOf(list.menus()), QList<int>({2, 1}));
        // Editing originMenus directly moves the first channel's sort from 2 to 0, and the next
        // calls reflect that change.
        list.originMenus[0].sort = 0;
        QCOMPARE(typesOf(list.menus()), QList<int>({1, 2}));
        QCOMPARE(list.typeSortMap().value("1"), 0);
    }

    void repeatedIdMapsToLaterPosition()
    {
        const MenuList list = listOf(R"([{"id": 5, "sort": 1}, {"id": 6, "sort": 2},
                                         {"id": 5, "sort": 3}])");
        // Id 5 sits at sorted positions 0 and 2. The later position wins, and the repeated id
        // counts once in the map's size.
        QCOMPARE(list.typeSortMap().value("5"), 2);
        QCOMPARE(list.typeSortMap().size(), 2);
    }

    void equalSortsKeepReceivedOrder()
    {
        const MenuList list = listOf(R"([{"id": 3, "sort": 1}, {"id": 1, "sort": 1},
                                         {"id": 2, "sort": 0}])");
        // Ids 3 and 1 share sort 1, so they keep their received order after id 2, whose sort is 0.
        QCOMPARE(typesOf(list.menus()), QList<int>({2, 3, 1}));
    }

    // Channels without a name are left out; the empty name counts as a name.
    void menuNamesSkipOnlyMissingNames()
    {
        const MenuList list = listOf(R"([{"id": 1, "sort": 1, "type": "头条"},
                                         null,
                                         {"id": 2, "sort": 2},
                                         {"id": 3, "sort": 3, "type": null}])");
        // Four elements give three names. The null element is dropped, while a missing "type" and
        // a null "type" both give an empty name.
        QCOMPARE(list.menuNames(), QStringList({"头条", "", ""}));
    }

    void absentArrayGivesNoChannels()
    {
        MenuList list;
        // An empty optional gives no channels, and so does an object whose "data" is an empty
        // array.
        list.initWithAttribute(std::optional<QJsonArray>());
        QVERIFY(list.originMenus.isEmpty());
        QVERIFY(list.menus().isEmpty());
        QVERIFY(list.typeSortMap().isEmpty());
        const MenuList fromObject = makeRecord<MenuList>(QJsonObject{{"data", QJsonArray{}}});
        QVERIFY(fromObject.originMenus.isEmpty());
    }
};

QTEST_GUILESS_MAIN(MenuTest)
#include "tst_menu.moc"
