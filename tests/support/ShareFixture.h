/*
 * Sets up each share test in a fixed order and tears it down in reverse. start() resets the share
 * manager, installs the manual clock and the SDK fakes, registers the share manager, stores member
 * "m1" with Token, starts the service double aimed at the app, and then spies on delivered
 * notifications. The destructor drops the spy and the double, resets the share manager while the
 * environment still lives, and drops the environment last. The helpers read the spy's record of
 * "share_success_report" notifications, the parameters a request carried besides the common ones,
 * and the stored timeline share dates.
 */
#pragma once

// A clean share road for one test: fresh app state, the share SDK fakes registered, the service
// double answering, a member with a token and a hand-driven clock.

#include "PlatformFakes.h"
#include "share/ShareManger.h"
#include "core/ApiSessionClient.h"
#include "core/ConfigManger.h"
#include "core/Interface.h"
#include "core/NotificationCenter.h"
#include "core/UserManger.h"
#include "platform/Clock.h"
#include "ShareSdkFake.h"
#include "ui/Overlays.h"
#include "ui/StatusHud.h"

#include "ServiceDouble.h"
#include "TestSupport.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

#include <memory>

struct ShareFixture
{
    // Built with the fixture, so no other TestEnvironment may be alive at that point, or the
    // TestEnvironment constructor stops the process.
    std::unique_ptr<TestEnvironment> env = std::make_unique<TestEnvironment>();
    std::unique_ptr<ServiceDouble> service;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    FakeShareSdks sdks;
    std::unique_ptr<QSignalSpy> delivered;

    static constexpr const char* Token = "tok-7";

    bool start()
    {
        ShareManger::resetForTests();
        Clock::setShared(clock);
        // The fakes go in before registerShareManger, so the registration calls land in the fakes'
        // `registrations` lists.
        sdks = FakeShareSdks::install();
        ShareManger::manger()->registerShareManger();
        storeMember(QString::fromLatin1(Token));
        service = ServiceDouble::startedForApp();
        // Returns false before the spy exists when the double cannot listen, so the test should
        // stop at that point.
        if (!service)
            return false;
        delivered = std::make_unique<QSignalSpy>(NotificationCenter::defaultCenter(),
                                                 &NotificationCenter::delivered);
        return true;
    }

    ~ShareFixture()
    {
        delivered.reset();
        service.reset();
        ShareManger::resetForTests();
        env.reset();
    }

    // An undefined limit leaves "shareLimit" out of the start data altogether, while any other
    // value, null included, is stored under that key.
    void setShareLimit(const QJsonValue& limit)
    {
        QJsonObject start;
        if (!limit.isUndefined())
            start.insert(QStringLiteral("shareLimit"), limit);
        installConfig(start);
    }

    // The names of the "share_success_report" notifications delivered so far, with objects.
    QList<QJsonObject> successReports() const
    {
        QList<QJsonObject> reports;
        // Each recorded call holds the arguments of `delivered`: the notification name at index 0
        // and its payload at index 1.
        for (const QList<QVariant>& call : *delivered) {
            if (call.at(0).toString() == QStringLiteral("share_success_report"))
                reports.append(call.at(1).toJsonObject());
        }
        return reports;
    }

    // The parameters a request carried besides the common ones, in order.
    static QStringList ownKeys(const RecordedRequest& request)
    {
        // For a request with keys dtu, version, platform and title, this gives ["platform",
        // "title"], in the request's own order.
        static const QStringList common = {"dtu", "OSVersion", "version", "deviceCode", "lon", "lat"};
        QStringList keys;
        for (const QString& key : request.keys()) {
            if (!common.contains(key))
                keys.append(key);
        }
        return keys;
    }

    static QList<double> recordedMomentsShares()
    {
        QList<double> dates;
        // When the record file cannot be read, the result is an empty list.
        if (const auto doc = Interface::readFileFromPath(QStringLiteral("wx_timeline_share_record"))) {
            for (const QJsonValue& v : doc->value(QStringLiteral("wx_share_record")).toArray())
                dates.append(v.toDouble());
        }
        return dates;
    }
};
