#pragma once

#include "SandboxHttp.h"

#include <QObject>
#include <QStringList>

// The sandbox's log: one JSON line per request (method, path, parameters) with secret values
// masked, and plain lines that tell the person trying the app the codes it needs.
class SandboxLog : public QObject
{
    Q_OBJECT
public:
    explicit SandboxLog(QObject* parent = nullptr);

    // Keys whose values never reach the log.
    static bool isSecret(const QString& key);
    // The JSON line written for a request.
    static QString requestLine(const SandboxRequest& request);

    void logRequest(const SandboxRequest& request);
    void note(const QString& line);

    QStringList lines() const { return m_lines; }
    void clear() { m_lines.clear(); }

signals:
    void lineWritten(const QString& line);

private:
    void write(const QString& line);

    QStringList m_lines;
};
