/*
 * Drives the profile form. viewDidLoad shows the record cached in privacy.txt, then
 * get_member_hobby asks the service, and acceptAnswer replaces both the shared working record and
 * the loaded copy m_origin. Sheets and editor screens change the working record in place, and
 * every change reaches the view through reload and the properties tied to recordChanged.
 * set_member_hobby compares the working record with m_origin and sends only the fields that are
 * set; on success the working record becomes the new loaded copy before the form leaves. Until an
 * answer arrives m_origin is empty, so nothing counts as edited and saving is refused.
 */
#include "profile/UserPrivacyViewController.h"

#include "core/ApiReply.h"
#include "core/Interface.h"
#include "core/LogCategories.h"
#include "core/UserManger.h"
#include "platform/Analytics.h"
#include "platform/Clock.h"
#include "profile/CommonPickerView.h"
#include "profile/ProfileTextEditor.h"
#include "profile/TagPickers.h"
#include "ui/BaseNavigationController.h"
#include "ui/ShowAlert.h"
#include "ui/StatusHud.h"

#include <QColor>
#include <QUrl>

namespace {
const QColor kAuthed(126, 211, 33);
const QColor kNotAuthed(223, 52, 53);
const QColor kGray(128, 128, 128);

QVariantMap row(const QString& label, const QString& value, bool disclosure,
                const QString& kind = QStringLiteral("text"), int height = 50)
{
    return {{QStringLiteral("label"), label},
            {QStringLiteral("value"), value},
            {QStringLiteral("valueColor"), QColor(Qt::darkGray)},
            {QStringLiteral("disclosure"), disclosure},
            {QStringLiteral("badge"), false},
            {QStringLiteral("kind"), kind},
            {QStringLiteral("height"), height}};
}

// The interest ids as numbers, in order; empty texts (a member without interests) drop out.
QList<int> interestIds(const UserPrivacy& record)
{
    QList<int> ids;
    // leadingInt reads the number at the front of each id, so "12" gives 12.
    for (const QString& id : record.interest.value_or(QStringList())) {
        if (!id.isEmpty())
            ids.append(JsonValue::leadingInt(id));
    }
    return ids;
}

QString joinedIds(const UserPrivacy& record)
{
    QStringList ids;
    for (const QString& id : record.interest.value_or(QStringList())) {
        if (!id.isEmpty())
            ids.append(id);
    }
    return ids.join(QLatin1Char(','));
}

bool differs(const UserPrivacy& a, const UserPrivacy& b)
{
    // Sex, income, education and industry compare as numbers; birth, avatar, name and identity
    // number compare through sameValueAs.
    return a.sex != b.sex || a.earnings != b.earnings || a.degree != b.degree
        || a.industry != b.industry || !a.birth.sameValueAs(b.birth)
        || !a.avatar.sameValueAs(b.avatar) || !a.nick.sameValueAs(b.nick)
        || !a.identityCardNo.sameValueAs(b.identityCardNo)
        // Compared as lists: joining the ids into one number would make [1, 12] equal [11, 2].
        || interestIds(a) != interestIds(b);
}
} // namespace

UserPrivacyViewController::UserPrivacyViewController(QObject* parent)
    : BaseViewController(parent), m_privacy(std::make_shared<UserPrivacy>())
{
}

UserPrivacyViewController::~UserPrivacyViewController()
{
    // QPointer is null once the sheet has been destroyed, so only a sheet that still exists is
    // deleted here.
    if (m_picker)
        delete m_picker.data();
    dropPickedFile();
}

void UserPrivacyViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    Analytics::event(QStringLiteral("me_hobby"));
    setRightItem(QStringLiteral("保存"));
    // The cached answer is shown at once. m_origin is not set from it, so until the fresh answer
    // arrives checkIsEdited stays false and a save is refused.
    if (const std::optional<QJsonObject> cached = Interface::readFileFromPath(cacheName()))
        *m_privacy = makeRecord<UserPrivacy>(cached->value(QStringLiteral("data")));
    m_user = UserManger::manger()->user();
    reload();
    get_member_hobby();
}

void UserPrivacyViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    reload();
}

void UserPrivacyViewController::get_member_hobby()
{
    Interface::request(
        QStringLiteral("api/member/getMemberInterest"), Interface::Method::POST,
        {{QStringLiteral("token"), m_user.token}}, this,
        [this](const QJsonValue& answer, const Error& error) {
            // The cached record stays on screen; the member learns it may be out of date.
            const ApiReply reply(answer, error);
            if (!reply.accepted()) {
                showHint(reply.failureText());
                return;
            }
            acceptAnswer(reply.object());
        });
}

