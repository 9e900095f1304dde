// The channel editor's grid: geometry, marking, sort mode, taps and drags.
#include "content/BYDeleteBar.h"
#include "content/BYDetailsList.h"
#include "content/BYListItem.h"
#include "content/ChannelChip.h"
#include "core/NotificationCenter.h"

#include "TestSupport.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {
// One call of the grid's operation callback: the code, the channel's title and the position
// reported with it.
struct Report
{
    int code;
    QString title;
    int position;
    bool operator==(const Report&) const = default;
};

// Channels by title; "推荐" is the fixed channel of type 0, the others get types from 1.
QList<Menu> channels(const QStringList& names, int firstType = 1)
{
    QList<Menu> list;
    int type = firstType;
    for (const QString& name : names) {
        Menu menu;
        menu.name = name;
        // Types count up only for non-fixed names, so with firstType 100 the unchosen C and D get
        // 100 and 101; itemsMadeWhenTheGridShows uses type 101 to pick D.
        menu.type = name == QStringLiteral("推荐") ? 0 : type++;
        menu.page = 1;
        list.append(menu);
    }
    return list;
}

QPointF slotCentre(int k)
{
    // Four 75-pt columns across 375 pt with 15-pt gaps, and rows every 45 pt from y 15: slot 1
    // centres at (142.5, 30) and slot 4 at (52.5, 75).
    const double w = (375.0 - 75) / 4;
    return QPointF(15 + (k % 4) * (w + 15) + w / 2, 15 + (k / 4) * 45 + 15);
}
} // namespace

class ChannelEditorTest : public AppStateTest
{
    Q_OBJECT
    std::unique_ptr<BYDetailsList> grid;
    std::unique_ptr<BYDeleteBar> bar;
    QList<Report> reports;

    BYDetailsList* build(const QStringList& chosen, const QStringList& unchosen)
    {
        // The frame's top is 30 - 667, above the screen, so makeItems is called below instead of
        // waiting for the grid to show.
        grid = std::make_unique<BYDetailsList>(QSizeF(375, 667), QRectF(0, 30 - 667, 375, 627));
        bar = std::make_unique<BYDeleteBar>(QRectF(0, 0, 375, 30));
        grid->setListAll(channels(chosen), channels(unchosen, 100));
        grid->makeItems();
        // A long press on an item switches the bar into sort mode, just as a tap on its sort
        // button does.
        grid->setLongPressedBlock([this] { bar->sortBtnClick(); });
        grid->setOpertionFromItemBlock([this](int code, const QString& title, int position) {
            // Every reported operation is kept in order, so a test compares either the whole list
            // or its last entry.
            reports.append({code, title, position});
        });
        return grid.get();
    }
    BYListItem* item(const QString& name) const
    {
        for (BYListItem* i : grid->allItems()) {
            if (i->itemName() == name)
                return i;
        }
        return nullptr;
    }
    // A drag of the item's centre to a point of the grid, in one move.
    static void drag(BYListItem* item, const QPointF& to, bool release = true)
    {
        // Began carries no offset, and Changed gives the whole move from the item's current centre
        // in one step; with release false the drag stays open, so the order can be checked
        // mid-drag.
        item->pangestureOperation(BYListItem::Began, 0, 0);
        const QPointF from = item->frame().center();
        item->pangestureOperation(BYListItem::Changed, to.x() - from.x(), to.y() - from.y());
        if (release)
            item->pangestureOperation(BYListItem::Ended, 0, 0);
    }
    // Every item is in exactly one list, and its location says which.
    void checkInvariant() const
    {
        for (BYListItem* i : grid->allItems()) {
            const int inTop = int(grid->topView().count(i));
            const int inBottom = int(grid->bottomView().count(i));
            QCOMPARE(inTop + inBottom, 1);
            // location 0 means the chosen list and 1 the unchosen one.
            QCOMPARE(i->location(), inTop == 1 ? 0 : 1);
        }
    }

private slots:
    void init()
    {
        AppStateTest::init();
        // The default notification center is reached through a static accessor, so it is reset to
        // keep one test's posts from reaching another's grid.
        NotificationCenter::defaultCenter()->reset();
        reports.clear();
    }
    void cleanup()
    {
        // The long-press callback captures this and calls bar, so the grid is released first and
        // never outlives the bar.
        grid.reset();
        bar.reset();
        AppStateTest::cleanup();
    }

