// The home feed's views in the app's window: a page of rows, the editor in both modes and the
// reward load and draw what their models hold, without a QML warning.
#include "HomeFixture.h"
#include "QmlWindowFixture.h"

#include "ui/WindowPresenter.h"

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

private slots:
    void initTestCase() { QmlWindowFixture::collectQmlProblems(); }
    void init()
    {
        auto fixture = std::make_shared<HomeFixture>();
        QVERIFY(fixture->start(true, {{0, "推荐"}, {5, "健康"}, {7, "财经"}}));
        f = fixture.get();
        qml.open(fixture, QUrl(QStringLiteral("qrc:/Yarrowlet/app/Main.qml")));
        QVERIFY(qml.window());
    }
    void cleanup()
    {
        qml.close();
        f = nullptr;
        const QStringList& problems = QmlWindowFixture::qmlProblems();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    void feedEditorAndReward()
    {
        // The first page, then an empty one: the list asks for the next page by itself.
        f->service->enqueue(HomeFixture::Feed, feedPage(0, 1, 6));
        f->service->setAnswer(HomeFixture::Feed, feedPage(0, 2, 0));
        HomeViewController* home = f->load();
        WindowPresenter::shared()->setRootViewController(f->home.release()); // the window owns it
        f->scheduler.runAll();
        QTRY_COMPARE(home->page(0)->count(), 6);
        QmlWindowFixture::settle();
        QStringList shown = texts();
        QVERIFY(shown.contains(QStringLiteral("推荐")));
        QVERIFY(shown.contains(QStringLiteral("文章1")));
        QVERIFY(shown.contains(QStringLiteral("￥0.30")));
        QVERIFY(shown.contains(QStringLiteral("阅读: 12")));
        QVERIFY(!shown.contains(QStringLiteral("切换栏目")));

        home->arrow()->ArrowClick();
        QmlWindowFixture::settle();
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
};

QML_WINDOW_TEST_MAIN(HomeViewsTest)
#include "tst_homeviews.moc"
