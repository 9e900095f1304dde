/*
 * Answers the article detail endpoint from the articles fixture. install registers the route, and
 * contentDetail looks up the requested contentId through article, which scans the records that
 * articles parses from the fixture. The fixture is parsed again on every lookup.
 */
#include "SandboxArticles.h"

#include "SandboxServer.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {
constexpr int kReplyFailed = 1;
}

SandboxArticles::SandboxArticles(SandboxServer* server)
    : m_server(server)
{
}

void SandboxArticles::install(QHash<QString, Handler>& routes)
{
    routes.insert(QStringLiteral("api/content/getContentDetail"),
                  [this](const SandboxRequest& request) { return contentDetail(request); });
}

QJsonArray SandboxArticles::articles() const
{
    // A fixture that is not a JSON array parses to an empty array, and every lookup then fails.
    return QJsonDocument::fromJson(m_server->fixture(QStringLiteral("articles.json"))).array();
}

QJsonObject SandboxArticles::article(const QString& id) const
{
    for (const QJsonValue& entry : articles()) {
        const QJsonObject record = entry.toObject();
        // toVariant().toString() lets a numeric id such as 42 match the request text "42", just as
        // a string id would.
        if (record.value(QStringLiteral("id")).toVariant().toString() == id)
            return record;
    }
    return {};
}

SandboxReply SandboxArticles::contentDetail(const SandboxRequest& request)
{
    const QJsonObject record = article(request.value(QStringLiteral("contentId")));
    // An unknown or missing contentId yields an empty object, which is answered with the failure
    // code.
    if (record.isEmpty())
        return SandboxReply::fail(kReplyFailed, QStringLiteral("文章不存在"));
    return SandboxReply::ok(record);
}
