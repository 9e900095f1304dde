#pragma once

#include "SandboxHttp.h"
#include "SandboxLog.h"

#include <QHash>
#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>

class SandboxAds;
class SandboxConfig;
class SandboxArticles;
class SandboxContent;
class SandboxHttpServer;
class SandboxImages;
class SandboxJournal;
class SandboxMembers;
class SandboxPupils;
class SandboxProfile;
class SandboxPush;
class SandboxShares;
class SandboxGifts;

// Switches a person trying the app (or a test) can flip.
struct SandboxOptions
{
    bool newerVersion = false;   // the start answer offers version 2.1.4
    bool forcedUpdate = false;   // ... and the update cannot be postponed
    int startReloads = 0;        // this many start answers ask the app to start again
};

// The local stand-in of the service: every endpoint the app calls, answered with the reply
// envelope from seeded demo data, on a loopback port.
class SandboxServer : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<SandboxReply(const SandboxRequest&)>;

    explicit SandboxServer(QObject* parent = nullptr);
    ~SandboxServer() override;

    // Listens on 127.0.0.1; port 0 takes a free port. The same pages are also served on
    // 127.0.0.2 (a free port of its own): another origin, which a page's frame can come from.
    bool listen(quint16 port = 0);
    quint16 port() const { return m_port; }
    // http://127.0.0.1:PORT (no trailing slash).
    QUrl baseUrl() const;
    QString baseText() const;
    // http://127.0.0.2:PORT, the other origin (no port when it could not listen there).
    QString otherOriginText() const;

    SandboxOptions& options() { return m_options; }
    SandboxLog* log() { return &m_log; }
    SandboxConfig* config() { return m_config.get(); }
    SandboxMembers* members() { return m_members.get(); }
    SandboxShares* shares() { return m_shares.get(); }
    SandboxContent* content() { return m_content.get(); }
    SandboxArticles* articles() { return m_articles.get(); }
    SandboxImages* images() { return m_images.get(); }
    SandboxGifts* gifts() { return m_gifts.get(); }
    SandboxPupils* pupils() { return m_pupils.get(); }
    SandboxProfile* profile() { return m_profile.get(); }
    SandboxPush* push() { return m_push.get(); }

    // Every request received, unmasked and in order (tests check what the app sent).
    QList<SandboxRequest> requests() const { return m_requests; }
    QList<SandboxRequest> requests(const QString& path) const;
    void clearRequests() { m_requests.clear(); }

    // Adds an endpoint or replaces the built-in answer of one (tests use this to answer with
    // failures or odd shapes). The path has no leading slash, e.g. "api/app/start".
    void setRoute(const QString& path, Handler handler);
    // Puts the built-in answer of a path back.
    void resetRoute(const QString& path);

    // Answers one request (what the HTTP side calls; public so that it can be driven directly).
    SandboxReply handle(const SandboxRequest& request);

    // Reads a compiled-in fixture with "{{BASE}}" replaced by the base URL.
    QByteArray fixture(const QString& name) const;

private:
    void installRoutes();

    SandboxOptions m_options;
    SandboxLog m_log;
    std::unique_ptr<SandboxHttpServer> m_http;
    std::unique_ptr<SandboxConfig> m_config;
    std::unique_ptr<SandboxMembers> m_members;
    std::unique_ptr<SandboxShares> m_shares;
    std::unique_ptr<SandboxContent> m_content;
    std::unique_ptr<SandboxArticles> m_articles;
    std::unique_ptr<SandboxImages> m_images;
    std::unique_ptr<SandboxGifts> m_gifts;
    std::unique_ptr<SandboxJournal> m_journal;
    std::unique_ptr<SandboxPupils> m_pupils;
    std::unique_ptr<SandboxProfile> m_profile;
    std::unique_ptr<SandboxPush> m_push;
    std::unique_ptr<SandboxAds> m_ads;
    QHash<QString, Handler> m_builtIn;
    QHash<QString, Handler> m_routes;
    QList<SandboxRequest> m_requests;
    quint16 m_port = 0;
    quint16 m_otherPort = 0;
};
