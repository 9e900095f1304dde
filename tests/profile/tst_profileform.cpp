// The profile form against a scripted service: the load and its cache, the change test, the
// save parameters and rules, the avatar sheet and upload, the bottom sheets, the editors and
// the tag pickers.

#include "SignInFixture.h"

#include "core/Interface.h"
#include "core/Utilities.h"
#include "platform/Clock.h"
#include "platform/ImagePicker.h"
#include "profile/CommonPickerView.h"
#include "profile/ProfileTextEditor.h"
#include "profile/TagPickers.h"
#include "profile/UserPrivacyViewController.h"

#include <QFile>
#include <QtTest>

namespace {
// Endpoint paths the scripted service answers by; tests set answers and read back the requests
// recorded under these same keys.
const QString kLoad = QStringLiteral("api/member/getMemberInterest");
const QString kSave = QStringLiteral("api/member/modifyMemberInfo");
const QString kUpload = QStringLiteral("api/member/uploadMemberAvatar");

// Pairs titles[i] with ids[i] while looping over ids, so titles must hold at least as many entries
// as ids. Every option gets the same colour text, which the tag tests expect to be read as
// QColor(0xf5, 0xa6, 0x23).
QJsonArray optionList(const QStringList& titles, const QList<int>& ids)
{
    QJsonArray list;
    for (int i = 0; i < ids.size(); ++i)
        list.append(QJsonObject{{"id", ids[i]}, {"title", titles[i]}, {"color", "#f5a623"}});
    return list;
}

// Builds a load answer: a default member whose keys each override replaces through insert, plus
// the option lists. Overrides touch only the member, so {"sex", 0} leaves the sex list in place
// but unsets the member's choice.
QJsonObject profileData(const QJsonObject& memberOverrides = {})
{
    // The defaults fix the expected rows: sex 1 is the second entry of the sex list {2, 1},
    // education 4 is row 0 and revenue 2 is row 1. Interest "1,12" names ids 1 and 12, which are
    // the first and fourth entries of the interest list.
    QJsonObject member{{"nickname", "小雅"}, {"avatar", "http://127.0.0.1:1/a.png"},
                       {"idcard", ""}, {"isAuth", false}, {"birth", "1992-08-23"},
                       {"sex", 1}, {"industry", 1}, {"revenue", 2}, {"education", 4},
                       {"interest", "1,12"}};
    // Keys absent from the overrides keep their defaults, so each data row names only the fields
    // it changes.
    for (auto it = memberOverrides.begin(); it != memberOverrides.end(); ++it)
        member.insert(it.key(), it.value());
    return {{"member", member},
            // Listed out of id order: the wheel finds the row by id.
            {"sex", optionList({"女", "男"}, {2, 1})},
            {"revenue", optionList({"低", "中", "高"}, {1, 2, 3})},
            {"education", optionList({"本科", "硕士", "大专"}, {4, 5, 3})},
            {"industry", optionList({"IT", "金融"}, {1, 2})},
            {"interest", optionList({"a", "b", "c", "d", "e", "f", "g", "h", "k", "l", "m", "n"},
                                    {1, 2, 11, 12, 3, 4, 5, 6, 7, 8, 9, 10})}};
}

// n options titled "t1"... with ids 1... and the colour "#f5a623".
QJsonArray numberedOptions(int n)
{
    // With n of 0 both lists stay empty and optionList returns an empty array.
    QStringList titles;
    QList<int> ids;
    for (int i = 1; i <= n; ++i) {
        titles.append(QStringLiteral("t%1").arg(i));
        ids.append(i);
    }
    return optionList(titles, ids);
}

// The tags' top-left corners, in order.
QList<QPointF> corners(const TagMarks& marks)
{
    // Only the positions are gathered, so the tag tests can compare whole layouts with a single
    // QCOMPARE.
    QList<QPointF> points;
    for (const TagMark& tag : marks.tags)
        points.append(tag.frame.topLeft());
    return points;
}

QImage photo()
{
    // A fixed 40 x 30 solid image, so jpegData(photo()) gives the same bytes each time it is
    // called and can be compared with the uploaded part.
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    return image;
}
} // namespace

// Each slot runs on a fresh fixture, picker and clock set up in init.
class TestProfileForm : public QObject
{
    Q_OBJECT

private:
    // Owns the scripted service whose answers and recorded requests every test reads. It is
    // rebuilt in init and dropped in cleanup.
    std::unique_ptr<SignInFixture> m_fixture;
    // Installed as the shared picker so the form's avatar sheet goes through it. Tests flip its
    // availability and authorization fields, then read what was presented.
    std::shared_ptr<RecordingImagePicker> m_picker;
    // Held at 10:00 on 14 December 2026, Asia/Shanghai. The age and sign in the birth row and the
    // date sheet's upper limit are all computed from this moment.
    std::shared_ptr<ManualClock> m_clock;

    // The form pushed on a stack, loaded from a scripted answer unless told otherwise.
    UserPrivacyViewController* openForm(bool answered = true, const QJsonObject& data = profileData())
    {
        // The answer is scripted before the form exists, so the form's first load request already
        // finds it.
        if (answered)
            m_fixture->service->setAnswer(kLoad, ScriptedAnswer::envelope(0, "成功", data));
        auto* form = new UserPrivacyViewController;
        // A root that sends nothing, so every request seen is the form's.
        m_fixture->pushOn(new IdentityCardController(std::make_shared<UserPrivacy>()), form);
        // QTRY_VERIFY returns with no value when it fails, which cannot compile inside a function
        // that returns a pointer. The lambda gives the macro a void body to return from.
        if (answered)
            [&] { QTRY_VERIFY(form->originUserPrivacy().has_value()); }();
        return form;
    }
    // Works on the shared navigation stack, so it reports what the form most recently pushed or
    // popped.
    static BaseViewController* top() { return SignInFixture::navigation()->topViewController(); }
    static int depth() { return int(SignInFixture::navigation()->viewControllers().size()); }
    // Returns a reference to the record the form edits, so assignments made through it change the
    // form's own state.
    static UserPrivacy& record(UserPrivacyViewController* form) { return *form->sharedPrivacy(); }

private slots:
    // The fixture is built before the shared picker and clock are installed. The stored member
    // supplies token "T1" for every request and memberId "100001" for the second row of section 1.
    void init()
    {
        m_fixture = std::make_unique<SignInFixture>();
        m_picker = std::make_shared<RecordingImagePicker>();
        ImagePicker::setShared(m_picker);
        m_clock = std::make_shared<ManualClock>(
            QDateTime(QDate(2026, 12, 14), QTime(10, 0), QTimeZone("Asia/Shanghai")));
        Clock::setShared(m_clock);
        storeMember(QJsonObject{{"token", "T1"}, {"memberId", "100001"}, {"telephone", "13800000000"}});
    }
    // Dropping the fixture ends the test's service, so answers scripted in one test do not reach
    // the next.
    void cleanup() { m_fixture.reset(); }

