/*
 * Qt Test checks of the shared Overlays object (the toast, the alert stack and the popup list) and
 * of StatusHud's spinner and marks. Screens call showHint, which sets the toast, and the free
 * functions ShowAlert, ShowAlertWithMessage and ShowActionSheet queue alerts that tapButton
 * answers from the top. ManualClock::install lets a test move time by hand, so hide timers fire
 * exactly when the test advances the clock. Recorded keeps the toasts and hud events that were
 * shown, so tests can compare the sequence afterwards.
 */
#include "PlatformFakes.h"
#include "TestSupport.h"

#include "ui/BaseViewController.h"
#include "ui/Overlays.h"
#include "ui/ShowAlert.h"
#include "ui/StatusHud.h"

#include <QJsonValue>
#include <QtTest>

class PlainScreen : public BaseViewController
{
    Q_OBJECT
public:
    QUrl viewUrl() const override { return QUrl(QStringLiteral("qrc:/none.qml")); }
};

class TestOverlays : public AppStateTest
{
    Q_OBJECT

private slots:
    // The cases: a non-empty string is shown as given, and an empty or null QString falls back to
    // "未知错误". An invalid variant, a number, a JSON number or a JSON null falls back to "出错了",
    // while a JSON string is unwrapped.
    void toastText_data()
    {
        QTest::addColumn<QVariant>("argument");
        QTest::addColumn<QString>("shown");
        QTest::newRow("text") << QVariant(QStringLiteral("输入手机号")) << "输入手机号";
        QTest::newRow("empty text") << QVariant(QStringLiteral("")) << "未知错误";
        QTest::newRow("null text") << QVariant(QString()) << "未知错误";
        QTest::newRow("nothing") << QVariant() << "出错了";
        QTest::newRow("number") << QVariant(42) << "出错了";
        QTest::newRow("json text") << QVariant(QJsonValue(QStringLiteral("密码错误"))) << "密码错误";
        QTest::newRow("json number") << QVariant(QJsonValue(3)) << "出错了";
        QTest::newRow("json null") << QVariant(QJsonValue()) << "出错了";
    }
    void toastText()
    {
        QFETCH(QVariant, argument);
        QFETCH(QString, shown);
        PlainScreen screen;
        screen.showHint(argument);
        Overlays* o = Overlays::shared();
        QCOMPARE(o->toastText(), shown);
        QVERIFY(o->toastVisible());
        // A plain hint stays for 1.0 s.
        QCOMPARE(o->toastDuration(), 1.0);
        QCOMPARE(Recorded::toasts(), QStringList{shown});
    }

    void toastOffsetFollowsScreenHeight_data()
    {
        QTest::addColumn<double>("screenHeight");
        QTest::addColumn<double>("offset");
        // The offset for each height: 667 gives 150, 568 gives 200 and 480 gives 150.
        QTest::newRow("667") << 667.0 << 150.0;
        QTest::newRow("568") << 568.0 << 200.0;
        QTest::newRow("480") << 480.0 << 150.0;
    }
    void toastOffsetFollowsScreenHeight()
    {
        QFETCH(double, screenHeight);
        QFETCH(double, offset);
        Overlays::shared()->setScreenHeight(screenHeight);
        PlainScreen screen;
        screen.showHint(QStringLiteral("a"));
        QCOMPARE(Overlays::shared()->toastYOffset(), offset);
        // With an offset: moved by it, text kept as given, 2 s.
        screen.showHint(QStringLiteral(""), 30);
        // The extra offset adds to the height's base; for 568 that is 200 + 30 = 230.
        QCOMPARE(Overlays::shared()->toastYOffset(), offset + 30);
        QCOMPARE(Overlays::shared()->toastText(), QString(""));
        QCOMPARE(Overlays::shared()->toastDuration(), 2.0);
    }

