/*
 * Serves a member's income rows, withdrawal history, withdrawal cancellation, the withdrawal form
 * and an earnings ranking. Each handler first looks up the token through the server's member
 * registry and stops with a login-expired answer if no member matches; the form answers with an
 * HTML page instead. Withdrawal lists are kept per member id in m_withdrawals and are seeded on
 * first access by withdrawals(), which journal, cancel and apply all go through, so cancellations
 * and new requests show up in later journal pages. m_nextId is shared by all members, so ids never
 * repeat across lists.
 */
#include "SandboxJournal.h"

#include "SandboxMembers.h"
#include "SandboxServer.h"

#include <QJsonObject>
#include <QUrl>

namespace {
constexpr int kIncomeRows = 25;

// The requested page (1 for a missing or odd value).
int pageOf(const SandboxRequest& request)
{
    // A missing, non-numeric, zero or negative page becomes page 1.
    bool ok = false;
    const int page = request.value(QStringLiteral("page")).toInt(&ok);
    return ok && page > 0 ? page : 1;
}

QJsonObject pageJson(const QJsonArray& all, int page)
{
    QJsonArray rows;
    // A page past the last gives an empty row list while still reporting the count and lastPage.
    const int first = (page - 1) * SandboxJournal::kPageSize;
    for (int i = first; i < all.size() && i < first + SandboxJournal::kPageSize; ++i)
        rows.append(all.at(i));
    // Rounds up. An empty list has a lastPage of 0.
    const int lastPage = (int(all.size()) + SandboxJournal::kPageSize - 1) / SandboxJournal::kPageSize;
    return {{QStringLiteral("count"), all.size()},
            {QStringLiteral("lastPage"), lastPage},
            {QStringLiteral("page"), page},
            {QStringLiteral("list"), rows}};
}
} // namespace

SandboxJournal::SandboxJournal(SandboxServer* server)
    : m_server(server)
{
}

void SandboxJournal::install(QHash<QString, Handler>& routes)
{
    // Wraps a member function pointer into a route handler that captures `this`, so this object
    // must outlive the routes table.
    auto bind = [this](SandboxReply (SandboxJournal::*method)(const SandboxRequest&)) {
        return [this, method](const SandboxRequest& request) { return (this->*method)(request); };
    };
    routes.insert(QStringLiteral("api/journal/getMemberIncome"), bind(&SandboxJournal::income));
    routes.insert(QStringLiteral("api/journal/getJournal"), bind(&SandboxJournal::journal));
    routes.insert(QStringLiteral("api/journal/cancelJournal"), bind(&SandboxJournal::cancel));
    routes.insert(QStringLiteral("h5/cash/apply"), bind(&SandboxJournal::apply));
    routes.insert(QStringLiteral("api/member/getIncomeList"), bind(&SandboxJournal::ranking));
}

QList<SandboxJournal::Withdrawal>& SandboxJournal::withdrawals(const QString& memberId)
{
    // An existing list is returned as it stands, so changes made by cancel and apply persist
    // between calls.
    auto it = m_withdrawals.find(memberId);
    if (it != m_withdrawals.end())
        return *it;
    // Every status once, then paid requests, so that the list has a second page.
    QList<Withdrawal> seeded;
    const int statuses[] = {0, 1, 2, 3, -2, -1, 5};
    int day = 28;
    for (int status : statuses) {
        // The amount is 25 + 5 × status: status 0 gives 25.00, -2 gives 15.00 and 5 gives 50.00.
        // Odd statuses (1, 3, -1, 5) get wechat, the rest alipay. Only statuses 3 and -2 get a
        // reason.
        seeded.append({QString::number(m_nextId++), status, QStringLiteral("%1.00").arg(10 + status * 5 + 15),
                       QStringLiteral("2026-11-%1").arg(day--), status % 2 ? QStringLiteral("wechat") : QStringLiteral("alipay"),
                       QStringLiteral("138****8000"), QStringLiteral("张三"),
                       status == 3 || status == -2 ? QStringLiteral("账号信息有误") : QString()});
    }
    // Eight paid rows (status 2) of 10.00 each, bringing a seeded list to 15 rows.
    for (int i = 0; i < 8; ++i)
        seeded.append({QString::number(m_nextId++), 2, QStringLiteral("10.00"),
                       QStringLiteral("2026-10-%1").arg(20 - i, 2, 10, QLatin1Char('0')),
                       QStringLiteral("alipay"), QStringLiteral("138****8000"), QStringLiteral("张三"), QString()});
    // Returns a reference into the hash. Callers use it right away, before any other member's list
    // is inserted.
    return *m_withdrawals.insert(memberId, seeded);
}