    void buildGeometry_data()
    {
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("unchosen");
        QTest::addColumn<double>("headerY");
        QTest::addColumn<QRectF>("firstUnchosen");
        QTest::addColumn<double>("contentHeight");
        // Four chosen channels fill one row ending at 45; the header sits 15 lower at 60 and the
        // first unchosen item 15 below the header's bottom at 105; content height is 90 + 15 + 45
        // per unchosen row + 50 = 200.
        QTest::newRow("4 + 3") << 4 << 3 << 60.0 << QRectF(15, 105, 75, 30) << 90.0 + 15 + 45 + 50;
        // One 45-pt row is counted even with no unchosen channel; five chosen channels need two
        // rows, so the header drops to 105.
        QTest::newRow("5 + 0") << 5 << 0 << 105.0 << QRectF() << 135.0 + 15 + 45 + 50;
        // With no chosen channel the header still sits where one row would put it, at 60, not at
        // 15.
        QTest::newRow("0 + 5") << 0 << 5 << 60.0 << QRectF(15, 105, 75, 30) << 90.0 + 15 + 90 + 50;
    }
    void buildGeometry()
    {
        QFETCH(int, chosen);
        QFETCH(int, unchosen);
        QFETCH(double, headerY);
        QFETCH(QRectF, firstUnchosen);
        QFETCH(double, contentHeight);
        QStringList top, bottom;
        for (int i = 0; i < chosen; ++i)
            top << QStringLiteral("c%1").arg(i);
        for (int i = 0; i < unchosen; ++i)
            bottom << QStringLiteral("u%1").arg(i);
        build(top, bottom);
        QCOMPARE(grid->headerFrame(), QRectF(0, headerY, 375, 30));
        QCOMPARE(grid->contentHeight(), contentHeight);
        if (chosen > 4)
            QCOMPARE(grid->topView().at(4)->frame(), QRectF(15, 60, 75, 30));
        if (unchosen > 0)
            QCOMPARE(grid->bottomView().first()->frame(), firstUnchosen);
        // top() keeps the frame's y as given, above the screen.
        QCOMPARE(grid->top(), 30.0 - 667);
    }

    void marking()
    {
        build({"推荐", "A", "B"}, {"C"});
        QCOMPARE(grid->itemSelect(), item("推荐"));
        QVERIFY(item("推荐")->marked());
        // Selecting by title from the list bar moves both the mark and the selected item.
        grid->itemRespondFromListBarClickWithItemName(QStringLiteral("B"));
        QCOMPARE(grid->itemSelect(), item("B"));
        QVERIFY(item("B")->marked());
        QVERIFY(!item("推荐")->marked());
        // setSelectedItem marks an unchosen channel, but itemSelect stays on B.
        grid->setSelectedItem(item("C")->menu());
        QVERIFY(item("C")->marked());
        QVERIFY(!item("B")->marked());
        QCOMPARE(grid->itemSelect(), item("B"));
    }

    void controlsByTitle()
    {
        build({"推荐", "A"}, {"B"});
        // The fixed channel gets neither a badge nor a long press; the others get a hidden badge,
        // a long press and a visible hidden button, but no pan until sort mode.
        QVERIFY(!item("推荐")->hasBadge());
        QVERIFY(!item("推荐")->longPressAttached());
        QVERIFY(item("A")->hasBadge());
        QVERIFY(!item("A")->badgeVisible());
        QVERIFY(item("A")->longPressAttached());
        QVERIFY(item("A")->hiddenBtnVisible());
        QVERIFY(!item("A")->panAttached());
    }

    void tapsOutsideSortMode()
    {
        build({"推荐", "A"}, {"B"});
        item("A")->tapped();
        // Outside sort mode a tap on a chosen channel reports code 0 and leaves the order
        // unchanged.
        QCOMPARE(reports, (QList<Report>{{0, "A", 0}}));
        QCOMPARE(grid->topNames(), (QStringList{"推荐", "A"}));
        QVERIFY(item("A")->marked()); // the item marks itself
        item("B")->tapped();
        // A tap on an unchosen channel reports code 4 at position 0 and adds the channel at the
        // end of the chosen list, its badge hidden.
        QCOMPARE(reports.last(), (Report{4, "B", 0}));
        QCOMPARE(grid->topNames(), (QStringList{"推荐", "A", "B"}));
        QVERIFY(!item("B")->badgeVisible());
        checkInvariant();
    }