    void toastOutlivesItsScreenAndHides()
    {
        // From here on, time only moves when the test calls advance.
        auto clock = ManualClock::install();
        {
            PlainScreen screen;
            screen.showHint(QStringLiteral("再见"));
        }
        QCOMPARE(Overlays::shared()->toastText(), QStringLiteral("再见"));
        clock->advance(0.9); // a second for a plain hint
        QVERIFY(Overlays::shared()->toastVisible());
        // At exactly 1.0 s the toast is hidden.
        clock->advance(0.1);
        QVERIFY(!Overlays::shared()->toastVisible());
    }

    void alertHandlersGetTheTappedIndex()
    {
        QList<int> taps;
        // The arguments are the title, the message, the button texts and a handler. The handlers
        // add 10 or 20 to the index so that a tap shows which alert it reached.
        ShowAlert({QStringLiteral("提示"), QStringLiteral("有新版本"),
                   {QStringLiteral("取消"), QStringLiteral("更新")},
                   [&](int i) { taps.append(10 + i); }});
        ShowAlert({QString(), QStringLiteral("second"), {QStringLiteral("好")},
                   [&](int i) { taps.append(20 + i); }});
        Overlays* o = Overlays::shared();
        QCOMPARE(o->alertCount(), 2);
        QCOMPARE(o->alertMessage(), QStringLiteral("second")); // the latest is on top

        o->tapButton(1); // outside the top alert's buttons: nothing
        QCOMPARE(o->alertCount(), 2);
        QVERIFY(taps.isEmpty());

        // Tapping button 0 of the top alert runs its handler with that index, removes the alert
        // and shows the one below.
        o->tapButton(0);
        QCOMPARE(taps, QList<int>{20});
        QCOMPARE(o->alertTitle(), QStringLiteral("提示"));
        o->tapButton(1);
        QCOMPARE(taps, (QList<int>{20, 11}));
        // Tapping "更新" (index 1) leaves 11 and removes the last alert.
        QVERIFY(!o->alertVisible());
        o->tapButton(0); // nothing left
        QCOMPARE(taps.size(), 2);
    }

    void handlerMayShowTheNextAlert()
    {
        ShowAlert({QString(), QStringLiteral("first"), {QStringLiteral("下一步")},
                   [](int) { ShowAlertWithMessage(QStringLiteral("next")); }});
        Overlays::shared()->tapButton(0);
        QCOMPARE(Overlays::shared()->alertCount(), 1);
        QCOMPARE(Overlays::shared()->alertMessage(), QStringLiteral("next"));
    }

    // An alert bound to a screen: its handler runs while the screen lives; once the screen is
    // gone a tap only takes the alert away.
    void alertHandlerBoundToItsContext()
    {
        QList<int> taps;
        // A heap object, so it can be deleted while its alert is still queued.
        auto* screen = new QObject;
        AlertRequest gone{QString(), QStringLiteral("gone"), {QStringLiteral("好")},
                          [&](int i) { taps.append(10 + i); }};
        gone.context = screen;
        QObject alive;
        AlertRequest kept{QString(), QStringLiteral("kept"), {QStringLiteral("好")},
                          [&](int i) { taps.append(20 + i); }};
        kept.context = &alive;
        ShowAlert(gone);
        ShowAlert(kept);
        // The context is deleted before any tap, while its alert is still below the other one.
        delete screen;
        Overlays* o = Overlays::shared();
        // "kept" is on top as the later alert, and its context is alive, so its handler runs.
        o->tapButton(0);
        QCOMPARE(taps, QList<int>{20});
        QCOMPARE(o->alertMessage(), QStringLiteral("gone"));
        // The context of "gone" is destroyed, so the tap skips the handler and only removes the
        // alert.
        o->tapButton(0);
        QCOMPARE(taps, QList<int>{20});
        QVERIFY(!o->alertVisible());
    }

