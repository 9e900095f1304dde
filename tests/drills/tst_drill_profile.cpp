// Fault drill of the profile form and the settings page under every fault of FaultDrill: the
// form's load (with its cached record), its save, the avatar upload and the settings page's
// repair (with the cached configuration). The pickers, the editors, the version check and
// logging out send nothing.
#include "SignInFixture.h"
#include "FaultDrill.h"

#include "core/ConfigManger.h"
#include "core/Interface.h"
#include "core/UserManger.h"
#include "profile/SettingViewController.h"
#include "profile/UserPrivacyViewController.h"
#include "ui/Overlays.h"
#include "profile/ProfileTextEditor.h"

#include <QPointer>

namespace {
const QString kLoad = QStringLiteral("api/member/getMemberInterest");
const QString kSave = QStringLiteral("api/member/modifyMemberInfo");
const QString kUpload = QStringLiteral("api/member/uploadMemberAvatar");

QJsonObject profileAnswer(const QString& nick)
{
    const QJsonObject member{{"nickname", nick}, {"avatar", "http://127.0.0.1:1/a.png"}, {"idcard", ""},
                             {"isAuth", false}, {"birth", "1992-08-23"}, {"sex", 1}};
    return QJsonObject{{"code", 0}, {"message", "成功"}, {"data", QJsonObject{{"member", member}}}};
}


} // namespace

class DrillProfile : public QObject
{
    Q_OBJECT
    std::unique_ptr<SignInFixture> f;

    // The form pushed on a stack whose root sends nothing.
    UserPrivacyViewController* openForm()
    {
        auto* form = new UserPrivacyViewController;
        f->pushOn(new IdentityCardController(std::make_shared<UserPrivacy>()), form);
        return form;
    }
    static BaseViewController* top() { return SignInFixture::navigation()->topViewController(); }

private slots:
    void init()
    {
        f = std::make_unique<SignInFixture>();
        storeMember(QJsonObject{{"token", "T1"}, {"memberId", "100001"}, {"telephone", "13800000000"}});
        UserManger::manger()->setAutoLogin(true);
    }
    void cleanup() { f.reset(); }

    // Opening the form: the cached record shows and stays cached whatever the load gave; a
    // failed load is said.
    void formLoad_data() { FaultDrill::addRows(); }
    void formLoad()
    {
        QFETCH(Fault, fault);
        QVERIFY(Interface::writeFile(profileAnswer("旧名"), UserPrivacyViewController::cacheName()));
        const QByteArray cached = FaultDrill::documentBytes(UserPrivacyViewController::cacheName());
        UserPrivacyViewController* form = nullptr;
        {
            FaultDrill::Arm arm(*f->service, fault, {kLoad}, ScriptedAnswer::json(profileAnswer("新名")));
            form = openForm();
            QCOMPARE(form->sharedPrivacy()->nick.text, QStringLiteral("旧名"));
            QVERIFY(FaultDrill::waitForRequestsTo(*f->service, kLoad));
            QVERIFY(FaultDrill::waitForNetworkIdle());
        }
        QVERIFY(!FaultDrill::spinnerLeft());
        if (fault == Fault::LoggedOutMidFlow) {
            // Logging out drops the member's cached profile with the session.
            QVERIFY(!UserManger::manger()->isAutoLogin());
            return;
        }
        QCOMPARE(FaultDrill::documentBytes(UserPrivacyViewController::cacheName()), cached);
        if (fault == Fault::DocumentWriteFails) {
            QCOMPARE(form->sharedPrivacy()->nick.text, QStringLiteral("新名"));
            return;
        }
        QCOMPARE(form->sharedPrivacy()->nick.text, QStringLiteral("旧名"));
        FaultDrill::checkSaid(fault);

        // Edits made on the cached record are not dropped by "保存": the form stays and says why.
        Recorded::resetHud();
        Overlays::resetForTests();
        form->sharedPrivacy()->sex = 2;
        form->set_member_hobby();
        QCOMPARE(top(), form);
        QCOMPARE(form->sharedPrivacy()->sex, 2);
        QVERIFY(FaultDrill::saidClearly());
    }