    void sortModeSwitches()
    {
        build({"推荐", "A", "B"}, {"C"});
        bar->sortBtnClick();
        // Sort mode switches the bar title between these two texts and shows the hint.
        QCOMPARE(bar->sortTitle(), QStringLiteral("完成"));
        QVERIFY(bar->hintVisible());
        // Only chosen, non-fixed items show a badge and take a pan in sort mode, and their hidden
        // button goes away.
        QVERIFY(item("A")->badgeVisible());
        QVERIFY(!item("推荐")->badgeVisible());
        QVERIFY(!item("C")->badgeVisible());
        QVERIFY(item("A")->panAttached());
        QVERIFY(!item("推荐")->panAttached());
        QVERIFY(!item("C")->panAttached());
        QVERIFY(!item("A")->hiddenBtnVisible());
        bar->sortBtnClick();
        QCOMPARE(bar->sortTitle(), QStringLiteral("点击排序"));
        QVERIFY(!item("A")->badgeVisible());
        QVERIFY(!item("A")->panAttached());
        QVERIFY(item("A")->hiddenBtnVisible());
    }

    void tapsInSortMode()
    {
        build({"推荐", "A", "B"}, {"C"});
        bar->sortBtnClick();
        item("推荐")->tapped();
        // In sort mode the fixed channel ignores taps and reports nothing.
        QVERIFY(reports.isEmpty());
        item("A")->tapped();
        // In sort mode a tap on a chosen channel removes it with code 3: it goes to the front of
        // the unchosen list and loses its badge and pan.
        QCOMPARE(reports, (QList<Report>{{3, "A", 0}}));
        QCOMPARE(grid->bottomNames(), (QStringList{"A", "C"}));
        QVERIFY(!item("A")->badgeVisible());
        QVERIFY(!item("A")->panAttached());
        // An unchosen channel joins the end, badge shown, ready to drag.
        item("C")->tapped();
        QCOMPARE(reports.last(), (Report{4, "C", 0}));
        QCOMPARE(grid->topNames(), (QStringList{"推荐", "B", "C"}));
        QVERIFY(item("C")->badgeVisible());
        QVERIFY(item("C")->panAttached());
        // Slot 1 centres at (142.5, 30), so C lands right after the fixed channel.
        drag(item("C"), slotCentre(1));
        QCOMPARE(grid->topNames(), (QStringList{"推荐", "C", "B"}));
        checkInvariant();
    }

    void longPressStartsSortModeAndDrag()
    {
        build({"推荐", "A", "B", "C"}, {});
        // A long press on the fixed channel does not start sort mode.
        item("推荐")->longPress();
        QVERIFY(!bar->sortSelected());
        item("A")->longPress();
        QVERIFY(bar->sortSelected());
        QVERIFY(bar->hintVisible());
        QVERIFY(item("B")->badgeVisible());
        QVERIFY(item("A")->panAttached());
        // The same finger drags on.
        drag(item("A"), slotCentre(2));
        QCOMPARE(grid->topNames(), (QStringList{"推荐", "B", "A", "C"}));
        // In sort mode a long press does nothing more.
        item("B")->longPress();
        QVERIFY(bar->sortSelected());
    }

