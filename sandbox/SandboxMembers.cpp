/*
 * Runs the member side of the sandbox: a member list seeded from a bundled JSON file, login
 * sessions, image captchas, SMS codes, and the endpoints that install maps to routes. A sign-up or
 * password reset goes through captcha, then getVerifyCode, which checks the captcha and stores a
 * six-digit SMS code, then registerMember or findPassword, which spend that code. checkVerifyCode
 * can test a code in between without spending it. Tokens map to member ids in m_sessions, and
 * resetting or changing a password drops all of that member's tokens. Money is held in cents and
 * is turned back into amounts only in memberJson.
 */
#include "SandboxMembers.h"

#include "SandboxCaptcha.h"
#include "SandboxGifts.h"
#include "SandboxServer.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace {
// SMS codes live ten minutes and are dropped at the fifth wrong guess. Passwords need at least six
// characters.
constexpr int kSmsLifetimeSeconds = 10 * 60;
constexpr int kSmsWrongTries = 5;
constexpr int kMinPasswordLength = 6;
// Error code of every failure reply in this file except the expired-login reply.
constexpr int kReplyFailed = 1;

const QString kEnterPhone = QStringLiteral("请输入手机号");
const QString kBadPhone = QStringLiteral("请输入正确的手机号");
const QString kEnterPassword = QStringLiteral("请输入密码");
const QString kShortPassword = QStringLiteral("密码长度至少6位");
const QString kPhoneTaken = QStringLiteral("该手机号已注册");
const QString kPhoneUnknown = QStringLiteral("该手机号未注册");

bool isPhone(const QString& text)
{
    // Eleven digits starting with 1 and nothing around them: "1" plus ten digits matches, but a
    // twelve-digit number or one with spaces does not.
    static const QRegularExpression pattern(QStringLiteral("^1\\d{10}$"));
    return pattern.match(text).hasMatch();
}

QString randomHex(int bytes)
{
    // Each byte is drawn from the system random source and hex-encoded, so the text is twice as
    // long as bytes: randomHex(16) gives 32 characters, used for tokens and salts.
    QByteArray data(bytes, '\0');
    for (char& c : data)
        c = char(QRandomGenerator::system()->bounded(256));
    return QString::fromLatin1(data.toHex());
}

qint64 cents(const QJsonValue& value)
{
    // Accepts an amount written as a JSON number or as a string and rounds it to whole cents: 12.5
    // and "12.5" both give 1250. A missing value reads as 0.
    const double amount = value.isString() ? value.toString().toDouble() : value.toDouble();
    return qRound64(amount * 100.0);
}

double asAmount(qint64 cents)
{
    return double(cents) / 100.0;
}

// The password rule shared by registration, recovery and change.
QString passwordProblem(const QString& password)
{
    // Returns a null string when the password passes, which callers test with isNull. Length is
    // counted in UTF-16 units.
    if (password.isEmpty())
        return kEnterPassword;
    if (password.size() < kMinPasswordLength)
        return kShortPassword;
    return QString();
}

QString codeKey(const QString& telephone, int type)
{
    // The type comes first: the registration code for a telephone is stored under "0:" plus the
    // number and the recovery code under "1:", so both can be pending at once.
    return QStringLiteral("%1:%2").arg(type).arg(telephone);
}
} // namespace

SandboxMembers::SandboxMembers(SandboxServer* server)
    : m_server(server)
{
    // Members are present from construction, before any route is installed.
    loadSeed();
}

