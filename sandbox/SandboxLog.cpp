/*
 * Keeps the sandbox's log in memory and announces each new line through the lineWritten signal.
 * Requests become one compact JSON line each, built by requestLine: method, path and parameters,
 * with the value of every key that isSecret names replaced by "***", and uploaded files listed by
 * part name, file name and byte count, never their contents. Plain notes pass straight through.
 * logRequest and note both go through write, which holds the only trimming rule.
 */
#include "SandboxLog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
constexpr int kKeptLines = 2000;
const QString kMask = QStringLiteral("***");
} // namespace

SandboxLog::SandboxLog(QObject* parent)
    : QObject(parent)
{
}

bool SandboxLog::isSecret(const QString& key)
{
    static const QStringList secrets{
        QStringLiteral("password"), QStringLiteral("oldPassword"), QStringLiteral("newPassword"),
        QStringLiteral("verifyCode"), QStringLiteral("captcha"), QStringLiteral("token"),
        QStringLiteral("idcard"), QStringLiteral("contacts")};
    return secrets.contains(key);
}

QString SandboxLog::requestLine(const SandboxRequest& request)
{
    QJsonObject params;
    for (const auto& [key, value] : request.params)
        params.insert(key, isSecret(key) ? kMask : value);
    QJsonObject line{{QStringLiteral("method"), QString::fromLatin1(request.method)},
                     {QStringLiteral("path"), request.path},
                     {QStringLiteral("params"), params}};
    if (!request.files.isEmpty()) {
        QJsonArray files;
        for (const SandboxFile& file : request.files) {
            files.append(QJsonObject{{QStringLiteral("name"), file.name},
                                     {QStringLiteral("fileName"), file.fileName},
                                     {QStringLiteral("bytes"), file.data.size()}});
        }
        line.insert(QStringLiteral("files"), files);
    }
    return QString::fromUtf8(QJsonDocument(line).toJson(QJsonDocument::Compact));
}

void SandboxLog::logRequest(const SandboxRequest& request)
{
    write(requestLine(request));
}

void SandboxLog::note(const QString& line)
{
    write(line);
}

void SandboxLog::write(const QString& line)
{
    m_lines.append(line);
    // Only the newest 2000 lines are kept: the 2001st line pushes out the oldest one.
    if (m_lines.size() > kKeptLines)
        m_lines.removeFirst();
    emit lineWritten(line);
}