    void drags_data()
    {
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<QString>("dragged");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QList<int>>("report"); // code, position; empty: none
        const QStringList four{"推荐", "A", "B", "C"};
        // slotCentre(3) is the last slot, yet A lands at index 2 and reports code 1 with that
        // index.
        QTest::newRow("over the last slot: before the last") << four << "A" << slotCentre(3)
                                                             << QStringList{"推荐", "B", "A", "C"} << QList<int>{1, 2};
        // y 80 is below the single chosen row: A goes to the end of the list, and the report is
        // code 2 at position 0.
        QTest::newRow("into the band below") << four << "A" << QPointF(100, 80)
                                             << QStringList{"推荐", "B", "C", "A"} << QList<int>{2, 0};
        QTest::newRow("over the first slot") << four << "C" << slotCentre(0)
                                             << QStringList{"推荐", "C", "A", "B"} << QList<int>{1, 1};
        // From y 111 down, the channel leaves the chosen list with code 3, while exactly y 110
        // keeps the order and reports nothing.
        QTest::newRow("further down: removed") << four << "B" << QPointF(100, 111)
                                               << QStringList{"推荐", "A", "C"} << QList<int>{3, 0};
        QTest::newRow("exactly at the band's end") << four << "B" << QPointF(100, 110) << four << QList<int>{};
        // Six chosen channels fill row 0 and half of row 1; slot 4 centres at (52.5, 75), so A
        // takes index 4.
        QTest::newRow("second row") << QStringList{"推荐", "A", "B", "C", "D", "E"} << "A" << slotCentre(4)
                                    << QStringList{"推荐", "B", "C", "D", "A", "E"} << QList<int>{1, 4};
        // Few channels: never -1, never before the fixed first channel.
        QTest::newRow("1 chosen, not fixed") << QStringList{"A"} << "A" << slotCentre(0) << QStringList{"A"}
                                             << QList<int>{1, 0};
        // Dropped on slot 0 next to the fixed channel, A stays at index 1.
        QTest::newRow("2 chosen, fixed first") << QStringList{"推荐", "A"} << "A" << slotCentre(0)
                                               << QStringList{"推荐", "A"} << QList<int>{1, 1};
        // Even with no fixed channel, B dropped on slot 0 reports index 1 and the order does not
        // change.
        QTest::newRow("2 chosen, none fixed") << QStringList{"A", "B"} << "B" << slotCentre(0)
                                              << QStringList{"A", "B"} << QList<int>{1, 1};
        // Dropped past the last item, A reports the last index, 1.
        QTest::newRow("2 chosen, past the end") << QStringList{"推荐", "A"} << "A" << slotCentre(1)
                                                << QStringList{"推荐", "A"} << QList<int>{1, 1};
    }
    void drags()
    {
        QFETCH(QStringList, chosen);
        QFETCH(QString, dragged);
        QFETCH(QPointF, to);
        QFETCH(QStringList, after);
        QFETCH(QList<int>, report);
        // The single unchosen channel X keeps the unchosen list non-empty in every row.
        build(chosen, {"X"});
        bar->sortBtnClick();
        // The drag stays open, so order and report are checked before the release settles the
        // frames.
        drag(item(dragged), to, false);
        QCOMPARE(grid->topNames(), after);
        if (report.isEmpty())
            QVERIFY(reports.isEmpty());
        else
            QCOMPARE(reports.last(), (Report{report.at(0), dragged, report.at(1)}));
        // After the release no item is dragging, and every chosen item sits exactly on chosenSlot
        // of its index.
        item(dragged)->pangestureOperation(BYListItem::Ended, 0, 0);
        QVERIFY(!item(dragged)->dragging());
        // Settled: every chosen item on its slot.
        for (int k = 0; k < grid->topView().size(); ++k)
            QCOMPARE(grid->topView().at(k)->frame(), grid->chosenSlot(k));
        checkInvariant();
    }

    void noChosenChannels()
    {
        build({}, {"A", "B"});
        QCOMPARE(grid->headerFrame().y(), 60.0);
        bar->sortBtnClick();
        item("A")->tapped();
        QCOMPARE(grid->topNames(), QStringList{"A"});
        drag(item("A"), slotCentre(0));
        // With no fixed channel, A dropped on slot 0 reports code 1 at position 0; dragged to y
        // 200, far below the chosen area, it is removed with code 3.
        QCOMPARE(reports.last(), (Report{1, "A", 0}));
        QCOMPARE(grid->topNames(), QStringList{"A"});
        drag(item("A"), QPointF(100, 200));
        QCOMPARE(reports.last(), (Report{3, "A", 0}));
        QVERIFY(grid->topNames().isEmpty());
        checkInvariant();
    }

    void fixedChannelAloneThenAdded()
    {
        build({"推荐"}, {"B"});
        bar->sortBtnClick();
        item("B")->tapped();
        // The lone fixed channel holds index 0, so B dropped on slot 0 reports position 1.
        drag(item("B"), slotCentre(0));
        QCOMPARE(grid->topNames(), (QStringList{"推荐", "B"}));
        QCOMPARE(reports.last(), (Report{1, "B", 1}));
    }

    void addedThenDraggedStaysOnce()
    {
        build({"推荐", "A", "B"}, {"E"});
        // Added outside sort mode, E becomes a chosen item and can then be dragged like the
        // others.
        item("E")->tapped(); // outside sort mode: added
        bar->sortBtnClick();
        drag(item("E"), slotCentre(1));
        QCOMPARE(grid->topNames(), (QStringList{"推荐", "E", "A", "B"}));
        QVERIFY(grid->bottomNames().isEmpty());
        // Removed and added again: once, at the end.
        item("A")->tapped();
        item("A")->tapped();
        // Two taps in sort mode remove A and add it back: it appears once, at the end, and the
        // unchosen list is empty again.
        QCOMPARE(grid->topNames(), (QStringList{"推荐", "E", "B", "A"}));
        QVERIFY(grid->bottomNames().isEmpty());
        checkInvariant();
    }