void UserPrivacyViewController::acceptAnswer(const QJsonObject& envelope)
{
    // A failed cache write is only logged; the answer is still used.
    if (!Interface::writeFile(envelope, cacheName()))
        qCInfo(lcProfile) << "the profile answer was not cached";
    // The working record is changed in place: an editor still open keeps editing it.
    *m_privacy = makeRecord<UserPrivacy>(envelope.value(QStringLiteral("data")));
    // m_origin is a copy, so later edits to the shared working record leave it unchanged and
    // differs can spot them.
    m_origin = *m_privacy;
    reload();
}

QStringList UserPrivacyViewController::footers() const
{
    return {QStringLiteral("身份认证"), QStringLiteral("兴趣爱好"), QString()};
}

QVariantList UserPrivacyViewController::sections() const
{
    const UserPrivacy& p = *m_privacy;
    const bool open = !p.isAuth;

    QVariantMap identity = row(QStringLiteral("身份证"), QString(), open);
    const bool originAuthed = m_origin && m_origin->isAuth;
    // The identity row has three states: authenticated (by the loaded copy, or by a number the
    // record marks as authenticated), then empty, then an unconfirmed number, shown only as its
    // cipher in gray.
    if (originAuthed || (!p.identityCardNo.text.isEmpty() && p.isAuth)) {
        identity[QStringLiteral("value")] = QStringLiteral("已认证");
        identity[QStringLiteral("valueColor")] = kAuthed;
        identity[QStringLiteral("badge")] = true;
    } else if (p.identityCardNo.text.isEmpty()) {
        identity[QStringLiteral("value")] = QStringLiteral("未认证");
        identity[QStringLiteral("valueColor")] = kNotAuthed;
    } else {
        identity[QStringLiteral("value")] = p.identityCardNoCipher();
        identity[QStringLiteral("valueColor")] = kGray;
    }

    const QString constellation = p.constellation();
    const int age = p.age(Clock::shared()->now());
    // Three interests a line, rounded up: 0 interests gives 0 lines and height 50; 4 gives 2 lines
    // and 90; 7 or more give 130, the most this row takes.
    const int interestLines = (int(p.interestObjects().size()) + 2) / 3;
    const int interestHeight = interestLines <= 1 ? 50 : interestLines == 2 ? 90 : 130;

    const QVariantList first{row(QStringLiteral("头像"), QString(), true,
                                 QStringLiteral("avatar"), 90)};
    const QVariantList second{
        identity,
        row(QStringLiteral("用户ID号"), m_user.memberId, false),
        row(QStringLiteral("手机号"), m_user.telephone, false),
        row(QStringLiteral("姓名"), p.nick.text, open),
        row(QStringLiteral("性别"), UserPrivacy::titleIn(p.sexHash, p.sex), open),
        row(QStringLiteral("年龄"), QStringLiteral("%1   %2岁").arg(constellation).arg(age), open),
    };
    const QVariantList third{
        row(QStringLiteral("学历"), UserPrivacy::titleIn(p.degreeHash, p.degree), true),
        row(QStringLiteral("行业"), QString(), true, QStringLiteral("industry")),
        row(QStringLiteral("收入"), UserPrivacy::titleIn(p.earningHash, p.earnings), true),
        row(QStringLiteral("兴趣"), QString(), true, QStringLiteral("interest"), interestHeight),
    };
    return {QVariant(first), QVariant(second), QVariant(third)};
}

QString UserPrivacyViewController::avatarUrl() const
{
    const QUrl url(m_privacy->avatar.text);
    const QString scheme = url.scheme().toLower();
    // Only http and https addresses count; an empty or relative text gives an empty URL, and the
    // view falls back to the placeholder.
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) ? url.toString()
                                                                                 : QString();
}

QString UserPrivacyViewController::placeholderUrl() const
{
    // The picked photo, once written for the view; nothing after a load reset the record.
    if (m_privacy->placeHolder.isNull())
        return QString();
    return m_placeholderUrl;
}

QString UserPrivacyViewController::industryTag() const
{
    // Industry 0 means none is chosen, so there is no tag.
    return m_privacy->industry != 0 ? m_privacy->industryName() : QString();
}

qreal UserPrivacyViewController::industryTagWidth() const
{
    return IndustryViewController::tagWidth(industryTag(), QSizeF(200, 30));
}