void SandboxMembers::install(QHash<QString, Handler>& routes)
{
    // Wraps each member function in a handler that calls it on this object, so the routes table
    // must not be used after this object is gone.
    auto bind = [this](SandboxReply (SandboxMembers::*method)(const SandboxRequest&)) {
        return [this, method](const SandboxRequest& request) { return (this->*method)(request); };
    };
    routes.insert(QStringLiteral("api/member/login"), bind(&SandboxMembers::login));
    routes.insert(QStringLiteral("api/captcha/getCaptcha.json"), bind(&SandboxMembers::captcha));
    routes.insert(QStringLiteral("api/member/getVerifyCode"), bind(&SandboxMembers::getVerifyCode));
    routes.insert(QStringLiteral("api/member/registerMember"),
                  bind(&SandboxMembers::registerMember));
    routes.insert(QStringLiteral("api/member/checkVerifyCode"),
                  bind(&SandboxMembers::checkVerifyCode));
    routes.insert(QStringLiteral("api/member/findPassword"), bind(&SandboxMembers::findPassword));
    routes.insert(QStringLiteral("api/member/modifyPassword"),
                  bind(&SandboxMembers::modifyPassword));
    routes.insert(QStringLiteral("api/member/getMemberInfo"), bind(&SandboxMembers::getMemberInfo));
}

QByteArray SandboxMembers::hashPassword(const QByteArray& salt, const QString& password)
{
    // SHA-256 over the salt bytes followed by the UTF-8 password, returned as 64 hex characters.
    // Comparisons with passwordHash are made on this hex text.
    return QCryptographicHash::hash(salt + password.toUtf8(), QCryptographicHash::Sha256).toHex();
}

QString SandboxMembers::formatMoney(qint64 cents)
{
    // Always two decimals: 1250 cents gives "12.50" and 5 cents gives "0.05".
    return QString::number(asAmount(cents), 'f', 2);
}

SandboxReply SandboxMembers::loginExpired()
{
    // Code -126 sets this reply apart from the ordinary failures, which use 1.
    return SandboxReply::fail(-126, QStringLiteral("登录已过期，请重新登录"));
}

void SandboxMembers::loadSeed()
{
    // The seed is read without the base URL: addresses in it are filled in per answer.
    QFile file(QStringLiteral(":/sandbox/fixtures/members.json"));
    // An unreadable or malformed file leaves the template empty and the list with no members.
    // Fields missing from an entry read as empty text or zero.
    file.open(QIODevice::ReadOnly);
    const QJsonObject seed = QJsonDocument::fromJson(file.readAll()).object();
    m_template = seed.value(QStringLiteral("template")).toObject();
    const QJsonArray members = seed.value(QStringLiteral("members")).toArray();
    for (const QJsonValue& value : members) {
        const QJsonObject entry = value.toObject();
        SandboxMember member;
        member.memberId = entry.value(QStringLiteral("memberId")).toString();
        member.telephone = entry.value(QStringLiteral("telephone")).toString();
        member.nickname = entry.value(QStringLiteral("nickname")).toString();
        member.teacherId = entry.value(QStringLiteral("teacherId")).toString();
        member.salt = entry.value(QStringLiteral("salt")).toString().toLatin1();
        member.passwordHash = entry.value(QStringLiteral("passwordHash")).toString().toLatin1();
        // Amounts are turned to cents once here; from then on only integer cents change.
        member.moneyCents = cents(entry.value(QStringLiteral("money")));
        member.totalCents = cents(entry.value(QStringLiteral("amountMoney")));
        member.todayCents = cents(entry.value(QStringLiteral("todayIncome")));
        member.yesterdayCents = cents(entry.value(QStringLiteral("yesterdayIncome")));
        member.pupilIncomeCents = cents(entry.value(QStringLiteral("pupilPayIncome")));
        member.todayPupilCents = cents(entry.value(QStringLiteral("todayPupilPayIncome")));
        member.pupilNum = entry.value(QStringLiteral("pupilNum")).toInt();
        // Everything else the app shows for this member stays as raw JSON and is merged over the
        // template in memberJson.
        member.profile = entry.value(QStringLiteral("profile")).toObject();
        m_members.append(member);
    }
}

SandboxMember* SandboxMembers::byId(const QString& memberId)
{
    // Linear search where the first match wins. The returned pointer points into m_members and is
    // valid only until that list changes, for example when registerMember appends.
    for (SandboxMember& member : m_members) {
        if (member.memberId == memberId)
            return &member;
    }
    return nullptr;
}