    void layoutAfterTheFirstMove()
    {
        build({"推荐", "A", "B", "C", "D"}, {"E", "F"});
        // Five chosen channels take two rows, so their area ends at 15 + 2 × 45 = 105, where the
        // header sits after the move as well.
        QCOMPARE(BYDetailsList::topViewMaxY(5), 105);
        QCOMPARE(grid->bottomView().first()->frame().y(), 150.0); // built: header bottom + 15
        bar->sortBtnClick();
        drag(item("A"), slotCentre(2));
        QCOMPARE(grid->headerFrame().y(), 105.0);
        // After the first move the first unchosen item sits 20 below the header's bottom (105 +
        // 30), at 155, where the build had put it at 150.
        QCOMPARE(grid->bottomView().first()->frame().y(), 155.0);
        // The second unchosen item takes the next column, at x 15 + 90 = 105.
        QCOMPARE(grid->bottomView().at(1)->frame(), QRectF(105, 155, 75, 30));
    }

    // The items come when the grid first shows; marks asked for before then hold when they do.
    void itemsMadeWhenTheGridShows_data()
    {
        QTest::addColumn<QString>("markTitle"); // empty: none
        QTest::addColumn<int>("markType");      // -1: none
        QTest::addColumn<QStringList>("marked");
        QTest::addColumn<QString>("selected");
        QTest::newRow("as built") << QString() << -1 << QStringList{"推荐"} << "推荐";
        QTest::newRow("by title") << "B" << -1 << QStringList{"B"} << "B";
        // Marking B by title and then type 101 moves the mark to D, the second unchosen channel,
        // while itemSelect stays on B.
        QTest::newRow("by title, then type") << "B" << 101 << QStringList{"D"} << "B";
        // D is unchosen, so marking it by title marks nothing and the fixed channel stays
        // selected.
        QTest::newRow("title not chosen") << "D" << -1 << QStringList{} << "推荐";
    }
    void itemsMadeWhenTheGridShows()
    {
        QFETCH(QString, markTitle);
        QFETCH(int, markType);
        QFETCH(QStringList, marked);
        QFETCH(QString, selected);
        grid = std::make_unique<BYDetailsList>(QSizeF(375, 667), QRectF(0, 30 - 667, 375, 627));
        grid->setListAll(channels({"推荐", "A", "B"}), channels({"C", "D"}, 100));
        if (!markTitle.isEmpty())
            grid->itemRespondFromListBarClickWithItemName(markTitle);
        if (markType >= 0) {
            Menu menu;
            menu.type = markType;
            grid->setSelectedItem(menu);
        }
        // Before the grid shows there are no items and no selection, yet the names and content
        // height already follow the lists.
        QVERIFY(grid->allItems().isEmpty());
        QVERIFY(!grid->itemSelect());
        QCOMPARE(grid->topNames(), (QStringList{"推荐", "A", "B"}));
        QCOMPARE(grid->bottomNames(), (QStringList{"C", "D"}));
        // Two unchosen channels fill one row: 90 + 15 + 45 + 50 = 200.
        QCOMPARE(grid->contentHeight(), 90.0 + 15 + 45 + 50);

        // A shift of 667 cancels the frame's -667 offset and brings the grid on screen, and the
        // items are made then.
        grid->setTranslationY(667); // on the screen
        QCOMPARE(grid->allItems().size(), 5);
        QStringList markedNow;
        for (const BYListItem* i : grid->allItems()) {
            if (i->marked())
                markedNow << i->itemName();
        }
        QCOMPARE(markedNow, marked);
        QCOMPARE(grid->itemSelect(), item(selected));
        // D takes the second column, at x 105, and the header's bottom (90) plus 15 gives y 105.
        QCOMPARE(item("D")->frame(), QRectF(105, 105, 75, 30)); // the build-time rule
        checkInvariant();
    }