QVariantList UserPrivacyViewController::interestTags() const
{
    return tagOptionMaps(m_privacy->interestObjects());
}

TagMarks UserPrivacyViewController::layoutInterestItems(const QJsonArray& options, qreal containerWidth)
{
    return TagMarks::grid(options, containerWidth, 3, 10);
}

QVariantMap UserPrivacyViewController::layoutInterests(const QVariantList& options, qreal containerWidth) const
{
    return layoutInterestItems(QJsonArray::fromVariantList(options), containerWidth).toMap();
}

qreal UserPrivacyViewController::userInterestsHeight(const UserPrivacy& record, qreal viewWidth)
{
    // With offset 0, lastLineTop is 0 for one line and 40 for two, giving heights 50 and 90.
    return 50 + createMark(record.interestObjects(), 0, viewWidth).lastLineTop;
}

TagMarks UserPrivacyViewController::createMark(const QJsonArray& options, qreal offset,
                                               qreal screenWidth)
{
    // 55 wide and 10 apart: a tag fits while its position + 65 stays within the limit.
    const QList<qreal> widths(options.size(), 55);
    // On a 375-wide screen the limit is 275: positions 0, 65, 130 and 195 fit (195 + 65 = 260),
    // while a fifth tag at 260 would reach 325. So each line holds four tags.
    return TagMarks::flow(options, widths, offset, screenWidth - 100, TagMarks::Wrap::PastLimit);
}

CommonPickerView* UserPrivacyViewController::picker() const
{
    return m_picker.data();
}

void UserPrivacyViewController::didSelectRow(int section, int rowIndex)
{
    // Once the record is authenticated, every row of the second section is locked. Rows 1 and 2
    // (member id and phone) never respond.
    if (section == 1 && m_privacy->isAuth)
        return;
    if (section == 0 && rowIndex == 0) {
        closePicker();
        chooseAvatar();
    } else if (section == 1) {
        switch (rowIndex) {
        case 0:
            pushEditor(new IdentityCardEditController(m_privacy));
            break;
        case 3:
            closePicker();
            pushEditor(new NickEditViewController(m_privacy));
            break;
        case 4:
            openPicker(CommonPickerView::Sex);
            break;
        case 5:
            openPicker(CommonPickerView::Birth);
            break;
        default:
            break;
        }
    } else if (section == 2) {
        switch (rowIndex) {
        case 0:
            openPicker(CommonPickerView::Education);
            break;
        case 1:
            closePicker();
            // The tag pickers share the working record, so a choice there shows here on the next
            // reload.
            pushEditor(new IndustryViewController(m_privacy), QStringLiteral("选择职业"));
            break;
        case 2:
            openPicker(CommonPickerView::Income);
            break;
        case 3:
            closePicker();
            pushEditor(new InterestViewController(m_privacy), QStringLiteral("选择兴趣爱好"));
            break;
        default:
            break;
        }
    }
}

void UserPrivacyViewController::pushEditor(BaseViewController* screen, const QString& title)
{
    BaseNavigationController* navigation = navigationController();
    if (!navigation) {
        // The editor was made with new and has no owner yet, so it is deleted when no navigation
        // can take it.
        delete screen;
        return;
    }
    screen->setTitle(title);
    navigation->pushViewController(screen, true);
}

void UserPrivacyViewController::closePicker()
{
    if (m_picker)
        m_picker->cancel();
}

void UserPrivacyViewController::openPicker(int type)
{
    // Only one sheet is open at a time; the previous one is cancelled before the new one is made.
    closePicker();
    auto* sheet = new CommonPickerView(type, *m_privacy, Clock::shared()->now(), this);
    // The sheet's value arrives as text. leadingInt turns sex, income and education into their
    // ids, while birth is stored as text, and reload then shows the change.
    sheet->setBlock([this](int kind, const QVariant& value) {
        switch (kind) {
        case CommonPickerView::Birth:
            m_privacy->birth.store(value.toString());
            break;
        case CommonPickerView::Sex:
            m_privacy->sex = JsonValue::leadingInt(value.toString());
            break;
        case CommonPickerView::Income:
            m_privacy->earnings = JsonValue::leadingInt(value.toString());
            break;
        case CommonPickerView::Education:
            m_privacy->degree = JsonValue::leadingInt(value.toString());
            break;
        default:
            break;
        }
        reload();
    });
    connect(sheet, &CommonPickerView::dismissed, this, [this, sheet] {
        // A cancelled sheet may report its dismissal after a newer sheet has replaced it. The
        // check keeps that late signal from clearing the newer sheet.
        if (m_picker == sheet) {
            m_picker = nullptr;
            emit pickerChanged();
        }
    });
    m_picker = sheet;
    emit pickerChanged();
}