    // Saving the form: the spinner ends, the form stays with its edits and can save again.
    void formSave_data() { FaultDrill::addRows(); }
    void formSave()
    {
        QFETCH(Fault, fault);
        f->service->setAnswer(kLoad, ScriptedAnswer::json(profileAnswer("小雅")));
        // A save that succeeds closes the form, which is then deleted.
        QPointer<UserPrivacyViewController> form = openForm();
        QTRY_VERIFY(form->originUserPrivacy().has_value());
        form->sharedPrivacy()->sex = 2;
        QVERIFY(form->checkIsEdited());
        QVERIFY(FaultDrill::waitForNetworkIdle());
        Recorded::resetHud();
        {
            FaultDrill::Arm arm(*f->service, fault, {kSave}, ScriptedAnswer::envelope(0, "成功"));
            form->set_member_hobby();
            QVERIFY(!form->canSave());
            QVERIFY(FaultDrill::waitForRequestsTo(*f->service, kSave));
            QTRY_VERIFY(!form || form->canSave());
            QVERIFY(FaultDrill::waitForNetworkIdle());
        }
        QVERIFY(!FaultDrill::spinnerLeft());
        if (fault == Fault::DocumentWriteFails) {
            QVERIFY(Recorded::hud().contains(QStringLiteral("success:保存成功")));
            return;
        }
        FaultDrill::checkSaid(fault);
        QVERIFY(form);
        QCOMPARE(top(), form.data());
        QCOMPARE(form->sharedPrivacy()->sex, 2);
        QVERIFY(form->checkIsEdited());
    }

    // Uploading an avatar: the spinner ends, the loaded avatar comes back, saving works again.
    void avatarUpload_data() { FaultDrill::addRows(); }
    void avatarUpload()
    {
        QFETCH(Fault, fault);
        f->service->setAnswer(kLoad, ScriptedAnswer::json(profileAnswer("小雅")));
        UserPrivacyViewController* form = openForm();
        QTRY_VERIFY(form->originUserPrivacy().has_value());
        const StoredText loaded = form->sharedPrivacy()->avatar;
        QVERIFY(FaultDrill::waitForNetworkIdle());
        Recorded::resetHud();
        {
            FaultDrill::Arm arm(*f->service, fault, {kUpload},
                                ScriptedAnswer::envelope(0, "成功", QJsonObject{{"url", "avatars/7.jpg"}}));
            QImage photo(40, 30, QImage::Format_RGB32);
            photo.fill(Qt::red);
            form->uploadFile(photo);
            QVERIFY(!form->canSave());
            QVERIFY(FaultDrill::waitForRequestsTo(*f->service, kUpload));
            QTRY_VERIFY(form->canSave());
            QVERIFY(FaultDrill::waitForNetworkIdle());
        }
        QVERIFY(!FaultDrill::spinnerLeft());
        if (fault == Fault::DocumentWriteFails) {
            QCOMPARE(form->sharedPrivacy()->avatar.text, QStringLiteral("avatars/7.jpg"));
            return;
        }
        FaultDrill::checkSaid(fault);
        QVERIFY(form->sharedPrivacy()->avatar.sameValueAs(loaded));
    }

    // The settings page's repair: an error HUD, and the cached configuration stays.
    void repair_data() { FaultDrill::addRows(); }
    void repair()
    {
        QFETCH(Fault, fault);
        const QJsonObject older{{"code", 0}, {"data", QJsonObject{{"apiUrl", f->service->url().toString()}}}};
        ConfigManger::cacheStartAnswer(older);
        const QByteArray cached = FaultDrill::documentBytes(QStringLiteral("config_file"));
        QVERIFY(!cached.isEmpty());
        auto* settings = f->pushOn(new SettingViewController, new SettingViewController);
        {
            FaultDrill::Arm arm(*f->service, fault, {"api/app/start"},
                                ScriptedAnswer::envelope(0, "ok", QJsonObject{{"apiUrl", f->service->url().toString()},
                                                                              {"inviteUrl", "https://example.com/i"}}));
            settings->repair();
            Overlays::shared()->tapButton(1);
            QVERIFY(FaultDrill::waitForRequestsTo(*f->service, "api/app/start"));
            QTRY_VERIFY(!Recorded::hud().isEmpty());
            QVERIFY(FaultDrill::waitForNetworkIdle());
        }
        QVERIFY(!FaultDrill::spinnerLeft());
        QCOMPARE(FaultDrill::documentBytes(QStringLiteral("config_file")), cached);
        if (fault == Fault::DocumentWriteFails)
            QCOMPARE(Recorded::lastHudEvent(), QStringLiteral("success:已自动修复,请尝试分享"));
        else
            FaultDrill::checkSaid(fault);
    }
};

QTEST_MAIN(DrillProfile)
#include "tst_drill_profile.moc"