    // Chips exist for the items near the part of the grid the view shows, and for the one being
    // dragged; a chip stays while its item stays near.
    void chipsFollowTheShownPart()
    {
        // 400 chosen channels make 100 rows, far taller than one 627-pt view.
        QStringList many{"推荐"};
        for (int i = 1; i < 400; ++i)
            many << QStringLiteral("c%1").arg(i);
        build(many, {"X"});
        // The tester checks each change of the chip model against Qt's model rules while the
        // viewport moves.
        QAbstractItemModelTester tester(grid->chips(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        const auto chipNames = [this] {
            QStringList names;
            for (int row = 0; row < grid->chips()->rowCount(); ++row)
                names << grid->chips()->chipAt(row)->itemName();
            return names;
        };
        QCOMPARE(grid->chips()->rowCount(), 0); // no view yet
        grid->setViewport(0, 627);
        // One view height beyond each edge: rows from y 15 to y 1254, 28 rows of four.
        QCOMPARE(grid->chips()->rowCount(), 28 * 4);
        // Row 27 starts at 15 + 27 × 45 = 1230, the last row inside a band ending at 627 + 627 =
        // 1254, hence 28 rows; the first chip belongs to the fixed channel.
        QCOMPARE(chipNames().first(), QStringLiteral("推荐"));
        ChannelChip* kept = item("c40")->chip();
        QVERIFY(kept);
        grid->setViewport(200, 627); // within the band: nothing changes
        QCOMPARE(item("c40")->chip(), kept);
        QCOMPARE(grid->chips()->rowCount(), 28 * 4);

        // The far end: the last chosen channel and the unchosen one below the header.
        bar->sortBtnClick();
        BYListItem* dragged = item("c5");
        dragged->pangestureOperation(BYListItem::Began, 0, 0);
        // The content height is 15 + 100 × 45 + 30 + 15 + 45 + 50 = 4655, so this viewport shows
        // its last 627 pt.
        grid->setViewport(grid->contentHeight() - 627, 627);
        QVERIFY(item("c399")->chip());
        QVERIFY(item("X")->chip());
        QVERIFY(!item("c40")->chip());
        QVERIFY(dragged->chip()); // still under the finger
        QVERIFY(grid->chips()->rowCount() <= 30 * 4);
        // The dragged chip shows its item's sort-mode state: dragging, with the badge shown.
        QVERIFY(dragged->chip()->dragging());
        QVERIFY(dragged->chip()->badgeVisible());
        // Let go: it settles in its slot, far from what shows, and its chip goes on a later turn.
        dragged->pangestureOperation(BYListItem::Ended, 0, 0);
        // The chip is still there right after the release; QTRY spins the event loop until a later
        // turn removes it.
        QVERIFY(dragged->chip());
        QTRY_VERIFY(!dragged->chip());
        QCOMPARE(dragged->frame(), grid->chosenSlot(5));

        // A chip follows its item: taken out in sort mode, the last channel moves below the header.
        ChannelChip* last = item("c399")->chip();
        // The spy shows the same chip moves with its item rather than being replaced.
        QSignalSpy moved(last, &ChannelChip::frameChanged);
        last->tapped();
        QCOMPARE(grid->bottomNames().first(), QStringLiteral("c399"));
        QVERIFY(!moved.isEmpty());
        // The chip ends at the y the grid gives for the first unchosen slot.
        QCOMPARE(last->y(), grid->unchosenSlot(0, 399, true).y());
    }

    void chosenArea_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("inside");
        QTest::newRow("first row") << 4 << QPointF(300, 40) << true;
        // x 0 lies left of the first column, which starts at 15.
        QTest::newRow("left of the grid") << 4 << QPointF(0, 40) << false;
        // y 61 lies past 60, where a second row would start.
        QTest::newRow("below the row") << 4 << QPointF(100, 61) << false;
        // With five items the last row holds one item at x 15 to 90: x 100 still counts for it,
        // but x 120 does not.
        QTest::newRow("last row, past its last item") << 5 << QPointF(120, 80) << false;
        QTest::newRow("last row, on its item") << 5 << QPointF(100, 80) << true;
        // Full rows above the last accept any x across the grid, 370 here.
        QTest::newRow("rows above the last") << 5 << QPointF(370, 50) << true;
    }
    void chosenArea()
    {
        QFETCH(int, count);
        QFETCH(QPointF, point);
        QFETCH(bool, inside);
        build({"A"}, {});
        QCOMPARE(item("A")->whetherInAreaWithArray(count, point), inside);
    }
};

QTEST_MAIN(ChannelEditorTest)
#include "tst_channeleditor.moc"