SandboxMember* SandboxMembers::byPhone(const QString& telephone)
{
    for (SandboxMember& member : m_members) {
        if (member.telephone == telephone)
            return &member;
    }
    return nullptr;
}

SandboxMember* SandboxMembers::byToken(const QString& token)
{
    // An empty or unknown token gives null. A token whose member cannot be found also gives null,
    // through byId.
    if (token.isEmpty() || !m_sessions.contains(token))
        return nullptr;
    return byId(m_sessions.value(token));
}

void SandboxMembers::credit(const QString& memberId, qint64 amount)
{
    // An unknown id is ignored. The balance, the lifetime total and today's figure all grow by the
    // same amount; the yesterday and pupil figures do not change.
    SandboxMember* member = byId(memberId);
    if (!member)
        return;
    member->moneyCents += amount;
    member->totalCents += amount;
    member->todayCents += amount;
}

QJsonObject SandboxMembers::memberJson(const SandboxMember& member, const QString& token) const
{
    // Addresses in the template and profile carry "{{BASE}}": fill them in for this server.
    QJsonObject merged = m_template;
    // Profile keys override template keys of the same name.
    for (auto it = member.profile.begin(); it != member.profile.end(); ++it)
        merged.insert(it.key(), it.value());
    // The placeholder is replaced in the serialised text, so it is filled wherever it appears,
    // including nested values, before the JSON is parsed back.
    const QByteArray filled = QJsonDocument(merged).toJson(QJsonDocument::Compact)
                                  .replace("{{BASE}}", m_server->baseText().toUtf8());
    QJsonObject record = QJsonDocument::fromJson(filled).object();
    // The fixed fields are written last, so a template or profile value under the same key never
    // reaches the app.
    record.insert(QStringLiteral("memberId"), member.memberId);
    record.insert(QStringLiteral("telephone"), member.telephone);
    record.insert(QStringLiteral("nickname"), member.nickname);
    record.insert(QStringLiteral("teacherId"), member.teacherId);
    record.insert(QStringLiteral("deviceCode"), member.deviceCode);
    record.insert(QStringLiteral("token"), token);
    // money and canCash are both the withdrawable balance as a number. The income figures below go
    // out as two-decimal strings, and pupilNum goes out as a string.
    record.insert(QStringLiteral("money"), asAmount(member.moneyCents));
    record.insert(QStringLiteral("canCash"), asAmount(member.moneyCents));
    record.insert(QStringLiteral("amountMoney"), asAmount(member.totalCents));
    record.insert(QStringLiteral("todayIncome"), formatMoney(member.todayCents));
    record.insert(QStringLiteral("yesterdayIncome"), formatMoney(member.yesterdayCents));
    record.insert(QStringLiteral("pupilPayIncome"), formatMoney(member.pupilIncomeCents));
    record.insert(QStringLiteral("todayPupilPayIncome"), formatMoney(member.todayPupilCents));
    record.insert(QStringLiteral("pupilNum"), QString::number(member.pupilNum));
    return record;
}

QString SandboxMembers::smsCode(const QString& telephone, int type) const
{
    // Empty text when no code is pending for that telephone and type.
    return m_smsCodes.value(codeKey(telephone, type)).code;
}

QString SandboxMembers::issueToken(const QString& memberId)
{
    const QString token = randomHex(16);
    // Each login or registration adds a token. Earlier tokens of the same member stay valid until
    // dropSessions.
    m_sessions.insert(token, memberId);
    return token;
}

void SandboxMembers::dropSessions(const QString& memberId)
{
    // erase returns the next position, so the loop advances by itself only when nothing is erased.
    for (auto it = m_sessions.begin(); it != m_sessions.end();) {
        if (it.value() == memberId)
            it = m_sessions.erase(it);
        else
            ++it;
    }
}

