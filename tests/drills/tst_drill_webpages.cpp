// Fault drill of the service's web pages: the task page's command that opens an article
// ("api/content/getContentDetail", with the status HUD) under every fault of FaultDrill.
#include "WebPageFixture.h"
#include "FaultDrill.h"

#include "content/ItemDetailViewController.h"
#include "task/TaskDetailViewController.h"

class DrillWebPages : public QObject
{
    Q_OBJECT
    std::unique_ptr<WebPageFixture> f;

private slots:
    void init()
    {
        f = std::make_unique<WebPageFixture>();
        QVERIFY(f->startPages());
    }
    void cleanup() { f.reset(); }

    void openArticle_data() { FaultDrill::addRows(); }
    // Each row arms one fault on the article request sent by the task page; the cached channels in
    // menu.txt must come through every fault unchanged.
    void openArticle()
    {
        QFETCH(Fault, fault);
        const QJsonObject channels{{"data", QJsonArray{QJsonObject{{"id", 1}, {"type", "推荐"}}}}};
        QVERIFY(Interface::writeFile(channels, "menu.txt"));
        installConfig(QJsonObject{{"missionUrl", f->at("h5/task.html")}});
        auto* page = f->show(new TaskDetailViewController);
        // Reports the task page as loaded, then clears the HUD record, so that only events of the
        // article request are checked.
        page->pageStateChanged(QUrl(page->url()), false);
        Recorded::resetHud();
        const ScriptedAnswer good = ScriptedAnswer::json(QJsonObject{
            {"code", 0}, {"data", QJsonObject{{"id", 13}, {"url", f->at("h5/article.html")}, {"title", "文章"}}}});
        {
            FaultDrill::Arm arm(*f->service, fault, {"api/content/getContentDetail"}, good);
            // The click returns false: the page handles the command for article 13 itself and
            // loads no new page.
            QVERIFY(!WebPageFixture::click(page, f->at("h5/task?target=Jump&value=text_detail&contentId=13")));
            QVERIFY(f->service->waitForRequests(1));
            // Waiting for "dismiss" makes sure the spinner was taken down before the checks below.
            QTRY_VERIFY(Recorded::hud().contains(QStringLiteral("dismiss")));
            flushQueuedDeliveries();
        }
        // No spinner left.
        QVERIFY(!(StatusHud::shared()->isActive() && StatusHud::shared()->kind() == StatusHud::Spinner));
        if (fault == Fault::DocumentWriteFails) {
            // Under DocumentWriteFails the article still opens, so the item detail screen is on
            // top.
            QVERIFY(qobject_cast<ItemDetailViewController*>(WebPageFixture::top(f->stack.get())));
        } else {
            // The task page stays; what went wrong is said (the login screen says it for -126).
            QCOMPARE(WebPageFixture::top(f->stack.get()), page);
            if (fault == Fault::LoggedOutMidFlow) {
                QVERIFY(!UserManger::manger()->isAutoLogin());
            } else {
                // Every other fault must end with an error HUD event whose text FaultDrill counts
                // as a clear message.
                const QString last = Recorded::lastHudEvent();
                QVERIFY2(last.startsWith("error:") && FaultDrill::isClearMessage(last), qPrintable(last));
            }
        }
        QCOMPARE(Interface::readFileFromPath("menu.txt").value_or(QJsonObject()), channels);
    }
};

QTEST_MAIN(DrillWebPages)
#include "tst_drill_webpages.moc"
