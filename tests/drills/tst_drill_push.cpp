// Fault drill of the push cards: the detail request of an item message (an article, a poster, a
// mission) under every fault of FaultDrill. A message the member did not ask for says nothing
// when its details do not come: no card, nothing left spinning, and the next message still
// shows its card.
#include "AppTestSupport.h"
#include "FaultDrill.h"

#include "app/YarroCommonMsgView.h"
#include "model/YarroPushMessage.h"

namespace {
QJsonObject pushOf(int type, const QString& id, const QString& title)
{
    QJsonObject extras{{"type", type}, {"buttonType", 3}, {"title", title}, {"button", "去看看"}};
    if (!id.isEmpty())
        extras.insert("type_value", QJsonObject{{"id", id}});
    return QJsonObject{{"content", "x"}, {"extras", extras}};
}
} // namespace

class DrillPush : public QObject
{
    Q_OBJECT
    std::unique_ptr<AppShellEnvironment> env;
    std::unique_ptr<ServiceDouble> service;
    std::unique_ptr<MainViewController> main;

private slots:
    void init()
    {
        env = std::make_unique<AppShellEnvironment>();
        PlaceholderViewController::fillEmptyTabs();
        service = ServiceDouble::startedForApp();
        QVERIFY(service);
        installConfig({{"tabMenu", tabMenu({1, 1, 1, 1})}});
        UserManger::manger()->setAutoLogin(true);
        main = std::make_unique<MainViewController>();
        main->loadViewIfNeeded();
    }
    void cleanup()
    {
        WindowPresenter::resetForTests();
        main.reset();
        MainViewController::resetForTests();
        service.reset();
        env.reset();
    }

    void details_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("path");
        const std::tuple<const char*, int, const char*> kinds[] = {
            {"article", 2, "api/content/getContentDetail"},
            {"poster", 3, "api/imageMoney/getImageMoneyDetail"},
            {"mission", 4, "api/mission/getMissionDetail"},
        };
        for (const auto& [kind, type, path] : kinds) {
            for (const auto& [name, fault] : FaultDrill::faults())
                QTest::addRow("%s, %s", kind, name) << fault << type << QString::fromLatin1(path);
        }
    }
    void details()
    {
        QFETCH(Fault, fault);
        QFETCH(int, type);
        QFETCH(QString, path);
        {
            FaultDrill::Arm arm(*service, fault, {path},
                                ScriptedAnswer::envelope(0, "", QJsonObject{{"id", 12}, {"title", "详情"}}));
            PushService::shared()->injectCustomMessage(pushOf(type, "12", "item"));
            QVERIFY(FaultDrill::waitForRequestsTo(*service, path));
            QVERIFY(FaultDrill::waitForNetworkIdle());
        }
        QVERIFY(!FaultDrill::spinnerLeft());
        if (fault == Fault::DocumentWriteFails) {
            QCOMPARE(main->messages().size(), 1);
            QVERIFY(main->alertView());
            return;
        }
        QVERIFY(main->messages().isEmpty());
        QVERIFY(!main->alertView());
        if (fault == Fault::LoggedOutMidFlow) {
            QVERIFY(!UserManger::manger()->isAutoLogin());
            return;
        }
        // Nothing is stuck: the next message shows its card.
        PushService::shared()->injectCustomMessage(pushOf(1, QString(), "notice"));
        QCOMPARE(main->messages().size(), 1);
        QVERIFY(main->alertView());
    }
};

QTEST_MAIN(DrillPush)
#include "tst_drill_push.moc"
