#include "ui/ImageNetwork.h"

#include "core/ApiSessionClient.h"
#include "core/AppPaths.h"
#include "core/LogCategories.h"
#include "core/TransferLimits.h"

#include <QDebug>
#include <QDirIterator>
#include <QMutex>
#include <QMutexLocker>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QPointer>
#include <QQmlEngine>

namespace {
constexpr int kMaxRedirects = 5;

// The one disk cache of the process. QNetworkDiskCache serves one manager on one thread; the
// managers of the reader threads reach it through SharedCache, one call at a time.
struct CacheStore
{
    QMutex mutex;
    QNetworkDiskCache* cache = nullptr;
};

CacheStore& store()
{
    static CacheStore* shared = new CacheStore; // lives as long as the process
    return *shared;
}

void useCacheDirectory(const QString& directory)
{
    CacheStore& s = store();
    QMutexLocker lock(&s.mutex);
    if (!s.cache) {
        s.cache = new QNetworkDiskCache;
        s.cache->setMaximumCacheSize(ImageNetwork::kDiskCacheBytes);
    }
    if (s.cache->cacheDirectory() != directory && !directory.isEmpty()) {
        AppPaths::makePrivateDir(directory);
        // The cache lays out all its folders here, with the process's default rights (0755):
        // they are made owner-only like the rest of the private folder.
        s.cache->setCacheDirectory(directory);
        QDirIterator folders(directory, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (folders.hasNext())
            AppPaths::makePrivateDir(folders.next());
    }
}

class SharedCache : public QAbstractNetworkCache
{
public:
    explicit SharedCache(QObject* parent)
        : QAbstractNetworkCache(parent)
    {
    }

    QNetworkCacheMetaData metaData(const QUrl& url) override
    {
        return locked([&](QNetworkDiskCache* c) { return c->metaData(url); }, QNetworkCacheMetaData());
    }
    void updateMetaData(const QNetworkCacheMetaData& metaData) override
    {
        locked([&](QNetworkDiskCache* c) { c->updateMetaData(metaData); return 0; }, 0);
    }
    QIODevice* data(const QUrl& url) override
    {
        return locked([&](QNetworkDiskCache* c) { return c->data(url); }, static_cast<QIODevice*>(nullptr));
    }
    bool remove(const QUrl& url) override
    {
        return locked([&](QNetworkDiskCache* c) { return c->remove(url); }, false);
    }
    qint64 cacheSize() const override
    {
        return locked([](QNetworkDiskCache* c) { return c->cacheSize(); }, qint64(0));
    }
    QIODevice* prepare(const QNetworkCacheMetaData& metaData) override
    {
        return locked([&](QNetworkDiskCache* c) { return c->prepare(metaData); }, static_cast<QIODevice*>(nullptr));
    }
    void insert(QIODevice* device) override
    {
        locked([&](QNetworkDiskCache* c) { c->insert(device); return 0; }, 0);
    }
    void clear() override
    {
        locked([](QNetworkDiskCache* c) { c->clear(); return 0; }, 0);
    }

private:
    template <class Call, class Result>
    static Result locked(Call call, Result none)
    {
        CacheStore& s = store();
        QMutexLocker lock(&s.mutex);
        // No folder yet (a manager made outside install()): work without a cache.
        if (!s.cache || s.cache->cacheDirectory().isEmpty())
            return none;
        return call(s.cache);
    }
};
} // namespace

namespace ImageNetwork {

void install(QQmlEngine* engine)
{
    static ImageNetworkFactory factory; // not owned by the engines; serves every one of them
    prepareCache();
    engine->setNetworkAccessManagerFactory(&factory);
}

void prepareCache()
{
    useCacheDirectory(cacheDirectory());
}

QString cacheDirectory()
{
    return AppPaths::caches() + QStringLiteral("/images");
}

} // namespace ImageNetwork

ImageNetworkManager::ImageNetworkManager(QObject* parent, qint64 sizeCap, int deadlineMs)
    : QNetworkAccessManager(parent)
    , m_sizeCap(sizeCap)
    , m_deadlineMs(deadlineMs)
    , m_deadlines(new DeadlineWatch(this))
{
    setCache(new SharedCache(this));
    setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);
}

QNetworkReply* ImageNetworkManager::createRequest(Operation operation, const QNetworkRequest& request,
                                                  QIODevice* outgoingData)
{
    if (!ApiSessionClient::isAllowedUrl(request.url())) {
        qCWarning(lcUi).noquote() << "image refused: only https, or http on a loopback host:"
                             << request.url().toDisplayString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
        // An unknown scheme: the reply fails at once and nothing leaves the machine.
        return QNetworkAccessManager::createRequest(operation, QNetworkRequest(QUrl(QStringLiteral("refused:"))),
                                                    outgoingData);
    }
    QNetworkRequest checked(request);
    // A stored image is used as it is, whatever the server said of its freshness (an image
    // address names one picture); only a missing one goes to the network.
    const bool stored = cache() && cache()->metaData(request.url()).isValid();
    checked.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         stored ? QNetworkRequest::AlwaysCache : QNetworkRequest::PreferNetwork);
    checked.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    checked.setMaximumRedirectsAllowed(kMaxRedirects);
    QNetworkReply* reply = QNetworkAccessManager::createRequest(operation, checked, outgoingData);

    connect(reply, &QNetworkReply::redirected, reply, [reply](const QUrl& target) {
        if (ApiSessionClient::isAllowedUrl(target)) {
            emit reply->redirectAllowed();
            return;
        }
        qCWarning(lcUi).noquote() << "image redirect refused:"
                             << target.toDisplayString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
        reply->abort();
    });
    // Abandoned as soon as it announces or brings more than the cap.
    const qint64 cap = m_sizeCap;
    auto abandonWhenTooLarge = [reply, cap](qint64 size) {
        if (size <= cap || reply->isFinished())
            return;
        qCWarning(lcUi).noquote() << "image abandoned: larger than" << cap << "bytes:"
                             << reply->url().toDisplayString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
        reply->abort();
    };
    connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, abandonWhenTooLarge, cap] {
        if (declaresMoreThan(reply, cap))
            abandonWhenTooLarge(cap + 1);
    });
    connect(reply, &QNetworkReply::readyRead, reply, [reply, abandonWhenTooLarge] {
        abandonWhenTooLarge(reply->bytesAvailable());
    });
    connect(reply, &QNetworkReply::downloadProgress, reply,
            [abandonWhenTooLarge](qint64 received, qint64) { abandonWhenTooLarge(received); });
    // The whole download has a deadline: a picture trickling in would otherwise hold one of
    // the few connections to its host for as long as its server likes.
    const QPointer<QNetworkReply> guarded(reply);
    m_deadlines->watch(reply, m_deadlineMs, [guarded] {
        if (!guarded || guarded->isFinished())
            return;
        qCWarning(lcUi).noquote() << "image abandoned: not all there by its deadline:"
                                  << guarded->url().toDisplayString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
        guarded->abort();
    });
    return reply;
}

QNetworkAccessManager* ImageNetworkFactory::create(QObject* parent)
{
    return new ImageNetworkManager(parent);
}