void SandboxMembers::setPassword(SandboxMember& member, const QString& password)
{
    // A fresh salt is drawn on every change, so the same password stored twice gives different
    // hashes.
    member.salt = randomHex(16).toLatin1();
    member.passwordHash = hashPassword(member.salt, password);
}

SandboxMembers::CodeCheck SandboxMembers::checkCode(const QString& telephone, int type,
                                                    const QString& code, bool consume)
{
    const QString key = codeKey(telephone, type);
    // Results are checked in order: no pending code, then expiry, then mismatch. An expired code
    // is removed at once, so the next try reports Missing, not Expired.
    if (!m_smsCodes.contains(key))
        return CodeCheck::Missing;
    SmsCode& stored = m_smsCodes[key];
    if (QDateTime::currentDateTimeUtc() > stored.expires) {
        m_smsCodes.remove(key);
        return CodeCheck::Expired;
    }
    // The typed code is trimmed before comparing, while the stored one is six digits.
    if (stored.code != code.trimmed()) {
        // A code guessed at too often is dropped: the member asks for a new one.
        if (++stored.wrongTries >= kSmsWrongTries)
            m_smsCodes.remove(key);
        return CodeCheck::Wrong;
    }
    // Only a matching code is spent, and only when the caller asks; checkVerifyCode leaves it in
    // place.
    if (consume)
        m_smsCodes.remove(key);
    return CodeCheck::Ok;
}

SandboxReply SandboxMembers::codeFailure(CodeCheck check)
{
    // Wrong is the fallback for any result other than the two named here. Every caller in this
    // file checks for Ok before calling, so Ok does not arrive here.
    if (check == CodeCheck::Expired)
        return SandboxReply::fail(kReplyFailed, QStringLiteral("短信验证码已过期，请重新获取"));
    if (check == CodeCheck::Missing)
        return SandboxReply::fail(kReplyFailed, QStringLiteral("请先获取短信验证码"));
    return SandboxReply::fail(kReplyFailed, QStringLiteral("短信验证码错误"));
}

SandboxReply SandboxMembers::login(const SandboxRequest& request)
{
    const QString telephone = request.value(QStringLiteral("telephone"));
    const QString password = request.value(QStringLiteral("password"));
    // An empty telephone and an empty password get their own messages. An unknown telephone and a
    // wrong password share one message, so the reply does not tell which was wrong.
    if (telephone.isEmpty())
        return SandboxReply::fail(kReplyFailed, kEnterPhone);
    if (password.isEmpty())
        return SandboxReply::fail(kReplyFailed, kEnterPassword);
    SandboxMember* member = byPhone(telephone);
    if (!member || hashPassword(member->salt, password) != member->passwordHash)
        return SandboxReply::fail(kReplyFailed, QStringLiteral("手机号或密码错误"));
    // The device code is replaced only when the request carries the key; an empty value that is
    // present still clears it.
    if (request.has(QStringLiteral("deviceCode")))
        member->deviceCode = request.value(QStringLiteral("deviceCode"));
    const QString token = issueToken(member->memberId);
    return SandboxReply::ok(QJsonObject{{QStringLiteral("member"), memberJson(*member, token)}},
                            QStringLiteral("登录成功"));
}

SandboxReply SandboxMembers::captcha(const SandboxRequest& request)
{
    const QString telephone = request.value(QStringLiteral("telephone"));
    // A fresh four-digit text replaces any earlier one for the same telephone, so only the latest
    // image can be answered.
    const QString text = SandboxCaptcha::digits(4);
    m_captchas.insert(telephone, text);
    m_server->log()->note(QStringLiteral("图形验证码 %1: %2").arg(telephone, text));
    return SandboxReply::png(SandboxCaptcha::png(text));
}

