#pragma once

#include "SandboxHttp.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QSize>

#include <functional>

class SandboxServer;

// One earning poster of the sandbox.
struct SandboxPoster
{
    QString id;
    QSize size;        // pixels of the large image
    int qrX = 0;       // the blank square the app draws the QR code into, in pixels
    int qrY = 0;
    int qrSize = 0;
    QString income;
    int showPrice = 1; // 2 hides the price
    int isHighPrice = 0;
    int scanCount = 0;
    QString wxAppId;   // empty: no "weixin" object
    QString codeUrl;   // null: the poster's own landing page
    bool brokenImage = false; // the large image answers bytes that are no image
};

// Image earning: the poster list in pages, each poster's detail, the posters' large and small
// images (drawn here, each with a blank square where the QR code goes), and the landing page the
// QR code leads to, which counts a scan.
class SandboxImages
{
public:
    using Handler = std::function<SandboxReply(const SandboxRequest&)>;

    static constexpr int pageSize = 10;

    explicit SandboxImages(SandboxServer* server);

    void install(QHash<QString, Handler>& routes);

    QList<SandboxPoster> posters() const { return m_posters; }
    // The poster record as the list and the detail answer it.
    QJsonObject posterJson(const SandboxPoster& poster) const;
    // The large image's PNG (drawn once, then kept).
    QByteArray largeImage(const QString& id);

private:
    SandboxReply list(const SandboxRequest& request);
    SandboxReply detail(const SandboxRequest& request);
    SandboxReply image(const QString& id, bool large);
    SandboxReply landing(const SandboxRequest& request);
    const SandboxPoster* find(const QString& id) const;

    SandboxServer* m_server;
    QList<SandboxPoster> m_posters;
    QHash<QString, QByteArray> m_large;
    QHash<QString, QByteArray> m_small;
};
