/*
 * Builds the sandbox's start-up answers. configuration reads the start fixture, sets the API base
 * and adjusts the version record from the server's options. start adds a reload flag and a token
 * to that record, and contentTypes returns the channel fixture unchanged. start counts its answers
 * in m_startsAnswered, so the reload flag depends on how many start calls came before.
 */
#include "SandboxConfig.h"

#include "SandboxMembers.h"
#include "SandboxServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

SandboxConfig::SandboxConfig(SandboxServer* server)
    : m_server(server)
{
}

void SandboxConfig::install(QHash<QString, Handler>& routes)
{
    routes.insert(QStringLiteral("api/app/start"),
                  [this](const SandboxRequest& request) { return start(request); });
    routes.insert(QStringLiteral("api/app/getContentType"),
                  [this](const SandboxRequest& request) { return contentTypes(request); });
}

QJsonObject SandboxConfig::configuration()
{
    QJsonObject config =
        QJsonDocument::fromJson(m_server->fixture(QStringLiteral("start.json"))).object();
    // apiUrl always points at the running server's base, whatever the fixture holds.
    config.insert(QStringLiteral("apiUrl"), m_server->baseText());

    const SandboxOptions& options = m_server->options();
    QJsonObject version = config.value(QStringLiteral("version")).toObject();
    // Either option advertises 2.1.4 (versionInt 20104), so a forced update always comes with the
    // newer version. isForce is written on every call and is false unless forcedUpdate is set.
    if (options.newerVersion || options.forcedUpdate) {
        version.insert(QStringLiteral("versionInt"), 20104);
        version.insert(QStringLiteral("versionSn"), QStringLiteral("2.1.4"));
        version.insert(QStringLiteral("introduce"),
                       QStringLiteral("1. 分享收益到账更快\n2. 修复已知问题"));
    }
    version.insert(QStringLiteral("isForce"), options.forcedUpdate);
    config.insert(QStringLiteral("version"), version);
    return config;
}

SandboxReply SandboxConfig::start(const SandboxRequest& request)
{
    QJsonObject config = configuration();
    // Only the first startReloads answers carry true. For example, with startReloads set to 2, the
    // first two start calls get true and later calls get false; a value of 0 or less never sets
    // it.
    config.insert(QStringLiteral("startsReload"),
                  m_startsAnswered < m_server->options().startReloads);
    ++m_startsAnswered;
    // A member's own token goes back unchanged; anyone else gets a guest token.
    const QString token = request.value(QStringLiteral("token"));
    // An empty or unknown token is not a member's, so it is replaced by a new guest token.
    const bool member = m_server->members()->byToken(token) != nullptr;
    // A guest token is "guest" followed by a random 64-bit number as 16 zero-padded hex digits, so
    // each start by a guest returns a different token.
    config.insert(QStringLiteral("token"),
                  member ? token
                         : QStringLiteral("guest%1").arg(
                               QRandomGenerator::system()->generate64(), 16, 16, QChar(u'0')));
    return SandboxReply::ok(config);
}

SandboxReply SandboxConfig::contentTypes(const SandboxRequest&)
{
    // This reads the same fixture as SandboxContent::channels; a non-array fixture answers with an
    // empty array.
    return SandboxReply::ok(
        QJsonDocument::fromJson(m_server->fixture(QStringLiteral("content_types.json"))).array());
}