    void alertWithMessageIsUntitledWithOneButton()
    {
        ShowAlertWithMessage(QStringLiteral("网络错误"));
        // ShowAlertWithMessage gives an untitled alert with the single button "完成", not an action
        // sheet.
        const AlertRequest a = Overlays::shared()->currentAlert();
        QVERIFY(a.title.isEmpty());
        QCOMPARE(a.message, QStringLiteral("网络错误"));
        QCOMPARE(a.buttons, QStringList{QStringLiteral("完成")});
        QVERIFY(!a.actionSheet);
        Overlays::shared()->tapButton(0); // no handler: just goes away
        QVERIFY(!Overlays::shared()->alertVisible());
    }

    void actionSheetChoices()
    {
        int chosen = -1;
        ShowActionSheet(QStringLiteral("选择"), {QStringLiteral("拍照"), QStringLiteral("相册"),
                                                 QStringLiteral("取消")},
                        [&](int i) { chosen = i; });
        QVERIFY(Overlays::shared()->alertIsActionSheet());
        // An action sheet hands the tapped index to the handler as is, including the last choice.
        Overlays::shared()->tapButton(2);
        QCOMPARE(chosen, 2);
    }

    void stringIsNotEmpty()
    {
        // Only a null or empty string counts as empty; a single space is not.
        QVERIFY(!StringIsNotEmpty(QString()));
        QVERIFY(!StringIsNotEmpty(QStringLiteral("")));
        QVERIFY(StringIsNotEmpty(QStringLiteral(" ")));
    }

    // The minimum display time is the marks' (success, error, information): the spinner goes
    // the moment it is dismissed, whatever time it has been up, so it never lingers over what
    // the answer shows next (the reward coin, or the result's toast).
    void spinnerGoesAtOnceWhenDismissed_data()
    {
        QTest::addColumn<double>("upFor");
        QTest::newRow("at once") << 0.0;
        QTest::newRow("after 0.4 s") << 0.4;
        QTest::newRow("after 3 s") << 3.0;
    }
    void spinnerGoesAtOnceWhenDismissed()
    {
        QFETCH(double, upFor);
        auto clock = ManualClock::install();
        StatusHud* hud = StatusHud::shared();
        StatusHud::show();
        QVERIFY(hud->isActive());
        QVERIFY(hud->isVisible());
        QCOMPARE(hud->kind(), StatusHud::Spinner);
        // Whatever the time the spinner has been up, 0, 0.4 or 3 s, the dismiss hides it at once.
        clock->advance(upFor);
        StatusHud::dismiss();
        QVERIFY(!hud->isActive());
        QVERIFY(!hud->isVisible());
        QCOMPARE(Recorded::hud(), QStringList({"spinner", "dismiss"}));
    }

    // The usual answer: the spinner is dismissed, then the result is a toast (a wrong password,
    // 修改成功, 发送成功 ...). The toast never shares the screen with the spinner.
    void spinnerAndTheFollowingToastNeverShowTogether()
    {
        auto clock = ManualClock::install();
        StatusHud* hud = StatusHud::shared();
        Overlays* overlays = Overlays::shared();
        bool together = false;
        // The flag records any moment when the spinner and the toast are visible together. It runs
        // on every change signal of either object and after each clock step.
        const auto check = [&] { together = together || (hud->isVisible() && overlays->toastVisible()); };
        connect(hud, &StatusHud::changed, this, check);
        connect(overlays, &Overlays::toastChanged, this, check);
        StatusHud::show();
        clock->advance(0.2);
        StatusHud::dismiss();
        overlays->showToast(QStringLiteral("密码错误"), 0, 2.0);
        QVERIFY(overlays->toastVisible());
        // Thirty steps of 0.1 s move the clock 3 s on, so the spinner coming back while the toast
        // is shown would be caught.
        for (int step = 0; step < 30; ++step) {
            clock->advance(0.1);
            check();
        }
        QVERIFY(!together);
        // The lambda captures locals, and the shared objects outlive the test, so it is
        // disconnected before the function returns.
        disconnect(hud, nullptr, this, nullptr);
        disconnect(overlays, nullptr, this, nullptr);
    }

