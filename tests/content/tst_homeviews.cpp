// The home feed's views in the app's window: a page of rows, the editor in both modes and the
// reward load and draw what their models hold, without a QML warning.
#include "HomeFixture.h"
#include "QmlWindowFixture.h"

#include "ui/PagedListModel.h"
#include "ui/WindowPresenter.h"

#include <QJsonDocument>
#include <QJsonArray>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(YarrowletPlugin)

using namespace homefixture;

class HomeViewsTest : public QObject
{
    Q_OBJECT
    QmlWindowFixture qml;
    HomeFixture* f = nullptr;

    QStringList texts() const
    {
        QStringList out;
        collectTexts(qml.window()->contentItem(), out);
        return out;
    }
    static int itemCount(QQuickItem* item)
    {
        int count = 1;
        for (QQuickItem* child : item->childItems())
            count += itemCount(child);
        return count;
    }
    static void collectTexts(QQuickItem* item, QStringList& out)
    {
        if (!item->isVisible() || item->opacity() == 0)
            return;
        const QVariant text = item->property("text");
        if (text.isValid() && !text.toString().isEmpty())
            out << text.toString();
        for (QQuickItem* child : item->childItems())
            collectTexts(child, out);
    }

    // The home as the window's root with six rows on its first page, then an empty page: the
    // list asks for the next page by itself. Null if the rows did not come.
    HomeViewController* showHomeWithSixRows()
    {
        f->service->enqueue(HomeFixture::Feed, feedPage(0, 1, 6));
        f->service->setAnswer(HomeFixture::Feed, feedPage(0, 2, 0));
        HomeViewController* home = f->load();
        WindowPresenter::shared()->setRootViewController(f->home.release()); // the window owns it
        f->scheduler.runAll();
        return QTest::qWaitFor([home] { return home->page(0)->count() == 6; }) ? home : nullptr;
    }

    // The titles of a stored channel document, in order.
    static QStringList storedTitles(const QString& document)
    {
        QStringList titles;
        const std::optional<QJsonObject> stored = Interface::readFileFromPath(document);
        if (stored) {
            for (const QJsonValue& entry : stored->value(QStringLiteral("data")).toArray())
                titles.append(entry.toObject().value(QStringLiteral("type")).toString());
        }
        return titles;
    }

    // Whether the item's area of a grabbed window holds theme-red text pixels.
    static bool redInk(const QImage& shown, QQuickItem* item)
    {
        const QRect area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toRect();
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb p = shown.pixel(x, y);
                if (qRed(p) > 180 && qGreen(p) < 130 && qBlue(p) < 130)
                    return true;
            }
        }
        return false;
    }

    // The drawn pill of a channel in the open editor, and the window point at its centre.
    QQuickItem* pillOf(BYListItem* channel) const
    {
        return QmlWindowFixture::findItem(qml.window()->contentItem(), [channel](QQuickItem* item) {
            return channel->chip() && item->property("item").value<QObject*>() == static_cast<QObject*>(channel->chip());
        });
    }

    // "推荐" and 59,999 more channels, "频道1" to "频道59999".
    static void setSixtyThousandChannels()
    {
        QList<QPair<int, QString>> channels{{0, QStringLiteral("推荐")}};
        for (int i = 1; i < 60000; ++i)
            channels.append({i, QStringLiteral("频道%1").arg(i)});
        HomeFixture::setChannels(channels);
    }