bool UserPrivacyViewController::checkIsEdited() const
{
    return m_origin && differs(*m_privacy, *m_origin);
}

RequestParameters UserPrivacyViewController::saveParameters() const
{
    const UserPrivacy& p = *m_privacy;
    RequestParameters parameters{{QStringLiteral("token"), m_user.token}};
    if (p.sex != 0)
        parameters.set(QStringLiteral("sex"), p.sex);
    if (!p.birth.text.isEmpty())
        parameters.set(QStringLiteral("birth"), p.birth.text);
    // Only a freshly uploaded avatar is sent; the loaded address is a full "http://" one.
    if (!p.avatar.text.isEmpty() && !p.avatar.text.contains(QLatin1String("http://")))
        parameters.set(QStringLiteral("avatar"), p.avatar.text);
    if (!p.nick.text.isEmpty())
        parameters.set(QStringLiteral("nickname"), p.nick.text);
    if (p.earnings != 0)
        parameters.set(QStringLiteral("revenue"), p.earnings);
    if (p.degree != 0)
        parameters.set(QStringLiteral("education"), p.degree);
    if (p.industry != 0)
        parameters.set(QStringLiteral("industry"), p.industry);
    const QString interest = joinedIds(p);
    if (!interest.isEmpty())
        parameters.set(QStringLiteral("interest"), interest);
    if (!p.identityCardNo.text.isEmpty())
        parameters.set(QStringLiteral("idcard"), p.identityCardNo.text);
    return parameters;
}

void UserPrivacyViewController::set_member_hobby()
{
    // The steps run in order: a running save or upload blocks the request, a missing loaded copy
    // keeps the form open, and an unchanged record just leaves. Parameters are built before the
    // name check.
    if (!canSave())
        return;
    // Without a loaded record the form cannot tell what changed: closing would drop the
    // member's edits unsaved, so it stays and says why.
    if (!m_origin) {
        showHint(Error::noAnswerText());
        return;
    }
    if (!checkIsEdited()) {
        leave();
        return;
    }
    const RequestParameters parameters = saveParameters();
    // With an identity number cipher present, a real name is required before the save goes out.
    if (!m_privacy->identityCardNoCipher().isNull() && m_privacy->nick.text.isEmpty()) {
        ShowAlertWithMessage(QStringLiteral("请填写真实姓名方便验证"));
        return;
    }
    setSaving(true);
    StatusHud::show();
    Interface::request(
        QStringLiteral("api/member/modifyMemberInfo"), Interface::Method::POST, parameters, this,
        [this](const QJsonValue& answer, const Error& error) {
            StatusHud::dismiss();
            setSaving(false);
            // The edits stay on the form to be saved again.
            const ApiReply reply(answer, error);
            if (!reply.accepted()) {
                showHint(reply.failureText());
                return;
            }
            StatusHud::showSuccess(QStringLiteral("保存成功"));
            // The saved record becomes the loaded copy, so checkIsEdited is false from then on.
            m_origin = *m_privacy;
            leave();
        },
        [this] { setSaving(false); });
}

void UserPrivacyViewController::pop()
{
    // An unchanged record leaves without asking. Otherwise "放弃" (button 0) drops the edits and
    // "继续修改" keeps the form open.
    if (!checkIsEdited()) {
        leave();
        return;
    }
    AlertRequest alert;
    alert.title = QStringLiteral("是否放弃对资料的修改");
    alert.buttons = {QStringLiteral("放弃"), QStringLiteral("继续修改")};
    alert.context = this;
    alert.handler = [this](int index) {
        if (index == 0)
            leave();
    };
    ShowAlert(alert);
}

void UserPrivacyViewController::leave()
{
    closePicker();
    // This calls the base pop directly, so this class's own pop, with its discard question, is not
    // asked again.
    BaseViewController::pop();
}

void UserPrivacyViewController::setSaving(bool saving)
{
    // canSaveChanged fires only on a real change; canSave needs both the saving and the uploading
    // flags off.
    if (m_saving == saving)
        return;
    m_saving = saving;
    emit canSaveChanged();
}

void UserPrivacyViewController::setUploading(bool uploading)
{
    if (m_uploading == uploading)
        return;
    m_uploading = uploading;
    emit canSaveChanged();
}
