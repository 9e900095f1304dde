// Screenshot scenes of the member centre's pages. With the app pointed at the sandbox and a
// member signed in they show the sandbox's rows; the web pages load from the sandbox.
#include "apptools/ScreenshotScenes.h"

#include "core/ConfigManger.h"
#include "core/UserManger.h"
#include "member/CashDetailViewController.h"
#include "member/CashRecordViewController.h"
#include "member/IdentifyPupilHUD.h"
#include "member/NGCViewController.h"
#include "member/NewPersonViewController.h"
#include "member/PupilRankViewController.h"
#include "member/PupilViewController.h"
#include "member/SendMsgTopupilViewController.h"
#include "member/UserRankViewController.h"
#include "member/WithdrawWebViewController.h"
#include "model/MemberRecords.h"
#include "ui/WindowPresenter.h"

#include <QJsonObject>

namespace {
// The screen is presented without animation. If the presenter refuses it, it is deleted here,
// because nothing else holds it.
void present(BaseViewController* screen)
{
    if (!WindowPresenter::shared()->present(screen, false))
        delete screen;
}

// The teardown shared by every scene in this file. It hides the pupil-identifying HUD, which one
// scene shows, and then dismisses the presented screen without animation.
void dismiss()
{
    IdentifyPupilHUD::dismiss();
    WindowPresenter::shared()->dismiss(false);
}

// The path is appended to the configured apiUrl with no separator added, so the paths passed here
// begin with "/".
QString sandboxPage(const QString& path)
{
    return ConfigManger::manger()->config().apiUrl + path;
}
} // namespace

namespace ScreenshotScenes {

void addMemberPageScenes()
{
    // Each add call takes a scene name, a setup, a teardown and, for the web pages, a longer
    // settle time.
    add(QStringLiteral("income-details"), [] { present(new CashDetailViewController); }, dismiss);
    add(QStringLiteral("withdrawal-page"),
        [] {
            // The member's cashUrl is used when set, otherwise the sandbox's cash page. In both
            // cases the token is appended after "#".
            const QString cash = UserManger::manger()->user().cashUrl;
            present(new WithdrawWebViewController(
                (cash.isEmpty() ? sandboxPage(QStringLiteral("/h5/cash.html")) : cash) + QStringLiteral("#")
                + UserManger::manger()->user().token));
        },
        dismiss, webPageSettleMs);
    add(QStringLiteral("cash-records"), [] { present(new CashRecordViewController); }, dismiss);
    add(QStringLiteral("cash-record-alert"),
        [] {
            // The screen is presented before its alert is set up. The alert is filled from a
            // record parsed out of JSON, and its button callback does nothing, so a tap has no
            // effect.
            auto* screen = new CashRecordViewController;
            present(screen);
            const auto record = makeRecord<CashRecord>(QJsonObject{
                {QStringLiteral("id"), QStringLiteral("1")},
                {QStringLiteral("status"), QStringLiteral("0")},
                {QStringLiteral("amount"), QStringLiteral("10.00")},
                {QStringLiteral("targetAccountClient"), QStringLiteral("alipay")},
                {QStringLiteral("targetAccount"), QStringLiteral("138****8000")},
                {QStringLiteral("userRemark"), QStringLiteral("张三")}});
            screen->recordAlert()->setUpFor(record, [](TXRecodAlertView*, int) {});
            screen->recordAlert()->show();
        },
        dismiss);
    add(QStringLiteral("recruiting-page"), [] { present(new PupilViewController); }, dismiss);
    add(QStringLiteral("my-pupils"), [] { present(new PupilRankViewController); }, dismiss);
    add(QStringLiteral("my-pupils-identifying"),
        [] {
            present(new PupilRankViewController);
            // The HUD is shown over the ranking screen, and the shared teardown hides it.
            IdentifyPupilHUD::show();
        },
        dismiss);
    add(QStringLiteral("new-contact"),
        [] {
            // A contact with a first name and a single phone number, as the new-contact screen
            // takes it.
            AddressBookPerson person;
            person.firstName = QStringLiteral("芳");
            person.phones = {QStringLiteral("13800138000")};
            present(new NewPersonViewController(person));
        },
        dismiss);
    add(QStringLiteral("wake-up-messages"),
        [] {
            // The connection is made after presenting. Because it is single-shot, only the first
            // pageLoaded selects row 1. With the screen as context object, the connection ends if
            // the screen is destroyed before any page loads.
            auto* screen = new SendMsgTopupilViewController;
            present(screen);
            // The second sentence chosen once the sentences are there.
            QObject::connect(screen->list(), &PagedListModel::pageLoaded, screen,
                             [screen] { screen->didSelectRow(1); }, Qt::SingleShotConnection);
        },
        dismiss);
    add(QStringLiteral("income-ranking"), [] { present(new UserRankViewController); }, dismiss);
    add(QStringLiteral("newbie-school"),
        [] {
            // The school page comes from the h5Url configuration entry "newMemberSchool", or from
            // the sandbox page when that entry is empty.
            const QString school = AppConfig::entry(ConfigManger::manger()->config().h5Url,
                                                    QStringLiteral("newMemberSchool"));
            present(new NGCViewController(school.isEmpty() ? sandboxPage(QStringLiteral("/h5/school.html")) : school));
        },
        dismiss, webPageSettleMs);
}

} // namespace ScreenshotScenes