private slots:
    void initTestCase() { QmlWindowFixture::collectQmlProblems(); }
    void init()
    {
        auto fixture = std::make_shared<HomeFixture>();
        QVERIFY(fixture->start(true, {{0, "推荐"}, {5, "健康"}, {7, "财经"}, {9, "体育"}}));
        f = fixture.get();
        qml.open(fixture, QUrl(QStringLiteral("qrc:/Yarrowlet/app/Main.qml")));
        QVERIFY(qml.window());
    }
    void cleanup()
    {
        qml.close();
        f = nullptr;
        QVERIFY_NO_QML_PROBLEMS();
    }

    void feedEditorAndReward()
    {
        HomeViewController* home = showHomeWithSixRows();
        QVERIFY(home);
        QmlWindowFixture::settle();
        QStringList shown = texts();
        QVERIFY(shown.contains(QStringLiteral("推荐")));
        QVERIFY(shown.contains(QStringLiteral("文章1")));
        QVERIFY(shown.contains(QStringLiteral("￥0.30")));
        QVERIFY(shown.contains(QStringLiteral("阅读: 12")));
        QVERIFY(!shown.contains(QStringLiteral("切换栏目")));

        // The rows under the open editor hardly show: its grid is white at 0.95 over them (a row
        // below the pills and the hint header).
        QQuickItem* firstRow = QmlWindowFixture::findItem(qml.window()->contentItem(), [](QQuickItem* item) {
            return item->objectName() == QStringLiteral("rowTitle") && item->property("text").toString() == QStringLiteral("文章3");
        });
        QVERIFY(firstRow);
        const QRect rowArea = firstRow->mapRectToScene(QRectF(0, 0, firstRow->width(), firstRow->height())).toRect();
        const auto darkest = [&rowArea](const QImage& image) {
            int darkest = 255;
            for (int y = rowArea.top(); y <= rowArea.bottom(); ++y)
                for (int x = rowArea.left(); x <= rowArea.right(); ++x)
                    darkest = qMin(darkest, qGray(image.pixel(x, y)));
            return darkest;
        };
        QVERIFY(darkest(qml.window()->grabWindow()) < 128); // the title's ink, before

        home->arrow()->ArrowClick();
        QmlWindowFixture::settle();
        QTRY_VERIFY(darkest(qml.window()->grabWindow()) > 200);
        shown = texts();
        QVERIFY(shown.contains(QStringLiteral("切换栏目")));
        QVERIFY(shown.contains(QStringLiteral("点击排序")));
        QVERIFY(shown.contains(QStringLiteral("点击添加更多栏目")));
        QVERIFY(!shown.contains(QStringLiteral("拖拽可以排序")));
        home->deleteBar()->sortBtnClick();
        QmlWindowFixture::settle();
        shown = texts();
        QVERIFY(shown.contains(QStringLiteral("完成")));
        QVERIFY(shown.contains(QStringLiteral("拖拽可以排序")));
        home->deleteBar()->sortBtnClick();
        home->arrow()->ArrowClick();

        home->playVideo(QVariant(QJsonObject{{"data", QJsonObject{{"income", "0.5"}}}}));
        QmlWindowFixture::settle();
        QVERIFY(texts().contains(QStringLiteral("分享获得\n+￥0.50")));
        f->scheduler.runAll();
    }

    // In sort mode a chosen channel dragged with the mouse lands where it is dropped and stays
    // chosen: the release that ends the drag is no tap (a tap in sort mode removes), whether the
    // finger moved slowly or fast. Closing the editor stores and uploads that order.
    void dragInSortModeKeepsTheChannel_data()
    {
        QTest::addColumn<QString>("dragged");
        QTest::addColumn<int>("toSlot");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QStringList>("order");
        const QStringList toFirst{"推荐", "体育", "健康", "财经"};
        QTest::newRow("last to position 1, fast") << "体育" << 1 << 2 << toFirst;
        QTest::newRow("last to position 1, slow") << "体育" << 1 << 25 << toFirst;
        QTest::newRow("over the first slot") << "财经" << 0 << 6 << QStringList{"推荐", "财经", "健康", "体育"};
        QTest::newRow("over the last slot") << "健康" << 3 << 6 << QStringList{"推荐", "财经", "健康", "体育"};
    }
    void dragInSortModeKeepsTheChannel()
    {
        QFETCH(QString, dragged);
        QFETCH(int, toSlot);
        QFETCH(int, steps);
        QFETCH(QStringList, order);
        HomeViewController* home = showHomeWithSixRows();
        QVERIFY(home);
        home->arrow()->ArrowClick();
        home->deleteBar()->sortBtnClick();
        QmlWindowFixture::settle();
        BYDetailsList* grid = home->detailsList();
        QVERIFY(grid);
        BYListItem* channel = nullptr;
        for (BYListItem* item : grid->topView()) {
            if (item->itemName() == dragged)
                channel = item;
        }
        QVERIFY(channel && channel->panAttached());
        QQuickItem* pill = pillOf(channel);
        QVERIFY(pill);
        QTRY_COMPARE(pill->position(), channel->frame().topLeft()); // settled in its slot
        QQuickItem* targetPill = pillOf(grid->topView().at(toSlot));
        const QPoint from = pill->mapToScene(QPointF(pill->width() / 2, pill->height() / 2)).toPoint();
        const QPoint to = targetPill->mapToScene(QPointF(targetPill->width() / 2, targetPill->height() / 2)).toPoint();

        QQuickWindow* window = qml.window();
        QTest::mousePress(window, Qt::LeftButton, {}, from);
        for (int i = 1; i <= steps; ++i)
            QTest::mouseMove(window, from + (to - from) * i / steps, 10);
        QTest::mouseRelease(window, Qt::LeftButton, {}, to, 10);
        QmlWindowFixture::settle();
        QCOMPARE(grid->topNames(), order);
        QVERIFY(!grid->bottomNames().contains(dragged));
        QVERIFY(!channel->dragging());
        // The mark stays on the feed's channel: the dragged pill's title is drawn gray, the
        // current channel's red.
        QCOMPARE(home->menu()->name, QStringLiteral("推荐"));
        QVERIFY(!channel->marked());
        QVERIFY(grid->topView().at(0)->marked());
        QTRY_COMPARE(pill->position(), channel->frame().topLeft());
        const QImage shown = window->grabWindow();
        QVERIFY(!redInk(shown, pill));
        QVERIFY(redInk(shown, pillOf(grid->topView().at(0))));

        home->arrow()->ArrowClick(); // closing the editor saves the order
        QCOMPARE(storedTitles(QStringLiteral("menu.txt")), order);
        QTRY_VERIFY(!f->service->requestsTo(QStringLiteral("api/member/setPersonContentType")).isEmpty());
        const QJsonArray sent = QJsonDocument::fromJson(
            f->service->requestsTo(QStringLiteral("api/member/setPersonContentType"))
                .first().parameter("personContentType").toUtf8()).array();
        QStringList sentTitles;
        for (const QJsonValue& entry : sent)
            sentTitles.append(entry.toObject().value(QStringLiteral("type")).toString());
        QCOMPARE(sentTitles, order);
    }

    // With a very long channel list the window makes items only for what shows: the title row
    // and the pager make their entries as they come into view, and the far end is reachable.
    void longChannelListMakesItemsForWhatShows()
    {
        setSixtyThousandChannels();
        HomeViewController* home = showHomeWithSixRows();
        QVERIFY(home);
        QmlWindowFixture::settle();
        QVERIFY(itemCount(qml.window()->contentItem()) < 3000);
        QVERIFY(texts().contains(QStringLiteral("文章1")));

        home->segmentedControlChangedValue(59999);
        QmlWindowFixture::settle();
        QTRY_VERIFY(texts().contains(QStringLiteral("频道59999"))); // once the title row has scrolled
        QVERIFY(itemCount(qml.window()->contentItem()) < 3000);
        QVERIFY(home->findChildren<SquareCell*>().size() <= 3);
    }

    // With a very long channel list the editor makes its items when it opens, and pills only for
    // what shows: none before, a few screens' worth after, and the last channel is still reached
    // by scrolling and dragged with the mouse.
    void longChannelListMakesEditorItemsWhenItOpens()
    {
        setSixtyThousandChannels();
        HomeViewController* home = showHomeWithSixRows();
        QVERIFY(home);
        QmlWindowFixture::settle();
        BYDetailsList* grid = home->detailsList();
        QVERIFY(grid->allItems().isEmpty());
        QVERIFY(home->findChildren<ChannelChip*>().isEmpty());
        QCOMPARE(grid->topNames().size(), 60000);

        const auto pills = [this] {
            int count = 0;
            QmlWindowFixture::findItem(qml.window()->contentItem(), [&count](QQuickItem* item) {
                if (qobject_cast<ChannelChip*>(item->property("item").value<QObject*>()))
                    ++count;
                return false;
            });
            return count;
        };
        // Rows one view height beyond each edge of the 627 pt grid, four pills a row.
        const int bound = (3 * 627 / 45 + 2) * 4;
        home->arrow()->ArrowClick();
        QmlWindowFixture::settle();
        QCOMPARE(grid->allItems().size(), 60000);
        QTRY_VERIFY(grid->chips()->rowCount() > 0);
        QVERIFY(grid->chips()->rowCount() <= bound);
        QCOMPARE(pills(), grid->chips()->rowCount());
        QVERIFY(pillOf(grid->topView().first()));

        // Scrolled to its end, the grid shows the last channels, and only them.
        QQuickItem* scroller = QmlWindowFixture::findItem(qml.window()->contentItem(), [](QQuickItem* item) {
            return item->inherits("QQuickFlickable") && item->property("contentHeight").toReal() > 600000;
        });
        QVERIFY(scroller);
        scroller->setProperty("contentY", scroller->property("contentHeight").toReal() - scroller->height());
        QmlWindowFixture::settle();
        BYListItem* last = grid->topView().last();
        QTRY_VERIFY(pillOf(last));
        QVERIFY(!pillOf(grid->topView().first()));
        QVERIFY(grid->chips()->rowCount() <= bound);
        QCOMPARE(pills(), grid->chips()->rowCount());

        // Sort mode; the last channel dragged onto the slot of the third from the end.
        home->deleteBar()->sortBtnClick();
        QmlWindowFixture::settle();
        QQuickItem* pill = pillOf(last);
        QQuickItem* target = pillOf(grid->topView().at(59997));
        QVERIFY(pill && target);
        QTRY_COMPARE(pill->position(), last->frame().topLeft());
        const QPoint from = pill->mapToScene(QPointF(pill->width() / 2, pill->height() / 2)).toPoint();
        const QPoint to = target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
        QQuickWindow* window = qml.window();
        QTest::mousePress(window, Qt::LeftButton, {}, from);
        for (int i = 1; i <= 6; ++i)
            QTest::mouseMove(window, from + (to - from) * i / 6, 10);
        QTest::mouseRelease(window, Qt::LeftButton, {}, to, 10);
        QmlWindowFixture::settle();
        QCOMPARE(grid->topNames().mid(59996),
                 (QStringList{"频道59996", "频道59999", "频道59997", "频道59998"}));
        QTRY_COMPARE(pill->position(), last->frame().topLeft());
        QVERIFY(home->isMenuEdit());
        // The moved pill is drawn where it landed: its gray title's ink inside its area.
        const QImage shown = window->grabWindow();
        const QRect area = pill->mapRectToScene(QRectF(0, 0, pill->width(), pill->height())).toRect();
        int ink = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left() + 4; x <= area.right() - 8; ++x)
                ink += qGray(shown.pixel(x, y)) < 150 ? 1 : 0;
        }
        QVERIFY(ink > 10);
        QVERIFY(grid->chips()->rowCount() <= bound);
    }

    // A row's title takes as many lines as its 40 pt area holds: a short one stays on one line,
    // a longer one wraps onto a second that is drawn, and one longer still ends that second line
    // with "…".
    void rowTitleLines()
    {
        const QString twoLines = QStringLiteral("春天到了，城里的公园开满了花，周末去走走");
        const QString longer = twoLines + QStringLiteral("，别忘了带上家人和朋友一起拍照留念，分享给大家");
        f->service->enqueue(HomeFixture::Feed, ScriptedAnswer::envelope(0, QString(), QJsonObject{
            {"list", QJsonArray{article(1, {{"title", "短标题"}}), article(2, {{"title", twoLines}}),
                                article(3, {{"title", longer}})}},
            {"page", 1}, {"type", 0}}));
        f->service->setAnswer(HomeFixture::Feed, feedPage(0, 2, 0));
        HomeViewController* home = f->load();
        WindowPresenter::shared()->setRootViewController(f->home.release());
        f->scheduler.runAll();
        QVERIFY(QTest::qWaitFor([home] { return home->page(0)->count() == 3; }));
        QmlWindowFixture::settle();

        const QImage shown = qml.window()->grabWindow();
        const auto titleItem = [this](const QString& text) {
            return QmlWindowFixture::findItem(qml.window()->contentItem(), [&](QQuickItem* item) {
                return item->objectName() == QStringLiteral("rowTitle") && item->isVisible()
                       && item->property("text").toString() == text;
            });
        };
        // Whether a band of the title's area holds dark (text) pixels in the grabbed window.
        const auto inked = [&shown](QQuickItem* title, qreal top, qreal bottom) {
            const QRectF band = title->mapRectToScene(QRectF(0, top, title->width(), bottom - top));
            for (int y = int(band.top()); y < int(band.bottom()); ++y) {
                for (int x = int(band.left()); x < int(band.right()); ++x) {
                    if (qGray(shown.pixel(x, y)) < 128)
                        return true;
                }
            }
            return false;
        };
        const struct { QString title; int lines; bool cut; } rows[] = {
            {QStringLiteral("短标题"), 1, false}, {twoLines, 2, false}, {longer, 2, true}};
        for (const auto& row : rows) {
            QQuickItem* title = titleItem(row.title);
            QVERIFY2(title, qPrintable(row.title));
            QCOMPARE(title->property("lineCount").toInt(), row.lines);
            QCOMPARE(title->property("truncated").toBool(), row.cut);
            QVERIFY(inked(title, 0, 20));
            QCOMPARE(inked(title, 20, 40), row.lines == 2);
        }
    }

    // The pull-to-refresh header and the load-more footer (made the first time they show) say
    // what a pull and the list's end do, and nothing while the page rests at its top.
    void pullHeaderAndLoadMoreFooter()
    {
        HomeViewController* home = showHomeWithSixRows();
        QVERIFY(home);
        PagedListModel* table = home->page(0)->tableView();
        QTRY_VERIFY(table->atEnd());
        QmlWindowFixture::settle();
        const QString pullMore = QStringLiteral("下拉可以刷新");
        const QString release = QStringLiteral("松开立即刷新");
        const QString refreshing = QStringLiteral("正在刷新数据中...");
        QStringList shown = texts();
        QVERIFY(shown.contains(QStringLiteral("已经全部加载完毕")));
        QVERIFY(!shown.contains(pullMore) && !shown.contains(release) && !shown.contains(refreshing));

        QQuickItem* list = QmlWindowFixture::findItem(qml.window()->contentItem(), [table](QQuickItem* item) {
            return item->inherits("QQuickListView") && item->property("model").value<QObject*>() == table;
        });
        QVERIFY(list);
        // The refresh's room above the rows has closed again.
        QTRY_COMPARE(list->property("topMargin").toReal(), 0.0);
        const struct
        {
            qreal contentY;
            QString said;
        } pulls[] = {{-20, pullMore}, {-54, pullMore}, {-56, release}, {-90, release}};
        for (const auto& pull : pulls) {
            list->setProperty("contentY", pull.contentY);
            QmlWindowFixture::settle();
            shown = texts();
            QVERIFY2(shown.contains(pull.said), qPrintable(QString::number(pull.contentY)));
        }
        list->setProperty("contentY", 0);
        QmlWindowFixture::settle();
        QVERIFY(!texts().contains(release));

        // A refresh whose answer has not come yet.
        f->service->setAnswer(HomeFixture::Feed, ScriptedAnswer::silent());
        home->page(0)->beginRefreshing();
        QTRY_VERIFY(table->refreshing());
        QmlWindowFixture::settle();
        QVERIFY(texts().contains(refreshing));
        // The rows at the top move down under the header, which shows inside the page rather
        // than above it, over the channel titles.
        QTRY_COMPARE(list->property("contentY").toReal(), list->property("originY").toReal() - 55);
    }

    // A pull released beyond the distance refreshes; when the refresh ends, however quickly and
    // however it ends, the rows go back up to the channel bar and the header leaves with them.
    void rowsGoBackUpWhenAPulledRefreshEnds_data()
    {
        QTest::addColumn<ScriptedAnswer>("answer");
        QTest::newRow("no answer") << ScriptedAnswer::droppedConnection();
        QTest::newRow("refused") << ScriptedAnswer::envelope(1, QStringLiteral("失败"));
        QTest::newRow("rows") << feedPage(0, 1, 6);
        QTest::newRow("after the rebound") << ScriptedAnswer::envelope(1, QStringLiteral("失败")).delayed(800);
    }
    void rowsGoBackUpWhenAPulledRefreshEnds()
    {
        QFETCH(ScriptedAnswer, answer);
        HomeViewController* home = showHomeWithSixRows();
        QVERIFY(home);
        PagedListModel* table = home->page(0)->tableView();
        QTRY_VERIFY(table->atEnd());
        QQuickItem* list = QmlWindowFixture::findItem(qml.window()->contentItem(), [table](QQuickItem* item) {
            return item->inherits("QQuickListView") && item->property("model").value<QObject*>() == table;
        });
        QVERIFY(list);
        QTRY_COMPARE(list->property("topMargin").toReal(), 0.0);
        QmlWindowFixture::settle();
        const qreal top = list->property("originY").toReal();
        QCOMPARE(list->property("contentY").toReal(), top);

        f->service->setAnswer(HomeFixture::Feed, answer);
        QSignalSpy refreshes(table, &PagedListModel::refreshingChanged);
        QQuickWindow* window = qml.window();
        const QPoint from = list->mapToScene(QPointF(list->width() / 2, 60)).toPoint();
        QTest::mousePress(window, Qt::LeftButton, {}, from);
        for (int i = 1; i <= 20; ++i)
            QTest::mouseMove(window, from + QPoint(0, 10 * i), 10);
        QTest::mouseRelease(window, Qt::LeftButton, {}, from + QPoint(0, 200), 10);
        QTRY_VERIFY(refreshes.size() >= 2); // began and ended
        QVERIFY(!table->refreshing());

        QTRY_COMPARE(list->property("topMargin").toReal(), 0.0);
        QTRY_COMPARE(list->property("contentY").toReal(), top);
        QmlWindowFixture::settle();
        QVERIFY(!texts().contains(QStringLiteral("下拉可以刷新")));
        // Drawn: the first row's white begins right at the list's top, with no gray room above it.
        const QImage shown = window->grabWindow();
        const QPointF listTop = list->mapToScene(QPointF(list->width() / 2, 1));
        const qreal ratio = shown.devicePixelRatio();
        QCOMPARE(QColor(shown.pixel(int(listTop.x() * ratio), int(listTop.y() * ratio))), QColor(Qt::white));
    }
};

QML_WINDOW_TEST_MAIN(HomeViewsTest)
#include "tst_homeviews.moc"
