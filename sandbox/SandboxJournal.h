#pragma once

#include "SandboxHttp.h"

#include <QHash>
#include <QJsonArray>
#include <QList>
#include <QString>

#include <functional>

class SandboxServer;

// The member centre's lists: income lines, withdrawal requests (every status, cancellable while
// queued or running) and the income ranking. Pages hold ten rows; a page past the end is empty.
class SandboxJournal
{
public:
    using Handler = std::function<SandboxReply(const SandboxRequest&)>;

    explicit SandboxJournal(SandboxServer* server);
    void install(QHash<QString, Handler>& routes);

    static constexpr int kPageSize = 10;

    struct Withdrawal
    {
        QString id;
        int status = 0;
        QString amount;
        QString date;
        QString client;
        QString account;
        QString remark;
        QString reason;
    };
    // A member's requests, newest first (seeded on first use).
    QList<Withdrawal>& withdrawals(const QString& memberId);

private:
    SandboxReply income(const SandboxRequest& request);
    SandboxReply journal(const SandboxRequest& request);
    SandboxReply cancel(const SandboxRequest& request);
    SandboxReply apply(const SandboxRequest& request);
    SandboxReply ranking(const SandboxRequest& request);

    SandboxServer* m_server;
    QHash<QString, QList<Withdrawal>> m_withdrawals;
    int m_nextId = 1000;
};
