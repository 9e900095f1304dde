/*
 * Holds the editable part of member profiles and the uploaded avatars, and serves their endpoints.
 * The constructor reads the option lists, a default profile and per-member profiles from a bundled
 * JSON file. Reads merge the member record from the members component with the stored profile, and
 * modifyMemberInfo checks every field before it stores anything. An uploaded avatar is kept in
 * m_avatars under a name that modifyMemberInfo can then attach to the member and serveAvatar can
 * return.
 */
#include "SandboxProfile.h"

#include "SandboxMembers.h"
#include "SandboxServer.h"

#include <QBuffer>
#include <QDate>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QJsonDocument>
#include <QRegularExpression>

namespace {
constexpr qsizetype kMaxAvatarBytes = 8 * 1024 * 1024;
const QString kAvatarPrefix = QStringLiteral("avatars/");

// An 18-character national number (17 digits and a check character, "X" in either case) or
// an old 15-digit one.
bool plausibleIdentityNumber(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{17}[\\dXx]|\\d{15})$"));
    return pattern.match(text).hasMatch();
}
} // namespace

SandboxProfile::SandboxProfile(SandboxServer* server) : m_server(server)
{
    QFile file(QStringLiteral(":/sandbox/fixtures/profile.json"));
    file.open(QIODevice::ReadOnly);
    const QJsonObject seed = QJsonDocument::fromJson(file.readAll()).object();
    // The five option lists are kept as given; listed and getMemberInterest read them from
    // m_lists.
    for (const QString& list : {QStringLiteral("sex"), QStringLiteral("revenue"),
                                QStringLiteral("education"), QStringLiteral("industry"),
                                QStringLiteral("interest")})
        m_lists.insert(list, seed.value(list));
    m_defaults = seed.value(QStringLiteral("default")).toObject();
    const QJsonObject members = seed.value(QStringLiteral("members")).toObject();
    for (auto it = members.begin(); it != members.end(); ++it)
        m_profiles.insert(it.key(), it.value().toObject());
}

void SandboxProfile::install(QHash<QString, Handler>& routes)
{
    auto bind = [this](SandboxReply (SandboxProfile::*method)(const SandboxRequest&)) {
        return [this, method](const SandboxRequest& request) { return (this->*method)(request); };
    };
    routes.insert(QStringLiteral("api/member/getMemberInterest"),
                  bind(&SandboxProfile::getMemberInterest));
    routes.insert(QStringLiteral("api/member/modifyMemberInfo"),
                  bind(&SandboxProfile::modifyMemberInfo));
    routes.insert(QStringLiteral("api/member/uploadMemberAvatar"),
                  bind(&SandboxProfile::uploadMemberAvatar));
    // Upload keeps at most 64 pictures and numbers them from 1, which is why 64 routes cover every
    // name it can hand out.
    for (int n = 1; n <= 64; ++n) // the served pictures (a route per name the upload can give)
        routes.insert(kAvatarPrefix + QStringLiteral("%1.jpg").arg(n), bind(&SandboxProfile::serveAvatar));
}

QJsonObject SandboxProfile::profileOf(const QString& memberId) const
{
    // A member with no stored profile gets a copy of the defaults. Nothing is stored until
    // modifyMemberInfo succeeds.
    return m_profiles.value(memberId, m_defaults);
}

bool SandboxProfile::listed(const QString& list, const QString& id) const
{
    for (const QJsonValue& option : m_lists.value(list).toArray()) {
        // Option ids are compared as numbers turned into text, so "3" matches id 3 but "03" or "
        // 3" does not. An unknown list name matches nothing.
        if (QString::number(option.toObject().value(QStringLiteral("id")).toInt()) == id)
            return true;
    }
    return false;
}

SandboxReply SandboxProfile::getMemberInterest(const SandboxRequest& request)
{
    SandboxMember* member = m_server->members()->byToken(request.value(QStringLiteral("token")));
    if (!member)
        return SandboxMembers::loginExpired();
    const QJsonObject record =
        m_server->members()->memberJson(*member, request.value(QStringLiteral("token")));
    QJsonObject fields = profileOf(member->memberId);
    fields.insert(QStringLiteral("nickname"), member->nickname);
    fields.insert(QStringLiteral("avatar"), record.value(QStringLiteral("avatar")).toString());
    // The reply is the option lists, with the member's fields added under "member".
    QJsonObject data = m_lists;
    data.insert(QStringLiteral("member"), fields);
    return SandboxReply::ok(data);
}