SandboxReply SandboxMembers::getVerifyCode(const SandboxRequest& request)
{
    const QString telephone = request.value(QStringLiteral("telephone"));
    const QString typeText = request.value(QStringLiteral("type"));
    // A missing type means 0, and text that is not a number also reads as 0. Only numbers other
    // than 0 and 1 are rejected below.
    const int type = typeText.isEmpty() ? 0 : typeText.toInt();
    const QString typed = request.value(QStringLiteral("captcha")).trimmed();
    if (telephone.isEmpty())
        return SandboxReply::fail(kReplyFailed, kEnterPhone);
    if (!isPhone(telephone))
        return SandboxReply::fail(kReplyFailed, kBadPhone);
    if (type != 0 && type != 1)
        return SandboxReply::fail(kReplyFailed, QStringLiteral("参数错误"));
    if (typed.isEmpty())
        return SandboxReply::fail(kReplyFailed, QStringLiteral("请输入图形码"));
    // One try per captcha image: a wrong guess needs a new image.
    const QString expected = m_captchas.take(telephone);
    if (expected.isEmpty() || expected.compare(typed, Qt::CaseInsensitive) != 0)
        return SandboxReply::fail(kReplyFailed, QStringLiteral("图形验证码错误，请重新输入"));
    // Type 0 needs an unregistered telephone and type 1 a registered one.
    const bool registered = byPhone(telephone) != nullptr;
    if (type == 0 && registered)
        return SandboxReply::fail(kReplyFailed, kPhoneTaken);
    if (type == 1 && !registered)
        return SandboxReply::fail(kReplyFailed, kPhoneUnknown);
    SmsCode code;
    code.code = SandboxCaptcha::digits(6);
    code.expires = QDateTime::currentDateTimeUtc().addSecs(kSmsLifetimeSeconds);
    // Insert replaces any pending code under the same key, which also resets its expiry and its
    // wrong-guess count.
    m_smsCodes.insert(codeKey(telephone, type), code);
    m_server->log()->note(QStringLiteral("短信验证码 %1: %2").arg(telephone, code.code));
    return SandboxReply::ok(QJsonObject(), QStringLiteral("发送成功"));
}

SandboxReply SandboxMembers::registerMember(const SandboxRequest& request)
{
    const QString telephone = request.value(QStringLiteral("telephone"));
    const QString password = request.value(QStringLiteral("password"));
    const QString teacher = request.value(QStringLiteral("teacher")).trimmed();
    if (telephone.isEmpty())
        return SandboxReply::fail(kReplyFailed, kEnterPhone);
    if (!isPhone(telephone))
        return SandboxReply::fail(kReplyFailed, kBadPhone);
    if (const QString problem = passwordProblem(password); !problem.isNull())
        return SandboxReply::fail(kReplyFailed, problem);
    if (byPhone(telephone))
        return SandboxReply::fail(kReplyFailed, kPhoneTaken);
    if (!teacher.isEmpty() && !byId(teacher))
        return SandboxReply::fail(kReplyFailed, QStringLiteral("邀请码不存在"));
    // The SMS code is checked last, so a request refused for its telephone, password or invitation
    // code leaves the code in place for a corrected retry.
    const CodeCheck check =
        checkCode(telephone, 0, request.value(QStringLiteral("verifyCode")), true);
    if (check != CodeCheck::Ok)
        return codeFailure(check);

    // New ids continue above the highest numeric id, starting from 100001: with members 100005 and
    // 100012 the next is 100013. Ids that are not numbers count as 0.
    int highest = 100000;
    for (const SandboxMember& existing : m_members)
        highest = qMax(highest, existing.memberId.toInt());
    SandboxMember member;
    member.memberId = QString::number(highest + 1);
    member.telephone = telephone;
    // The default nickname ends in the last four digits of the telephone.
    member.nickname = QStringLiteral("雅洛用户%1").arg(telephone.right(4));
    member.teacherId = teacher;
    member.deviceCode = request.value(QStringLiteral("deviceCode"));
    setPassword(member, password);
    m_members.append(member);
    // The teacher is looked up again after the append rather than kept from the earlier check,
    // because the append may move the list's elements.
    if (SandboxMember* teacherMember = byId(teacher))
        ++teacherMember->pupilNum;
    const QString token = issueToken(member.memberId);
    return SandboxReply::ok(QJsonObject{{QStringLiteral("member"), memberJson(member, token)}},
                            QStringLiteral("注册成功"));
}