    // A mark keeps its minimum second even when dismissed early, also when it replaced a
    // spinner that had been up for most of a second.
    void markStaysItsMinimumTimeAfterDismiss_data()
    {
        QTest::addColumn<double>("spinnerFor");
        QTest::addColumn<double>("dismissAfter");
        QTest::newRow("dismissed at once") << 0.0 << 0.0;
        // A spinner that was up for 0.9 s does not shorten the mark that replaces it.
        QTest::newRow("after a long spinner") << 0.9 << 0.0;
        QTest::newRow("dismissed after 0.4 s") << 0.5 << 0.4;
    }
    void markStaysItsMinimumTimeAfterDismiss()
    {
        QFETCH(double, spinnerFor);
        QFETCH(double, dismissAfter);
        auto clock = ManualClock::install();
        StatusHud* hud = StatusHud::shared();
        StatusHud::show();
        clock->advance(spinnerFor);
        StatusHud::showSuccess(QString()); // shortest text: its duration is the minimum
        clock->advance(dismissAfter);
        StatusHud::dismiss();
        QVERIFY(!hud->isActive());
        // Worked example: with dismissAfter 0.4, the clock moves minimumDisplay − 0.41 further.
        // The mark, shown for minimumDisplay − 0.01 in all, is still visible, and the next 0.01
        // hides it.
        clock->advance(StatusHud::minimumDisplay - dismissAfter - 0.01);
        QVERIFY(hud->isVisible()); // still on screen for the rest of its second
        QCOMPARE(hud->kind(), StatusHud::Success);
        clock->advance(0.01);
        QVERIFY(!hud->isVisible());
    }

    void statusHudMarksReplaceTheSpinnerAndHideThemselves()
    {
        auto clock = ManualClock::install();
        StatusHud* hud = StatusHud::shared();
        // A spinner with text is recorded as "spinner:登录中".
        StatusHud::show(QStringLiteral("登录中"));
        StatusHud::dismiss();
        StatusHud::showSuccess(QStringLiteral("登陆成功"));
        QCOMPARE(hud->kind(), StatusHud::Success);
        QCOMPARE(hud->text(), QStringLiteral("登陆成功"));
        QVERIFY(hud->isVisible());
        // A mark hides itself once displayDuration of its text has passed.
        clock->advance(StatusHud::displayDuration(QStringLiteral("登陆成功")));
        QVERIFY(!hud->isVisible());
        StatusHud::showError(QStringLiteral("失败"));
        StatusHud::showInfo(QStringLiteral("提示"));
        QCOMPARE(Recorded::hud(), QStringList({"spinner:登录中", "dismiss", "success:登陆成功",
                                              "error:失败", "info:提示"}));
        // Empty text gives exactly the minimum, and 100 characters give more than the minimum.
        QCOMPARE(StatusHud::displayDuration(QString()), StatusHud::minimumDisplay);
        QVERIFY(StatusHud::displayDuration(QString(100, u'字')) > StatusHud::minimumDisplay);
    }

    void popupsAreListedUntilRemovedOrDestroyed()
    {
        Overlays* o = Overlays::shared();
        QObject card;
        auto* panel = new QObject;
        o->addPopup(&card);
        o->addPopup(panel);
        // Adding a popup that is already listed is ignored, and the order of first adds is kept.
        o->addPopup(&card); // once only
        QCOMPARE(o->popups(), (QList<QObject*>{&card, panel}));
        QSignalSpy changed(o, &Overlays::popupsChanged);
        // Destroying a listed popup removes it and emits popupsChanged exactly once.
        delete panel;
        QCOMPARE(o->popups(), QList<QObject*>{&card});
        QCOMPARE(changed.count(), 1);
        // removePopup takes an object off the list explicitly.
        o->removePopup(&card);
        QVERIFY(o->popups().isEmpty());
    }
};

QTEST_MAIN(TestOverlays)
#include "tst_overlays.moc"