SandboxReply SandboxProfile::modifyMemberInfo(const SandboxRequest& request)
{
    SandboxMember* member = m_server->members()->byToken(request.value(QStringLiteral("token")));
    if (!member)
        return SandboxMembers::loginExpired();
    // fields is a copy, so any early return below leaves the stored profile and the member
    // untouched.
    QJsonObject fields = profileOf(member->memberId);
    // For a profile marked isAuth, a request carrying idcard or nickname is refused when either
    // value differs from the stored one.
    if (fields.value(QStringLiteral("isAuth")).toBool()
        && (request.has(QStringLiteral("idcard")) || request.has(QStringLiteral("nickname")))
        && (request.value(QStringLiteral("idcard")) != fields.value(QStringLiteral("idcard")).toString()
            || request.value(QStringLiteral("nickname")) != member->nickname))
        return SandboxReply::fail(1, QStringLiteral("已实名认证的资料不能修改"));

    for (const QString& key : {QStringLiteral("sex"), QStringLiteral("revenue"),
                               QStringLiteral("education"), QStringLiteral("industry")}) {
        if (!request.has(key))
            continue;
        if (!listed(key, request.value(key)))
            return SandboxReply::fail(1, QStringLiteral("资料选项不存在"));
        // Stored as a number, though the id arrived as text.
        fields.insert(key, request.value(key).toInt());
    }
    if (request.has(QStringLiteral("interest"))) {
        // Comma-separated ids, at most six, each of them a listed interest. They are stored back
        // as one comma-joined string.
        const QStringList ids = request.value(QStringLiteral("interest")).split(u',');
        if (ids.size() > 6)
            return SandboxReply::fail(1, QStringLiteral("兴趣最多只可选6个"));
        for (const QString& id : ids) {
            if (!listed(QStringLiteral("interest"), id))
                return SandboxReply::fail(1, QStringLiteral("资料选项不存在"));
        }
        fields.insert(QStringLiteral("interest"), ids.join(u','));
    }
    if (request.has(QStringLiteral("birth"))) {
        const QDate birth = QDate::fromString(request.value(QStringLiteral("birth")), QStringLiteral("yyyy-MM-dd"));
        // The date must parse as yyyy-MM-dd and must not lie after today; "2000-02-30" is invalid
        // and refused.
        if (!birth.isValid() || birth > QDate::currentDate())
            return SandboxReply::fail(1, QStringLiteral("出生日期不正确"));
        fields.insert(QStringLiteral("birth"), birth.toString(QStringLiteral("yyyy-MM-dd")));
    }
    if (request.has(QStringLiteral("idcard"))) {
        if (!plausibleIdentityNumber(request.value(QStringLiteral("idcard"))))
            return SandboxReply::fail(1, QStringLiteral("身份证号码不正确"));
        fields.insert(QStringLiteral("idcard"), request.value(QStringLiteral("idcard")));
    }
    QString nickname = member->nickname;
    if (request.has(QStringLiteral("nickname"))) {
        nickname = request.value(QStringLiteral("nickname")).trimmed();
        // After trimming, the name needs 1 to 14 characters, counted in UTF-16 units.
        if (nickname.isEmpty() || nickname.size() > 14)
            return SandboxReply::fail(1, QStringLiteral("姓名不正确"));
    }
    QString avatarUrl;
    if (request.has(QStringLiteral("avatar"))) {
        const QString name = request.value(QStringLiteral("avatar"));
        // Only a name that an upload returned is accepted. It is stored as "{{BASE}}/" plus that
        // name, which memberJson fills with the server's base URL.
        if (!m_avatars.contains(name))
            return SandboxReply::fail(1, QStringLiteral("头像不存在，请重新上传"));
        avatarUrl = QStringLiteral("{{BASE}}/") + name;
    }
    // Everything checked: store it all at once.
    member->nickname = nickname;
    if (!avatarUrl.isEmpty())
        member->profile.insert(QStringLiteral("avatar"), avatarUrl);
    // The member's stored profile is replaced as a whole by the checked copy.
    m_profiles.insert(member->memberId, fields);
    return SandboxReply::ok();
}

SandboxReply SandboxProfile::uploadMemberAvatar(const SandboxRequest& request)
{
    SandboxMember* member = m_server->members()->byToken(request.value(QStringLiteral("token")));
    if (!member)
        return SandboxMembers::loginExpired();
    // Only the first part named "file" is used and other parts are skipped. A request without such
    // a part gets the choose-a-picture failure.
    for (const SandboxFile& file : request.files) {
        if (file.name != QLatin1String("file"))
            continue;
        if (file.data.size() > kMaxAvatarBytes)
            return SandboxReply::fail(1, QStringLiteral("图片太大"));
        QBuffer buffer;
        buffer.setData(file.data);
        // The data must decode as JPEG. The stored bytes are the upload as received, not a
        // re-encoded image.
        QImageReader reader(&buffer, "jpeg");
        const QImage image = reader.read();
        if (image.isNull())
            return SandboxReply::fail(1, QStringLiteral("图片格式不正确"));
        // With 64 pictures stored, the set is emptied and numbering restarts, so the next name is
        // avatars/1.jpg.
        if (m_avatars.size() >= 64)
            m_avatars.clear(); // a long session of trying starts over
        const QString name = kAvatarPrefix + QStringLiteral("%1.jpg").arg(m_avatars.size() + 1);
        m_avatars.insert(name, file.data);
        // The url is the bare route name, without the base URL.
        return SandboxReply::ok(QJsonObject{{QStringLiteral("url"), name}});
    }
    return SandboxReply::fail(1, QStringLiteral("请选择图片"));
}

SandboxReply SandboxProfile::serveAvatar(const SandboxRequest& request)
{
    // The route name is the request path, so it serves as the key into m_avatars. A path with no
    // stored picture gets a plain-text 404.
    const QByteArray data = m_avatars.value(request.path);
    if (data.isEmpty())
        return SandboxReply{404, "text/plain", "not found"};
    SandboxReply reply;
    reply.contentType = "image/jpeg";
    reply.body = data;
    return reply;
}