SandboxReply SandboxMembers::checkVerifyCode(const SandboxRequest& request)
{
    const QString telephone = request.value(QStringLiteral("telephone"));
    const QString code = request.value(QStringLiteral("verifyCode"));
    // Unlike getVerifyCode, an empty telephone gets the bad-number message here. The code type
    // comes from the request, so either a registration or a recovery code can be tested.
    if (!isPhone(telephone))
        return SandboxReply::fail(kReplyFailed, kBadPhone);
    if (code.isEmpty())
        return SandboxReply::fail(kReplyFailed, QStringLiteral("请输入验证码"));
    // Kept for the password request that follows, which checks it once more.
    const CodeCheck check =
        checkCode(telephone, request.value(QStringLiteral("type")).toInt(), code, false);
    if (check != CodeCheck::Ok)
        return codeFailure(check);
    // Success leaves the code stored with its wrong-guess count as it was, so findPassword can
    // spend it within the same ten minutes.
    return SandboxReply::ok(QJsonObject(), QStringLiteral("验证成功"));
}

SandboxReply SandboxMembers::findPassword(const SandboxRequest& request)
{
    const QString telephone = request.value(QStringLiteral("telephone"));
    const QString password = request.value(QStringLiteral("password"));
    if (!isPhone(telephone))
        return SandboxReply::fail(kReplyFailed, kBadPhone);
    SandboxMember* member = byPhone(telephone);
    if (!member)
        return SandboxReply::fail(kReplyFailed, kPhoneUnknown);
    if (const QString problem = passwordProblem(password); !problem.isNull())
        return SandboxReply::fail(kReplyFailed, problem);
    const CodeCheck check =
        checkCode(telephone, 1, request.value(QStringLiteral("verifyCode")), true);
    // As in registration, the code is spent only after the telephone and the new password have
    // passed.
    if (check != CodeCheck::Ok)
        return codeFailure(check);
    // The new password gets a new salt. Every token of the member is then dropped, so devices
    // still signed in get the expired-login reply on their next call.
    setPassword(*member, password);
    dropSessions(member->memberId);
    return SandboxReply::ok(QJsonObject(), QStringLiteral("密码已重置"));
}

SandboxReply SandboxMembers::modifyPassword(const SandboxRequest& request)
{
    // The member comes from the token, not from a telephone, and the old password is checked
    // before the new one is looked at.
    SandboxMember* member = byToken(request.value(QStringLiteral("token")));
    if (!member)
        return loginExpired();
    const QString oldPassword = request.value(QStringLiteral("oldPassword"));
    if (hashPassword(member->salt, oldPassword) != member->passwordHash)
        return SandboxReply::fail(kReplyFailed, QStringLiteral("原密码错误"));
    const QString newPassword = request.value(QStringLiteral("newPassword"));
    if (const QString problem = passwordProblem(newPassword); !problem.isNull())
        return SandboxReply::fail(kReplyFailed, problem);
    setPassword(*member, newPassword);
    // The token that made this request is dropped with the rest, so the app must log in again.
    dropSessions(member->memberId);
    return SandboxReply::ok(QJsonObject(), QStringLiteral("修改成功"));
}

SandboxReply SandboxMembers::getMemberInfo(const SandboxRequest& request)
{
    const QString token = request.value(QStringLiteral("token"));
    SandboxMember* member = byToken(token);
    if (!member)
        return loginExpired();
    // The reply carries the same token the request sent, and the gifts object adds to the record
    // before it goes out.
    QJsonObject record = memberJson(*member, token);
    m_server->gifts()->decorate(member->memberId, record);
    return SandboxReply::ok(record);
}
