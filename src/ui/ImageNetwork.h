#pragma once

#include <QNetworkAccessManager>
#include <QQmlNetworkAccessManagerFactory>

class DeadlineWatch;
class QQmlEngine;

// How the QML engine fetches images from the network (list covers, posters, avatars): through
// network access managers made by one factory, which share one disk cache in the app's cache
// folder ("images" under AppPaths::caches(), its folders owner-only like the rest of the private
// folder), kept under kDiskCacheBytes. A stored image is used as it is, without asking the server
// again. Only https, or http on this machine, is fetched; a redirect must lead to such
// an address too; an image larger than the size cap is abandoned, and so is one not all there
// by its deadline (so that pictures trickling in cannot hold every connection to their host).
//
// Qt Quick loads network images on its own reader thread, which gets its own manager from the
// factory; the managers of one engine thus differ by thread, but share the cache and the rules.
namespace ImageNetwork {
// Installs the factory on an engine (before it loads anything), after prepareCache().
void install(QQmlEngine* engine);
// Points the shared disk cache at the current app cache folder (main thread).
void prepareCache();
// The folder of the shared disk cache.
QString cacheDirectory();
// One image larger than this is abandoned.
constexpr qint64 kSizeCap = 10 * 1024 * 1024;
// The whole download of one image, from asking to the last byte, ends by this deadline. Qt opens
// six connections to a host: pictures trickling in hold them no longer than this.
constexpr int kDeadlineMs = 15000;
// The disk cache's cap: past it, the images stored longest ago are dropped first. 50 MiB holds
// the covers of some thousands of rows (tens of KiB each).
constexpr qint64 kDiskCacheBytes = 50 * 1024 * 1024;
} // namespace ImageNetwork

// One manager of the factory. Made by the factory for an engine; tests make one directly.
class ImageNetworkManager : public QNetworkAccessManager
{
    Q_OBJECT
public:
    explicit ImageNetworkManager(QObject* parent = nullptr, qint64 sizeCap = ImageNetwork::kSizeCap,
                                 int deadlineMs = ImageNetwork::kDeadlineMs);

    // The deadline of the downloads asked for from now on (tests shorten it).
    int deadline() const { return m_deadlineMs; }
    void setDeadline(int milliseconds) { m_deadlineMs = milliseconds; }

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request,
                                 QIODevice* outgoingData) override;

private:
    qint64 m_sizeCap;
    int m_deadlineMs;
    DeadlineWatch* m_deadlines = nullptr;
};

class ImageNetworkFactory : public QQmlNetworkAccessManagerFactory
{
public:
    QNetworkAccessManager* create(QObject* parent) override;
};
