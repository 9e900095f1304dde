/*
 * Registers the member centre's screenshot scenes, each under a name, with a step that shows the
 * scene and the shared step that dismisses it. Pages are presented without animation, and a page
 * the presenter refuses is deleted at once. The alert scene opens the cash records page and then
 * raises its record alert over it, filled from a record built in place.
 */
#include "app/ScreenshotScenes.h"

#include "member/CashDetailViewController.h"
#include "member/CashRecordViewController.h"
#include "member/UserRankViewController.h"
#include "member/WithdrawWebViewController.h"
#include "model/MemberRecords.h"
#include "ui/WindowPresenter.h"

#include <QJsonObject>

namespace {
void present(BaseViewController* screen)
{
    // present() returning false means the screen was never shown, so it is deleted here instead.
    if (!WindowPresenter::shared()->present(screen, false))
        delete screen;
}

void dismiss()
{
    WindowPresenter::shared()->dismiss(false);
}
} // namespace

namespace ScreenshotScenes {

// The member centre's pages; with the app pointed at the sandbox and a member signed in they
// show the sandbox's rows.
void addMemberPageScenes()
{
    add(QStringLiteral("income-details"), [] { present(new CashDetailViewController); }, dismiss);
    add(QStringLiteral("cash-records"), [] { present(new CashRecordViewController); }, dismiss);
    add(QStringLiteral("cash-record-alert"),
        [] {
            auto* screen = new CashRecordViewController;
            present(screen);
            // The record's fields are given as strings and go through makeRecord, the same path a
            // server row would take.
            const auto record = makeRecord<CashRecord>(QJsonObject{
                {QStringLiteral("id"), QStringLiteral("1")},
                {QStringLiteral("status"), QStringLiteral("0")},
                {QStringLiteral("amount"), QStringLiteral("10.00")},
                {QStringLiteral("targetAccountClient"), QStringLiteral("alipay")},
                {QStringLiteral("targetAccount"), QStringLiteral("138****8000")},
                {QStringLiteral("userRemark"), QStringLiteral("张三")}});
            // The alert's answer callback is empty, so taps on its buttons do nothing in this
            // scene.
            screen->recordAlert()->setUpFor(record, [](TXRecodAlertView*, int) {});
            screen->recordAlert()->show();
        },
        dismiss);
    add(QStringLiteral("income-ranking"), [] { present(new UserRankViewController); }, dismiss);
}

} // namespace ScreenshotScenes