SandboxReply SandboxJournal::income(const SandboxRequest& request)
{
    const SandboxMember* member = m_server->members()->byToken(request.value(QStringLiteral("token")));
    if (!member)
        return SandboxMembers::loginExpired();
    QJsonArray all;
    for (int i = 0; i < kIncomeRows; ++i) {
        // Every fourth row (i % 4 == 3) is a pupil row with no image. Row 5 has a negative amount.
        // The other rows run from 0.10 up to 0.82, where i = 24 gives 10 + 72.
        const bool pupil = i % 4 == 3;
        all.append(QJsonObject{
            {QStringLiteral("title"), pupil ? QStringLiteral("徒弟进贡") : QStringLiteral("分享文章《城市夜景摄影技巧 %1》").arg(i + 1)},
            {QStringLiteral("date"), QStringLiteral("2026-12-%1 10:%2").arg(14 - i / 3, 2, 10, QLatin1Char('0')).arg(i * 2 % 60, 2, 10, QLatin1Char('0'))},
            {QStringLiteral("amount"), i == 5 ? QStringLiteral("-5.00") : QStringLiteral("0.%1").arg(10 + i * 3)},
            {QStringLiteral("imageUrl"), pupil ? QString() : m_server->baseText() + QStringLiteral("/img/cover%1.png").arg(i % 3 + 1)},
        });
    }
    return SandboxReply::ok(pageJson(all, pageOf(request)));
}

SandboxReply SandboxJournal::journal(const SandboxRequest& request)
{
    const SandboxMember* member = m_server->members()->byToken(request.value(QStringLiteral("token")));
    if (!member)
        return SandboxMembers::loginExpired();
    QJsonArray all;
    // The first visit seeds the list, so a new member always sees 15 rows.
    for (const Withdrawal& w : withdrawals(member->memberId)) {
        all.append(QJsonObject{{QStringLiteral("id"), w.id},
                               {QStringLiteral("status"), QString::number(w.status)},
                               {QStringLiteral("amount"), w.amount},
                               {QStringLiteral("date"), w.date},
                               {QStringLiteral("targetAccountClient"), w.client},
                               {QStringLiteral("targetAccount"), w.account},
                               {QStringLiteral("userRemark"), w.remark},
                               {QStringLiteral("reason"), w.reason}});
    }
    return SandboxReply::ok(pageJson(all, pageOf(request)));
}

SandboxReply SandboxJournal::cancel(const SandboxRequest& request)
{
    const SandboxMember* member = m_server->members()->byToken(request.value(QStringLiteral("token")));
    if (!member)
        return SandboxMembers::loginExpired();
    const QString id = request.value(QStringLiteral("id"));
    for (Withdrawal& w : withdrawals(member->memberId)) {
        if (w.id != id)
            continue;
        // Only requests with status 0 or 1 can be cancelled; they become -1. The first row with a
        // matching id decides the result.
        if (w.status != 0 && w.status != 1)
            return SandboxReply::fail(1, QStringLiteral("该提现已无法取消"));
        w.status = -1;
        return SandboxReply::ok();
    }
    // Also reached for an id that exists only in another member's list.
    return SandboxReply::fail(1, QStringLiteral("提现记录不存在"));
}

// The withdrawal page's form: records a queued request of the amount and sends the page on to
// the app's "showRecord" command.
SandboxReply SandboxJournal::apply(const SandboxRequest& request)
{
    SandboxMember* member = m_server->members()->byToken(request.value(QStringLiteral("token")));
    if (!member)
        return SandboxReply::html("<p>登录已过期</p><a href=\"view?target=login\">重新登录</a>");
    // Any amount other than "100" becomes 10.00, so the form offers exactly two sums.
    const QString amount = request.value(QStringLiteral("amount")) == QLatin1String("100")
                               ? QStringLiteral("100.00") : QStringLiteral("10.00");
    // The check is done in cents: 10.00 needs a balance of at least 1000.
    if (member->moneyCents < amount.toDouble() * 100)
        return SandboxReply::html("<p>余额不足</p><a class=\"cmd\" href=\"message?alert="
                                  + QUrl::toPercentEncoding(QStringLiteral("余额不足，无法提现")) + "=\">为什么？</a>");
    // The balance is lowered before the request is recorded. The new row is prepended with status
    // 0, so it appears first in the journal and can still be cancelled.
    member->moneyCents -= qint64(amount.toDouble() * 100);
    withdrawals(member->memberId)
        .prepend({QString::number(m_nextId++), 0, amount, QStringLiteral("2026-12-14"),
                  QStringLiteral("alipay"), QStringLiteral("138****8000"), member->nickname, QString()});
    // The app runs page commands only from a tap, not from a script or a redirect: the page
    // offers the next step as a link.
    return SandboxReply::html("<p>提现申请已提交</p><a class=\"cmd red\" href=\"view?target=showRecord&alert="
                              + QUrl::toPercentEncoding(QStringLiteral("提现申请已提交")) + "\">完成</a>");
}

SandboxReply SandboxJournal::ranking(const SandboxRequest& request)
{
    // The token is only checked; the ranking is the same for every member.
    if (!m_server->members()->byToken(request.value(QStringLiteral("token"))))
        return SandboxMembers::loginExpired();
    QJsonArray list;
    const char* phones[] = {"139****1234", "138****5678", "186****0001", "150****2222", "177****3333",
                            "135****4444", "188****5555", "131****6666", "158****7777", "182****8888"};
    // Ten fixed rows, with amounts starting at 980.5 and falling by 73.25; the tenth row is
    // 321.25.
    for (int i = 0; i < 10; ++i)
        list.append(QJsonObject{{QStringLiteral("telephone"), QString::fromLatin1(phones[i])},
                                {QStringLiteral("amountMoney"), 980.5 - i * 73.25}});
    return SandboxReply::ok(QJsonObject{{QStringLiteral("page"), 1}, {QStringLiteral("list"), list}});
}