    void loadAndCache()
    {
        UserPrivacyViewController* form = openForm();
        // The load carries the token of the member stored in init.
        const RecordedRequest load = m_fixture->service->requestsTo(kLoad).first();
        QCOMPARE(load.parameter("token"), QStringLiteral("T1"));
        QCOMPARE(record(form).nick.text, QStringLiteral("小雅"));
        // Nothing has been edited yet, so the loaded record still equals the loaded copy.
        QVERIFY(!form->checkIsEdited());
        // Rows from the record and the member.
        const QVariantList second = form->sections()[1].toList();
        // An empty idcard gives the unauthenticated text. The next row shows the stored memberId
        // rather than any field of the load answer.
        QCOMPARE(second[0].toMap()["value"].toString(), QStringLiteral("未认证"));
        QCOMPARE(second[1].toMap()["value"].toString(), QStringLiteral("100001"));
        // The member's sex is 1, and the title is found by that id even though it is the second
        // option in the list.
        QCOMPARE(second[4].toMap()["value"].toString(), QStringLiteral("男"));
        // Born 1992-08-23 and measured on 2026-12-14, after that year's August birthday: 2026 -
        // 1992 = 34. The sign comes first, then three spaces, then the age.
        QCOMPARE(second[5].toMap()["value"].toString(), QStringLiteral("处女座   34岁"));
        QCOMPARE(form->industryTag(), QStringLiteral("IT"));

        // The next form opens on the cached answer, before its own load is answered.
        m_fixture->service->setAnswer(kLoad, ScriptedAnswer::envelope(7, "维护中"));
        // Passing false scripts nothing and does not wait, so the failing answer stays in place
        // and the form shows only what was cached.
        UserPrivacyViewController* second2 = openForm(false);
        QCOMPARE(record(second2).nick.text, QStringLiteral("小雅"));
        // The refused load's message is shown as a toast, while the cached record stays on screen.
        QTRY_COMPARE(Recorded::lastToast(), QStringLiteral("维护中"));
        // No loaded copy: "保存" cannot tell what changed; the form stays with the edits, says
        // why and sends nothing.
        record(second2).nick.store("别名");
        const int before = depth();
        // This is the form's save action, as the requests to kSave in saveParameters show.
        second2->set_member_hobby();
        QCOMPARE(depth(), before);
        QCOMPARE(Recorded::lastToast(), QStringLiteral("当前网络不稳定，请稍后重试！"));
        QCOMPARE(record(second2).nick.text, QStringLiteral("别名"));
        QVERIFY(m_fixture->service->requestsTo(kSave).isEmpty());
    }

    void identityState_data()
    {
        // Member overrides for the load, the text expected in the identity row, and whether that
        // row is locked.
        QTest::addColumn<QJsonObject>("member");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("locked");
        QTest::newRow("none") << QJsonObject{{"idcard", ""}} << "未认证" << false;
        // An 18-character number keeps its first three characters and is masked from there on.
        QTest::newRow("masked") << QJsonObject{{"idcard", "110101199003074514"}} << "110****************" << false;
        // A 15-character number shows an empty value and leaves the row unlocked.
        QTest::newRow("15 characters") << QJsonObject{{"idcard", "110101900307451"}} << "" << false;
        QTest::newRow("authenticated")
            << QJsonObject{{"idcard", "110101199003074514"}, {"isAuth", true}} << "已认证" << true;
    }
    void identityState()
    {
        QFETCH(QJsonObject, member);
        QFETCH(QString, value);
        QFETCH(bool, locked);
        UserPrivacyViewController* form = openForm(true, profileData(member));
        const QVariantMap identity = form->sections()[1].toList()[0].toMap();
        QCOMPARE(identity["value"].toString(), value);
        // The badge appears only when authenticated, and the disclosure only when not, so the two
        // flags are always opposite.
        QCOMPARE(identity["badge"].toBool(), locked);
        QCOMPARE(identity["disclosure"].toBool(), !locked);
        // Authenticated: section 1 does nothing; section 2 stays editable.
        form->didSelectRow(1, 3);
        QCOMPARE(top() == form, locked);
        if (locked) {
            // Section 2, row 0 opens the education sheet, showing that locking covers section 1
            // alone.
            form->didSelectRow(2, 0);
            QVERIFY(form->picker());
        }
    }

