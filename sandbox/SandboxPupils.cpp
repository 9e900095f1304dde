/*
 * Answers four pupil endpoints for a logged-in member: a paged pupil list built from the index
 * alone, a contacts upload whose telephone entries are only counted, the numbered wake-up
 * sentences and a wake-up push. Each handler first looks up the "token" parameter in the server's
 * member store and answers the login-expired reply when it finds no member. Between calls it keeps
 * only the last upload count per member and the set of members already woken, both keyed by member
 * id.
 */
#include "SandboxPupils.h"

#include "SandboxJournal.h"
#include "SandboxMembers.h"
#include "SandboxServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
int pageOf(const SandboxRequest& request)
{
    // A missing, non-numeric, zero or negative "page" falls back to page 1.
    bool ok = false;
    const int page = request.value(QStringLiteral("page")).toInt(&ok);
    return ok && page > 0 ? page : 1;
}

// A template's id is its position here plus one, and push() checks "template_id" against the same
// count.
const char* const kSentences[] = {
    "师父想你了，快回来看看今天的新文章吧！",
    "今天的文章分享一次就有收益，别错过哦",
    "好久不见，回来签到领红包吧",
    "新的高价文章上线了，快来分享赚零花钱",
    "徒弟你在吗？师父带你一起赚钱",
};
} // namespace

SandboxPupils::SandboxPupils(SandboxServer* server)
    : m_server(server)
{
}

void SandboxPupils::install(QHash<QString, Handler>& routes)
{
    // Wraps a member function pointer in a Handler that calls it on this object, so the routes
    // hold a pointer to this object.
    auto bind = [this](SandboxReply (SandboxPupils::*method)(const SandboxRequest&)) {
        return [this, method](const SandboxRequest& request) { return (this->*method)(request); };
    };
    routes.insert(QStringLiteral("api/member/getPupilList"), bind(&SandboxPupils::pupils));
    routes.insert(QStringLiteral("api/member/syncMemberContacts"), bind(&SandboxPupils::contacts));
    routes.insert(QStringLiteral("api/push/getPushTemplate"), bind(&SandboxPupils::templates));
    routes.insert(QStringLiteral("api/push/push"), bind(&SandboxPupils::push));
}

SandboxReply SandboxPupils::pupils(const SandboxRequest& request)
{
    if (!m_server->members()->byToken(request.value(QStringLiteral("token"))))
        return SandboxMembers::loginExpired();
    const int page = pageOf(request);
    QJsonArray list;
    // Pupils are made from their index, with no stored list. With a page size of 10, page 3 starts
    // at index 20 and the kPupils bound stops after indices 20 to 22. A page past the end gives an
    // empty list with the same counts.
    const int first = (page - 1) * SandboxJournal::kPageSize;
    for (int i = first; i < kPupils && i < first + SandboxJournal::kPageSize; ++i) {
        // Index 22 gives ranking "23", telephone "132****1814", member_id "20022" and money "9.00"
        // (58.5 - 22 * 2.25).
        list.append(QJsonObject{{QStringLiteral("ranking"), QString::number(i + 1)},
                                {QStringLiteral("telephone"), QStringLiteral("13%1****%2").arg(i % 10).arg(1000 + i * 37)},
                                {QStringLiteral("member_id"), QString::number(20000 + i)},
                                {QStringLiteral("money"), QString::number(58.5 - i * 2.25, 'f', 2)}});
    }
    // lastPage is a ceiling division, e.g. (23 + 10 - 1) / 10 = 3 with ten per page.
    return SandboxReply::ok(QJsonObject{{QStringLiteral("page"), page},
                                        {QStringLiteral("lastPage"), (kPupils + SandboxJournal::kPageSize - 1) / SandboxJournal::kPageSize},
                                        {QStringLiteral("count"), kPupils},
                                        {QStringLiteral("list"), list}});
}

SandboxReply SandboxPupils::contacts(const SandboxRequest& request)
{
    const SandboxMember* member = m_server->members()->byToken(request.value(QStringLiteral("token")));
    if (!member)
        return SandboxMembers::loginExpired();
    // With AbortOnBase64DecodingErrors, bad base64 gives an empty array, which fails the JSON
    // parse below and gets the format error reply.
    const QByteArray json = QByteArray::fromBase64(request.value(QStringLiteral("contacts")).toLatin1(),
                                                   QByteArray::AbortOnBase64DecodingErrors);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return SandboxReply::fail(1, QStringLiteral("通讯录格式有误"));
    int numbers = 0;
    // Counts every entry of each contact's "telephone" array; a contact that is not an object, or
    // has no such array, adds 0.
    for (const QJsonValue& contact : document.array())
        numbers += int(contact.toObject().value(QStringLiteral("telephone")).toArray().size());
    // Replaces the member's previous count, which lastUploadNumbers() reads back.
    m_uploadNumbers.insert(member->memberId, numbers);
    return SandboxReply::ok();
}

SandboxReply SandboxPupils::templates(const SandboxRequest& request)
{
    if (!m_server->members()->byToken(request.value(QStringLiteral("token"))))
        return SandboxMembers::loginExpired();
    QJsonArray list;
    int id = 1;
    for (const char* sentence : kSentences)
        list.append(QJsonObject{{QStringLiteral("id"), QString::number(id++)},
                                {QStringLiteral("name"), QString::fromUtf8(sentence)}});
    return SandboxReply::ok(QJsonObject{{QStringLiteral("page"), 1}, {QStringLiteral("list"), list}});
}

SandboxReply SandboxPupils::push(const SandboxRequest& request)
{
    const SandboxMember* member = m_server->members()->byToken(request.value(QStringLiteral("token")));
    if (!member)
        return SandboxMembers::loginExpired();
    bool ok = false;
    const int id = request.value(QStringLiteral("template_id")).toInt(&ok);
    // The template id is checked before the once-a-day rule, so an invalid id never marks the
    // member as woken.
    if (!ok || id < 1 || id > int(std::size(kSentences)))
        return SandboxReply::fail(1, QStringLiteral("请选择一句话"));
    // A member is marked only after a valid push, and a later push by the same member fails while
    // the mark stays.
    if (m_wokenToday.contains(member->memberId))
        return SandboxReply::fail(1, QStringLiteral("每天(8:00-22:00)只能唤醒一次"));
    m_wokenToday.insert(member->memberId);
    return SandboxReply::ok();
}
