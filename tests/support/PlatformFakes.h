#pragma once

// Test doubles of the platform seams: each records what the app asked and answers as the test
// scripts it. Installed with the seam's setShared / install / setFactory.
#include "platform/Ads.h"
#include "platform/Clock.h"
#include "platform/ImagePicker.h"
#include "platform/LocationService.h"
#include "platform/Pasteboard.h"
#include "platform/PhotoAlbum.h"
#include "platform/PushService.h"
#include "platform/SystemShareSheet.h"
#include "platform/UrlOpener.h"
#include "platform/WebCache.h"

#include <QPointer>
#include <QStringList>

// Test doubles: record what was asked; the test emits the reports.
class FakeSplashAd : public SplashAd
{
    Q_OBJECT
public:
    using SplashAd::SplashAd;
    void loadAndShow(const QString& id, int countdown) override
    {
        slotId = id;
        countdownSeconds = countdown;
        ++loadCount;
    }
    void openContent() override { ++openCount; }

    QString slotId;
    int countdownSeconds = 0;
    int loadCount = 0;
    int openCount = 0;
};

class FakeBannerAd : public BannerAd
{
    Q_OBJECT
public:
    using BannerAd::BannerAd;
    void load(const QString& id) override { slotId = id; }
    QString slotId;
};

// A picker whose answers tests choose, recording what was presented.
class RecordingImagePicker : public ImagePicker
{
public:
    bool isSourceAvailable(Source source) const override
    {
        return source == Source::Camera ? cameraAvailable : libraryAvailable;
    }
    Authorization photoLibraryAuthorization() const override { return libraryAuthorization; }
    void requestVideoAccess(std::function<void(bool)> answer) override;
    void present(Source source, bool allowsEditing, Completion completion) override
    {
        presented.append({source, allowsEditing});
        m_pending = std::move(completion);
    }

    bool cameraAvailable = true;
    bool libraryAvailable = true;
    bool videoGranted = true;
    Authorization libraryAuthorization = Authorization::Authorized;
    QList<std::pair<Source, bool>> presented;
};

// A manager for tests: records its calls; the test decides what it reports.
class FakeLocationService : public LocationService
{
    Q_OBJECT
public:
    using LocationService::LocationService;
    void startUpdating(double distanceFilterMeters) override
    {
        updating = true;
        distanceFilter = distanceFilterMeters;
        ++startCount;
    }
    void stopUpdating() override
    {
        updating = false;
        ++stopCount;
    }
    void deliver(const QGeoCoordinate& c) { emit didUpdateLocation(c); }
    void fail() { emit didFail(QStringLiteral("denied")); }

    bool updating = false;
    double distanceFilter = 0;
    int startCount = 0;
    int stopCount = 0;
};

// Records what the app asked for; a test answers alias requests when it wants to.
class RecordingPushService : public PushService
{
    Q_OBJECT
public:
    struct AliasRequest
    {
        QString alias;
        AliasCallback callback;
    };

    void registerForRemoteNotifications(const Registration& kinds) override
    {
        registrations.append(kinds);
    }
    void setAlias(const QString& alias, AliasCallback callback) override
    {
        aliasRequests.append({alias, std::move(callback)});
    }
    QByteArray deviceToken() const override { return token; }

    // Answers the oldest pending alias request; false when none is pending.
    bool answerAlias(int rescode, const QSet<QString>& tags = {});

    QList<Registration> registrations;
    QList<AliasRequest> aliasRequests;
    QByteArray token;
};

// Test fake: records each presentation and answers as scripted on a later turn of the loop
// (no answer when `answer` is empty).
class FakeSystemShareSheet : public SystemShareSheet
{
public:
    void present(const QVariantList& items, const QStringList& excludedTypes,
                 Completion completion) override;

    struct Answer
    {
        QString activityType;
        bool completed = true;
    };
    std::optional<Answer> answer = Answer{};
    QList<QVariantList> presented;
    QList<QStringList> excluded; // the excluded activity types of each presentation
};

// Records every URL it is asked to open (tests).
class RecordingUrlOpener : public UrlOpener
{
public:
    bool canOpenUrl(const QUrl& url) const override
    {
        return isAllowedScheme(url) && !refusedSchemes.contains(url.scheme());
    }
    bool openUrl(const QUrl& url) override
    {
        asked.append(url);
        if (!canOpenUrl(url))
            return false;
        opened.append(url);
        return true;
    }
    QList<QUrl> asked;
    QList<QUrl> opened;
    QStringList refusedSchemes; // schemes answered as "no app can open this"
};

// A pasteboard that only remembers its text.
class MemoryPasteboard : public Pasteboard
{
public:
    void setString(const QString& text) override { m_text = text; }
    QString string() const override { return m_text; }

private:
    QString m_text;
};

// A clock that only moves when told to. Delays asked of it wait until the test moves time past
// them; they then run in the order they fall due, each with "now" at its own due time.
class ManualClock : public Clock
{
public:
    explicit ManualClock(QDateTime start = QDateTime::fromSecsSinceEpoch(1800000000, Qt::UTC))
        : m_now(std::move(start)) {}
    // Makes one and installs it as the shared clock (TestEnvironment puts the system clock back).
    static std::shared_ptr<ManualClock> install();
    QDateTime now() const override { return m_now; }
    void after(int ms, QObject* context, Task task) override;
    void set(const QDateTime& t) { m_now = t; }
    // Moves time on, running every delay that falls due on the way (and those they ask for that
    // fall due within the same span).
    void advance(double seconds);
    // The delays waiting, as asked (milliseconds), in the order they fall due.
    QList<int> waiting() const;

private:
    struct Delay
    {
        QDateTime due;
        int ms;
        QPointer<QObject> context;
        bool bound;
        Task task;
    };
    QDateTime m_now;
    QList<Delay> m_delays;
};

// Records every image it is asked to save and answers with `error` (empty: saved), on a later
// turn of the loop like the real album; with `hold` set it answers only when answerHeld() is
// called.
class RecordingPhotoAlbum : public PhotoAlbum
{
public:
    void save(const QImage& image, Completion completion) override;
    void answerHeld();

    QString error;
    bool hold = false;
    QList<QImage> saved;

private:
    QList<Completion> m_held;
};

// Counts the clear requests.
class RecordingWebCache : public WebCache
{
public:
    void removeAllCachedResponses() override { ++cleared; }
    int cleared = 0;
};