    void changeTest_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<bool>("changed");
        QTest::newRow("nothing") << "" << false;
        // Storing a name again counts as a change even when its text is the same.
        QTest::newRow("same name stored again") << "nick-same" << true;
        QTest::newRow("sex") << "sex" << true;
        // The same digits split differently, "1,12" against "11,2", must still count as a change,
        // so the interests are compared entry by entry.
        QTest::newRow("interests [1,12] to [11,2]") << "interest-swap" << true;
        QTest::newRow("interests in the same order") << "interest-same" << false;
        // Copying the loaded StoredText back whole, unlike storing the same text, leaves no
        // change.
        QTest::newRow("avatar put back") << "avatar-back" << false;
        // Storing a null address, as an upload in progress does, differs from the loaded address.
        QTest::newRow("avatar cleared by an upload") << "avatar-null" << true;
    }
    void changeTest()
    {
        QFETCH(QString, edit);
        QFETCH(bool, changed);
        UserPrivacyViewController* form = openForm();
        UserPrivacy& p = record(form);
        // The sex is assigned directly, while the name, birth and avatar go through store, which
        // marks them as stored.
        if (edit == "nick-same")
            p.nick.store("小雅");
        else if (edit == "sex")
            p.sex = 2;
        else if (edit == "interest-swap")
            p.interest = QStringList{"11", "2"};
        else if (edit == "interest-same")
            p.interest = QStringList{"1", "12"};
        else if (edit == "avatar-back")
            p.avatar = form->originUserPrivacy()->avatar;
        else if (edit == "avatar-null")
            p.avatar.store(QString());
        QCOMPARE(form->checkIsEdited(), changed);
        // Back asks before dropping changes.
        const int before = depth();
        // With no changes, pop leaves at once. With changes, it shows the alert and stays until a
        // button is tapped.
        form->pop();
        QCOMPARE(depth(), changed ? before : before - 1);
        if (changed) {
            // The alert is recorded as title, message and comma-separated buttons, joined by "|".
            // Button 0 is the discard choice tapped below.
            QCOMPARE(Recorded::alerts().last(), QStringLiteral("是否放弃对资料的修改||放弃,继续修改"));
            Overlays::shared()->tapButton(0);
            QCOMPARE(depth(), before - 1);
        }
    }

    void saveParameters_data()
    {
        QTest::addColumn<QJsonObject>("member");
        QTest::addColumn<QString>("avatar");
        QTest::addColumn<QStringList>("keys");
        // The parameters every default save sends, in the order sent; QCOMPARE on string lists
        // checks that order.
        const QStringList all{"token", "sex", "birth", "nickname", "revenue", "education",
                              "industry", "interest"};
        // An avatar that arrived with the load is not sent back.
        QTest::newRow("loaded avatar not sent") << QJsonObject{} << "" << all;
        // An avatar stored after the load goes out between birth and nickname.
        QTest::newRow("uploaded avatar sent")
            << QJsonObject{} << "avatars/1.jpg"
            << QStringList{"token", "sex", "birth", "avatar", "nickname", "revenue", "education",
                           "industry", "interest"};
        // A zero option, an empty birth and empty interests count as unset and are left out. The
        // token and nickname still go.
        QTest::newRow("unset fields left out")
            << QJsonObject{{"sex", 0}, {"birth", ""}, {"revenue", 0}, {"education", 0},
                           {"industry", 0}, {"interest", ""}}
            << "" << QStringList{"token", "nickname"};
        // With a 15-character number, an empty nickname passes and the idcard goes last. Compare
        // realNameRule, where an 18-character number demands a name.
        QTest::newRow("15-character number, no name needed")
            << QJsonObject{{"idcard", "110101900307451"}, {"nickname", ""}} << ""
            << QStringList{"token", "sex", "birth", "revenue", "education", "industry", "interest", "idcard"};
    }
    void saveParameters()
    {
        QFETCH(QJsonObject, member);
        QFETCH(QString, avatar);
        QFETCH(QStringList, keys);
        UserPrivacyViewController* form = openForm(true, profileData(member));
        // The self-assignment changes nothing. The rows show that every set field is sent whether
        // edited or not.
        record(form).sex = record(form).sex; // every set field goes, changed or not
        // With no avatar for the row, storing the birth again makes checkIsEdited true, as
        // nick-same does for the name, so the save is sent.
        if (!avatar.isEmpty())
            record(form).avatar.store(avatar);
        else
            record(form).birth.store(record(form).birth.text);
        // Scripted before saving so the request is answered with success.
        m_fixture->service->setAnswer(kSave, ScriptedAnswer::envelope(0, "成功"));
        form->set_member_hobby();
        // The request is recorded asynchronously, so the test waits for it before reading it.
        QTRY_VERIFY(!m_fixture->service->requestsTo(kSave).isEmpty());
        const RecordedRequest save = m_fixture->service->requestsTo(kSave).first();
        QStringList sent = save.keys();
        // These parameters ride on every request, so they are removed and only the form's own
        // fields are compared.
        for (const QString& common : QStringList{"dtu", "OSVersion", "version", "deviceCode", "lon", "lat"})
            sent.removeAll(common);
        QCOMPARE(sent, keys);
        if (keys.contains("interest"))
            QCOMPARE(save.parameter("interest"), QStringLiteral("1,12"));
        // Success shows the HUD and then pops the form.
        QTRY_COMPARE(Recorded::hud().contains("success:保存成功"), true);
        QVERIFY(top() != form);
    }

    void realNameRule()
    {
        // An empty nickname, then an 18-character number typed into the record.
        UserPrivacyViewController* form = openForm(true, profileData({{"nickname", ""}}));
        record(form).identityCardNo.store("11010119900307451X");
        const int before = depth();
        form->set_member_hobby();
        // The real-name alert has no title and one button. The form stays and nothing is sent.
        QCOMPARE(Recorded::alerts().last(), QStringLiteral("|请填写真实姓名方便验证|完成"));
        // The service must settle before the empty request list below can show that nothing was
        // sent.
        QVERIFY(m_fixture->service->settle());
        QVERIFY(m_fixture->service->requestsTo(kSave).isEmpty());
        QCOMPARE(depth(), before);
    }

    void saveRefusedOrUnanswered()
    {
        UserPrivacyViewController* form = openForm();
        record(form).sex = 2;
        // heldBack keeps the answer until releaseHeld, so the state of a save in flight can be
        // checked.
        m_fixture->service->setAnswer(kSave, ScriptedAnswer::envelope(3, "资料选项不存在").heldBack());
        form->set_member_hobby();
        QTRY_VERIFY(!m_fixture->service->requestsTo(kSave).isEmpty());
        // One save at a time: both controls are off until the answer.
        QVERIFY(!form->canSave());
        // A second tap while the first save is pending sends nothing; the single recorded request
        // below proves it.
        form->set_member_hobby();
        m_fixture->service->releaseHeld();
        // A refusal with code 3 toasts the service's message, turns saving back on and keeps the
        // form open.
        QTRY_COMPARE(Recorded::lastToast(), QStringLiteral("资料选项不存在"));
        QVERIFY(form->canSave());
        QCOMPARE(m_fixture->service->requestsTo(kSave).size(), 1);
        QCOMPARE(top(), form);

        // An HTTP failure instead of an envelope.
        m_fixture->service->setAnswer(kSave, ScriptedAnswer::httpError(500));
        form->set_member_hobby();
        // On a transport failure the HUD is dismissed and saving is re-enabled. The form and the
        // edited sex both stay.
        QTRY_VERIFY(Recorded::lastHudEvent() == "dismiss" && form->canSave());
        QCOMPARE(top(), form);
        QCOMPARE(record(form).sex, 2);
    }

    void avatarSources()
    {
        UserPrivacyViewController* form = openForm();
        // Camera: the desktop has none.
        m_picker->cameraAvailable = false;
        // Section 0, row 0 opens the avatar sheet. Button 0 is the camera, 1 the library and 2
        // cancel.
        form->didSelectRow(0, 0);
        QCOMPARE(Recorded::alerts().last(), QStringLiteral("选择头像||相机拍照,照片图库,取消"));
        QCOMPARE(Overlays::shared()->alertCancelButton(), 2); // 取消, drawn apart
        Overlays::shared()->tapButton(0);
        // With no camera, tapping the camera choice shows an error HUD instead of a picker.
        QTRY_COMPARE(Recorded::lastHudEvent(), QStringLiteral("error:摄像头不可用"));
        // Library refused: the permission alert; nothing presented.
        m_picker->libraryAuthorization = ImagePicker::Authorization::Denied;
        form->didSelectRow(0, 0);
        Overlays::shared()->tapButton(1);
        QVERIFY(Recorded::alerts().last().startsWith("获取权限|您已关闭了相册访问"));
        // After a refused permission, only the alert is shown and no picker is presented.
        QVERIFY(m_picker->presented.isEmpty());
        // Library unavailable.
        m_picker->libraryAuthorization = ImagePicker::Authorization::Authorized;
        m_picker->libraryAvailable = false;
        form->didSelectRow(0, 0);
        Overlays::shared()->tapButton(1);
        // Authorized but unavailable gives its own error HUD.
        QCOMPARE(Recorded::lastHudEvent(), QStringLiteral("error:无法访问相册"));
    }

    void avatarUpload()
    {
        UserPrivacyViewController* form = openForm();
        // A copy of the loaded address, used later to undo the upload.
        const StoredText loaded = record(form).avatar;
        form->didSelectRow(0, 0);
        // The library choice presents the picker exactly once.
        Overlays::shared()->tapButton(1);
        QCOMPARE(m_picker->presented.size(), 1);
        // The upload answer is held back so the state during the upload can be checked.
        m_fixture->service->setAnswer(
            kUpload, ScriptedAnswer::envelope(0, "成功", QJsonObject{{"url", "avatars/7.jpg"}}).heldBack());
        // Delivering the picked image starts the upload.
        m_picker->deliver(photo());
        QTRY_VERIFY(!m_fixture->service->requestsTo(kUpload).isEmpty());
        // While it runs: the photo shows, the address is absent and saving waits. The photo's
        // file is the member's alone.
        const QString shown = QUrl(form->placeholderUrl()).toLocalFile();
        QVERIFY(QFile::exists(shown));
        QCOMPARE(QFile::permissions(shown) & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
                 QFileDevice::Permissions());
        // While uploading, the address is null and saving is off, so a save cannot send a stale
        // avatar.
        QVERIFY(record(form).avatar.text.isNull());
        QVERIFY(!form->canSave());
        const RecordedRequest upload = m_fixture->service->requestsTo(kUpload).first();
        QStringList names;
        for (const auto& part : upload.parts)
            names.append(part.name);
        // A multipart body with the file part first and the token second.
        QCOMPARE(names, QStringList({"file", "token"}));
        // The file part must equal a second call of jpegData on the same image, which needs the
        // encoding to give the same bytes each time.
        QCOMPARE(upload.parts[0].data, UserPrivacyViewController::jpegData(photo()));
        QCOMPARE(upload.parts[0].contentType, QByteArray("image/jpeg"));
        QCOMPARE(upload.parts[1].data, QByteArray("T1"));
        m_fixture->service->releaseHeld();
        QTRY_COMPARE(Recorded::lastHudEvent(), QStringLiteral("success:上传头像成功"));
        // The url from the answer becomes the stored avatar and saving comes back on.
        QCOMPARE(record(form).avatar.text, QStringLiteral("avatars/7.jpg"));
        QVERIFY(form->canSave());
        QVERIFY(!QFile::exists(shown)); // uploaded: the photo's file is gone

        // A failed upload puts the loaded address back: no change from it.
        record(form).avatar = loaded;
        m_fixture->service->setAnswer(kUpload, ScriptedAnswer::envelope(1, "too big"));
        // uploadFile starts the upload directly, without the sheet or the picker.
        form->uploadFile(photo());
        QTRY_COMPARE(Recorded::lastHudEvent(), QStringLiteral("error:上传失败"));
        // After the failure the address equals the loaded one, so checkIsEdited stays false.
        QVERIFY(record(form).avatar.sameValueAs(loaded));
        QVERIFY(!form->checkIsEdited());
        // Not uploaded: the photo still shows while the form lives, and goes with it.
        const QString kept = QUrl(form->placeholderUrl()).toLocalFile();
        QVERIFY(QFile::exists(kept));
        // Popping ends the form. QTRY waits because the file is removed only once the form is
        // gone.
        SignInFixture::navigation()->popViewControllerAnimated(false);
        QTRY_VERIFY(!QFile::exists(kept));
    }

    void jpegQuality()
    {
        // Quality 0.5 and no scaling, whatever the size.
        QImage big(1200, 900, QImage::Format_RGB32);
        big.fill(Qt::blue);
        // A large image is used, so any scaling would change both the bytes and the decoded size.
        const QByteArray jpeg = UserPrivacyViewController::jpegData(big);
        QByteArray expected;
        QBuffer buffer(&expected);
        buffer.open(QIODevice::WriteOnly);
        // QImage's quality 50 is the 0.5 the comment names. The expected bytes come from Qt's own
        // JPEG writer with the same settings.
        big.save(&buffer, "JPEG", 50);
        QCOMPARE(jpeg, expected);
        QCOMPARE(QImage::fromData(jpeg).size(), QSize(1200, 900));
    }

    void optionSheets_data()
    {
        // Each row gives the section and row tapped, the row the wheel opens on, the row chosen
        // (-1 for none) and the id stored by saving.
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("startRow");
        QTest::addColumn<int>("chosenRow");
        QTest::addColumn<int>("stored");
        // Sex 1 sits on row 1 of the list {2, 1}. Choosing row 0 stores id 2.
        QTest::newRow("sex 1 sits on row 1") << 1 << 4 << 1 << 0 << 2;
        // Education 4 is row 0 of {4, 5, 3}. Choosing row 2 stores id 3.
        QTest::newRow("education 4 on row 0") << 2 << 0 << 0 << 2 << 3;
        // Revenue 2 is row 1 of {1, 2, 3}. Saving without choosing keeps 2.
        QTest::newRow("income untouched keeps 2") << 2 << 2 << 1 << -1 << 2;
    }
    void optionSheets()
    {
        QFETCH(int, section);
        QFETCH(int, row);
        QFETCH(int, startRow);
        QFETCH(int, chosenRow);
        QFETCH(int, stored);
        UserPrivacyViewController* form = openForm();
        form->didSelectRow(section, row);
        CommonPickerView* sheet = form->picker();
        QVERIFY(sheet);
        QCOMPARE(sheet->startRow(), startRow);
        if (chosenRow >= 0)
            sheet->chooseRow(chosenRow);
        // Saving also closes the sheet, so picker() is null afterwards.
        sheet->save();
        QVERIFY(!form->picker());
        const UserPrivacy& p = record(form);
        // Section 1 holds the sex. In section 2, row 0 is the degree and any other row used here
        // is the earnings.
        const int value = section == 1 ? p.sex : row == 0 ? p.degree : p.earnings;
        QCOMPARE(value, stored);
    }

    void unsetOptionStartsOnFirstRow()
    {
        // Sex 0 matches no option id, so there is no row to open on.
        UserPrivacyViewController* form = openForm(true, profileData({{"sex", 0}}));
        form->didSelectRow(1, 4);
        // The wheel shows row 0, but saving it untouched stores nothing: the sex stays 0 rather
        // than becoming row 0's id 2.
        QCOMPARE(form->picker()->startRow(), 0);
        form->picker()->save();
        QCOMPARE(record(form).sex, 0);
    }

    void dateSheet()
    {
        UserPrivacyViewController* form = openForm(true, profileData({{"birth", ""}}));
        form->didSelectRow(1, 5);
        CommonPickerView* sheet = form->picker();
        // An empty birth opens on 1990-01-01 with empty content text.
        QCOMPARE(QDate(sheet->year(), sheet->month(), sheet->day()), QDate(1990, 1, 1));
        QCOMPARE(sheet->content(), QString());
        // Never past today (14 December 2026 on the clock).
        sheet->chooseDate(2030, 12, 31);
        // Any chosen date past the clock's day is pulled back to 14 December 2026.
        QCOMPARE(QDate(sheet->year(), sheet->month(), sheet->day()), QDate(2026, 12, 14));
        // In the clock's own year every month up to December is offered, so the count is 12.
        QCOMPARE(sheet->monthCount(), 12);
        sheet->chooseDate(1999, 2, 31); // a day the month has not: its last day
        // 1999 is not a leap year, so 31 February becomes the 28th.
        QCOMPARE(QDate(sheet->year(), sheet->month(), sheet->day()), QDate(1999, 2, 28));
        sheet->chooseDate(2026, 12, 20);
        // In December 2026 only the days up to the clock's 14th are offered.
        QCOMPARE(sheet->dayCount(), 14);
        sheet->chooseDate(2025, 12, 14);
        // Born 2025-12-14 and measured on 2026-12-14, exactly one year later, so the age is 1.
        QCOMPARE(sheet->content(), QStringLiteral("射手座   1岁"));
        sheet->save();
        // The date is stored as yyyy-MM-dd text.
        QCOMPARE(record(form).birth.text, QStringLiteral("2025-12-14"));
        // Untouched: the current date text again (a newly stored value).
        form->didSelectRow(1, 5);
        form->picker()->save();
        QCOMPARE(record(form).birth.text, QStringLiteral("2025-12-14"));
        // Opening another sheet closes the open one.
        form->didSelectRow(1, 4);
        // QPointer turns to null if the first sheet is deleted, so the comparison never reads a
        // dangling pointer.
        QPointer<CommonPickerView> first = form->picker();
        form->didSelectRow(2, 0);
        QVERIFY(form->picker() != first.data());
    }

    void nameEditor()
    {
        UserPrivacyViewController* form = openForm();
        form->didSelectRow(1, 3);
        auto* editor = qobject_cast<NickEditViewController*>(top());
        QVERIFY(editor);
        // The editor opens with the current name.
        QCOMPARE(editor->startText(), QStringLiteral("小雅"));
        // Sixteen characters are cut to their first fourteen.
        QCOMPARE(editor->capped("一二三四五六七八九十一二三四五六"), QStringLiteral("一二三四五六七八九十一二三四"));
        // "确定" untouched keeps the name (stored again: the form counts it as changed).
        editor->rightItemTapped();
        QCOMPARE(top(), form);
        QCOMPARE(record(form).nick.text, QStringLiteral("小雅"));
        QVERIFY(form->checkIsEdited());
    }

    void identityEditor_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("taken");
        // A number whose check character is X is taken.
        QTest::newRow("valid") << "11010519491231002X" << true;
        // A lower-case x is taken too and stored as typed, since the record is compared with the
        // typed text.
        QTest::newRow("lower-case x") << "11010519491231002x" << true;
        // The same number with a wrong check character is refused.
        QTest::newRow("wrong check") << "110105194912310021" << false;
        QTest::newRow("empty") << "" << false;
    }
    void identityEditor()
    {
        QFETCH(QString, typed);
        QFETCH(bool, taken);
        UserPrivacyViewController* form = openForm();
        form->didSelectRow(1, 0);
        auto* editor = qobject_cast<IdentityCardEditController*>(top());
        QVERIFY(editor);
        // The loaded idcard is empty, so the editor starts empty.
        QCOMPARE(editor->startText(), QString());
        // Input is cut to 18 characters.
        QCOMPARE(editor->capped("12345678901234567890"), QStringLiteral("123456789012345678"));
        editor->confirm(typed);
        // A taken number pops the editor. A refused one keeps it on top and leaves the record's
        // empty loaded text.
        QCOMPARE(top() == form, taken);
        QCOMPARE(record(form).identityCardNo.text, taken ? typed : QString(""));
        if (!taken)
            QCOMPARE(Recorded::lastHudEvent(), QStringLiteral("error:身份证号码不正确"));
    }

    void interestPicker()
    {
        UserPrivacyViewController* form = openForm();
        // Section 2, row 3 pushes the interest picker, which opens with the two loaded ids.
        form->didSelectRow(2, 3);
        auto* picker = qobject_cast<InterestViewController*>(top());
        QVERIFY(picker);
        QCOMPARE(picker->title(), QStringLiteral("选择兴趣爱好"));
        QCOMPARE(picker->selected().size(), 2);
        for (const QString& id : QStringList{"3", "4", "5", "6"})
            picker->addMark(id);
        // Added ids follow the loaded ones in the order they were added.
        QCOMPARE(record(form).interest, QStringList({"1", "12", "3", "4", "5", "6"}));
        // A seventh takes the sixth's place; a chosen one or an unknown id changes nothing.
        picker->addMark("7");
        picker->addMark("1");
        picker->addMark("99");
        // Six is the limit: "7" replaces the last id, "6". Adding "1" again or the unknown "99"
        // changes nothing.
        QCOMPARE(record(form).interest, QStringList({"1", "12", "3", "4", "5", "7"}));
        picker->removeMark("12");
        QCOMPARE(record(form).interest, QStringList({"1", "3", "4", "5", "7"}));
        picker->rightItemTapped();
        QCOMPARE(top(), form);
        // After confirming, the form shows five interest tags.
        QCOMPARE(form->interestTags().size(), 5);
        // Five tags take two lines, 50 + 40 = 90, matching the 375-wide "the fifth wraps" row
        // below.
        QCOMPARE(form->sections()[2].toList()[3].toMap()["height"].toInt(), 90);
    }

    // The interest row's height when its tags are 65 apart within the view width - 100: 40
    // more for each line beyond the first; a tag that reaches the limit exactly still fits.
    void userInterestsHeight_data()
    {
        QTest::addColumn<int>("chosen");
        QTest::addColumn<qreal>("viewWidth");
        QTest::addColumn<qreal>("height");
        // No tags still take one line's 50.
        QTest::newRow("none") << 0 << 375.0 << 50.0;
        QTest::newRow("four on one line") << 4 << 375.0 << 50.0;
        QTest::newRow("the fifth wraps") << 5 << 375.0 << 90.0;
        // Nine tags at four a line take three lines: 50 + 2 × 40 = 130.
        QTest::newRow("nine: three lines") << 9 << 375.0 << 130.0;
        QTest::newRow("fourth ends on the limit") << 4 << 360.0 << 50.0;
        QTest::newRow("fourth passes the limit") << 4 << 359.0 << 90.0;
        // A limit of 160 - 100 = 60 pushes even the first tag onto a new line, so two tags take 50
        // + 2 × 40 = 130.
        QTest::newRow("narrow: every tag wraps") << 2 << 160.0 << 130.0;
    }
    void userInterestsHeight()
    {
        QFETCH(int, chosen);
        QFETCH(qreal, viewWidth);
        QFETCH(qreal, height);
        QStringList ids;
        for (int i = 1; i <= chosen; ++i)
            ids.append(QString::number(i));
        QJsonObject data = profileData({{"interest", ids.join(',')}});
        // The options are replaced with twelve numbered ones, so every id from 1 up to chosen
        // resolves.
        data["interest"] = numberedOptions(12);
        // The record is built straight from the data, so the height is computed without any form.
        const UserPrivacy record = makeRecord<UserPrivacy>(data);
        // The count must match chosen, showing that every chosen id found its option.
        QCOMPARE(record.interestObjects().size(), chosen);
        QCOMPARE(UserPrivacyViewController::userInterestsHeight(record, viewWidth), height);
    }

    // The form's own tags: disabled 55 x 30 tags from x 15 at the given top, 65 apart, a new
    // line 40 lower once a tag would pass the screen width - 100.
    void formCreateMark()
    {
        QJsonArray options = numberedOptions(5);
        // A sixth option whose colour text cannot be read.
        options.append(QJsonObject{{"id", 9}, {"title", "无色"}, {"color", "nope"}});
        const TagMarks marks = UserPrivacyViewController::createMark(options, 12, 375);
        // At 375 the limit is 275. Four tags fit on the first line and the fifth and sixth start a
        // new line at top 12 + 40 = 52.
        QCOMPARE(corners(marks), (QList<QPointF>{{15, 12}, {80, 12}, {145, 12}, {210, 12},
                                                 {15, 52}, {80, 52}}));
        // The height is the last line's top plus 40: 52 + 40 = 92.
        QCOMPARE(marks.height(), 92.0);
        for (const TagMark& tag : marks.tags) {
            QCOMPARE(tag.frame.size(), QSizeF(55, 30));
            QCOMPARE(tag.tap, TagMark::Tap::Nothing);
            QVERIFY(!tag.closeMark);
        }
        QCOMPARE(marks.tags[0].id, QStringLiteral("1"));
        QCOMPARE(marks.tags[0].title, QStringLiteral("t1"));
        QCOMPARE(marks.tags[0].color, std::optional<QColor>(QColor(0xf5, 0xa6, 0x23)));
        QCOMPARE(marks.tags[5].id, QStringLiteral("9"));
        // An unreadable colour text gives no colour rather than a default.
        QCOMPARE(marks.tags[5].color, std::nullopt);
        // No options: one empty line's height.
        QCOMPARE(UserPrivacyViewController::createMark({}, 12, 375).height(), 52.0);
        // The screen width sets where lines end, whatever the view.
        QCOMPARE(corners(UserPrivacyViewController::createMark(numberedOptions(2), 0, 229)),
                 (QList<QPointF>{{15, 0}, {15, 40}}));
    }

    // The service's colour texts: "#" optional; 3, 4, 6 or 8 digits, alpha first.
    void hexColors_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour"); // invalid: no colour
        // Each of the three digits doubles: f, 0 and a become 255, 0 and 170.
        QTest::newRow("RGB") << "#f0a" << QColor(255, 0, 170);
        // Four digits put alpha first: 8 doubles to 0x88, which is 136.
        QTest::newRow("ARGB") << "8f0a" << QColor(255, 0, 170, 136);
        QTest::newRow("RRGGBB") << "#F5A623" << QColor(245, 166, 35);
        // Eight digits: alpha 0x80, which is 128, then the colour.
        QTest::newRow("AARRGGBB") << "#80f5a623" << QColor(245, 166, 35, 128);
        QTest::newRow("five digits") << "#f5a62" << QColor();
        QTest::newRow("not hexadecimal") << "#ggg" << QColor();
        QTest::newRow("signed") << "+fff" << QColor();
        QTest::newRow("empty") << "" << QColor();
        QTest::newRow("a bare #") << "#" << QColor();
    }
    void hexColors()
    {
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        const std::optional<QColor> read = hexColor(text);
        // An invalid QColor in the data stands for text that yields no colour.
        QCOMPARE(read.has_value(), colour.isValid());
        if (read)
            QCOMPARE(read->rgba(), colour.rgba());
    }

    // The interest picker's tags: 80 wide with the padded title and a close mark in the strip,
    // 55 wide choosing their option in the list; a new line once x + width + 10 reaches the
    // container width - 30.
    void interestCreateMark_data()
    {
        QTest::addColumn<bool>("inStrip");
        QTest::addColumn<qreal>("containerWidth");
        QTest::addColumn<QList<QPointF>>("corners");
        // In the strip, tags are 80 wide and step 80 + 10 = 90. The fourth tag's running x is 270,
        // and 270 + 90 reaches 345 - 30 = 315, so it wraps.
        QTest::newRow("strip: three a line") << true << 345.0
            << QList<QPointF>{{15, 10}, {105, 10}, {195, 10}, {15, 50}};
        // At 300 the limit is 270. The third tag's running x, 180, plus 90 equals it exactly, so
        // that tag wraps.
        QTest::newRow("strip: the third reaches the limit") << true << 300.0
            << QList<QPointF>{{15, 10}, {105, 10}, {15, 50}, {105, 50}};
        // In the list, tags are 55 wide and step 65. The fourth tag's running x of 195 gives 195 +
        // 65 = 260, well under 315.
        QTest::newRow("list: four a line") << false << 345.0
            << QList<QPointF>{{15, 10}, {80, 10}, {145, 10}, {210, 10}};
        // At 291 the limit is 261 and 260 stays below it, so the fourth tag fits.
        QTest::newRow("list: the fourth just fits") << false << 291.0
            << QList<QPointF>{{15, 10}, {80, 10}, {145, 10}, {210, 10}};
        // At 290 the limit is 260 and 260 reaches it, so the fourth tag goes to (15, 50).
        QTest::newRow("list: the fourth reaches the limit") << false << 290.0
            << QList<QPointF>{{15, 10}, {80, 10}, {145, 10}, {15, 50}};
    }
    void interestCreateMark()
    {
        QFETCH(bool, inStrip);
        QFETCH(qreal, containerWidth);
        QFETCH(QList<QPointF>, corners);
        const auto container = inStrip ? InterestViewController::Container::Strip
                                       : InterestViewController::Container::List;
        const TagMarks marks =
            InterestViewController::createMark(numberedOptions(4), container, containerWidth, 10);
        QCOMPARE(::corners(marks), corners);
        // The height is the last line's top plus one line's 40.
        QCOMPARE(marks.height(), corners.last().y() + 40);
        const TagMark& first = marks.tags.first();
        QCOMPARE(first.frame.size(), QSizeF(inStrip ? 80 : 55, 30));
        // Strip titles are padded with two spaces before and five after.
        QCOMPARE(first.title, inStrip ? QStringLiteral("  t1     ") : QStringLiteral("t1"));
        QCOMPARE(first.closeMark, inStrip);
        QCOMPARE(first.tap, inStrip ? TagMark::Tap::Nothing : TagMark::Tap::AddMark);
        QCOMPARE(first.color, std::optional<QColor>(QColor(0xf5, 0xa6, 0x23)));
    }

    // The industry tags: as wide as the title in the system font at 20 pt, at least 60. A tag
    // stands at the running x + 15 and the running x moves on from there by its width + 10, so
    // tags stand 25 apart; a new line once x + width + 10 reaches the container width - 30,
    // even for the first tag. Four 60-wide tags: x 0, 85, 170, 255 -> frames at 15, 100, 185,
    // 270; the fourth fits while 255 + 70 < width - 30.
    void industryCreateMark_data()
    {
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<qreal>("containerWidth");
        QTest::addColumn<QList<QPointF>>("corners");
        const QStringList shortTitles{"IT", "IT", "IT", "IT", "IT"};
        QTest::newRow("short titles: four a line") << shortTitles << 375.0
            << QList<QPointF>{{15, 80}, {100, 80}, {185, 80}, {270, 80}, {15, 120}};
        // At 356 the limit is 326, and the fourth tag's 255 + 70 = 325 stays below it.
        QTest::newRow("the fourth just fits") << shortTitles << 356.0
            << QList<QPointF>{{15, 80}, {100, 80}, {185, 80}, {270, 80}, {15, 120}};
        // At 355 the limit is 325, which 325 reaches, so the fourth tag wraps to (15, 120).
        QTest::newRow("the fourth reaches the limit") << shortTitles << 355.0
            << QList<QPointF>{{15, 80}, {100, 80}, {185, 80}, {15, 120}, {100, 120}};
        // At 270 the limit is 240. The third tag's running x of 170 gives 170 + 70 = 240, which
        // reaches it.
        QTest::newRow("the third reaches the limit") << shortTitles << 270.0
            << QList<QPointF>{{15, 80}, {100, 80}, {15, 120}, {100, 120}, {15, 160}};
        // A title wider than the container width - 40 sits alone on a new line.
        QTest::newRow("a title too wide for a line")
            << QStringList{QString(20, QChar(0x884C)), "IT"} << 375.0
            << QList<QPointF>{{15, 120}, {15, 160}};
    }
    void industryCreateMark()
    {
        QFETCH(QStringList, titles);
        QFETCH(qreal, containerWidth);
        QFETCH(QList<QPointF>, corners);
        QList<int> ids;
        for (int i = 1; i <= titles.size(); ++i)
            ids.append(i);
        const TagMarks list = IndustryViewController::createMark(
            optionList(titles, ids), IndustryViewController::Container::List, containerWidth, 80);
        QCOMPARE(::corners(list), corners);
        for (const TagMark& tag : list.tags) {
            QCOMPARE(tag.tap, TagMark::Tap::AddMark);
            // The option's colour text is ignored here, so every industry tag has no colour.
            QCOMPARE(tag.color, std::nullopt); // white with a border, whatever the option says
            QVERIFY(tag.frame.width() >= 60);
        }
        QCOMPARE(list.tags.last().frame.height(), 30.0);
        // The strip's tag does nothing when tapped.
        const TagMarks strip = IndustryViewController::createMark(
            optionList(titles.mid(0, 1), {1}), IndustryViewController::Container::Strip,
            containerWidth, 10);
        QCOMPARE(strip.tags.first().tap, TagMark::Tap::Nothing);
    }

    // A title wider than 60 takes its width measured in the system font at 20 pt, not in the
    // 15 pt it is drawn in.
    void industryTagMeasuredAtTwentyPoints()
    {
        const QString title = QStringLiteral("电子商务与互联网");
        // The default font with only the pixel size set, matching the measurement the tags are
        // expected to use.
        QFont twenty;
        twenty.setPixelSize(20);
        QFont fifteen;
        fifteen.setPixelSize(15);
        // Utilities::labelsize bounds the measurement by 375 x 30, the same bounds the check below
        // depends on.
        const qreal measured = Utilities::labelsize(title, twenty, QSizeF(375, 30)).width();
        QVERIFY(measured > Utilities::labelsize(title, fifteen, QSizeF(375, 30)).width());
        QVERIFY(measured > 60);
        const TagMarks marks = IndustryViewController::createMark(
            optionList({"IT", title}, {1, 2}), IndustryViewController::Container::List, 375, 0);
        // "IT" is narrower than 60, so it takes the minimum at x 15 with top 0.
        QCOMPARE(marks.tags[0].frame, QRectF(15, 0, 60, 30));
        // The running x moves on to 15 + 60 + 10 = 85, so the second tag stands at 100 and takes
        // its 20-pt width.
        QCOMPARE(marks.tags[1].frame, QRectF(100, 0, measured, 30));
    }

    void industryPicker()
    {
        UserPrivacyViewController* form = openForm();
        form->didSelectRow(2, 1);
        auto* picker = qobject_cast<IndustryViewController*>(top());
        QVERIFY(picker);
        // The loaded industry 1 is the only selection.
        QCOMPARE(picker->selected().size(), 1);
        picker->addMark("2");
        picker->addMark("99");
        // Industry is a single choice: "2" replaces "1", and the unknown "99" is ignored.
        QCOMPARE(record(form).industry, 2);
        QCOMPARE(picker->selected().size(), 1);
        QVERIFY(form->checkIsEdited());
        // A close mark of an industry not chosen changes nothing; the chosen one's leaves the
        // record without industry.
        picker->removeMark("1");
        QCOMPARE(record(form).industry, 2);
        // The spy starts after the earlier adds, so it counts only the removal below.
        QSignalSpy changed(picker, &TagPickerController::selectionChanged);
        picker->removeMark("2");
        QCOMPARE(record(form).industry, 0);
        QVERIFY(picker->selected().isEmpty());
        // Clearing the selection signals once.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(form->industryTag(), QString());
    }
};

// The test class is declared in this .cpp, so its moc output is included directly below.
QTEST_MAIN(TestProfileForm)
#include "tst_profileform.moc"
