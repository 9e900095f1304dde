// Utilities: notifications, the device identifier, camera and photos, system and bundle.
#include "core/Utilities.h"

#include "core/AlertRequest.h"
#include "core/LogCategories.h"
#include "core/NotificationCenter.h"
#include "model/JsonReaders.h"
#include "platform/BundleInfo.h"
#include "platform/DeviceInfo.h"
#include "platform/IconBadge.h"
#include "platform/Keychain.h"
#include "platform/UrlOpener.h"

#include <QDebug>
#include <QHash>
#include <QPointer>
#include <QUrlQuery>
#include <QUuid>

namespace {
// The keychain item: a fixed identifier; the identifier is stored as the item's "service".
const char kKeychainIdentifier[] = "4096213857.com.plumHollow.Yarrowlet.enterprise";
const char kKeychainKey[] = "service";

// Shared by getDeviceId() and preloadDeviceId(). Empty means nothing is loaded yet, so the next
// getDeviceId() goes to the fallback file.
QString& cachedDeviceId()
{
    static QString id;
    return id;
}

// Set only through setDeviceIdUnavailableForTests. While it is true, getDeviceId() returns a null
// string and leaves the cache alone.
bool& deviceIdUnavailable()
{
    static bool unavailable = false;
    return unavailable;
}

// 36 characters: 32 upper-case hex digits in five groups joined by hyphens.
QString newDeviceId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

NavigationBarLook& navigationLook()
{
    static NavigationBarLook look;
    return look;
}

// The system version as a number, read from the start of the version string by
// JsonValue::leadingDouble. ios7() and ios8() compare it with 7.0 and 8.0.
double systemVersion()
{
    return JsonValue::leadingDouble(BundleInfo::current().systemVersion);
}
} // namespace

void Utilities::postNotification(const QString& name, const QVariant& info)
{
    NotificationCenter::defaultCenter()->post(name, info);
}

QString Utilities::deviceIdKeychainIdentifier()
{
    return QString::fromLatin1(kKeychainIdentifier);
}

QString Utilities::getDeviceId()
{
    // The test switch wins over any cached or stored identifier.
    if (deviceIdUnavailable())
        return QString();
    QString& id = cachedDeviceId();
    // A cached value, from preloadDeviceId() or an earlier call, is returned without going to the
    // keychain.
    if (!id.isEmpty())
        return id;
    const QString service = deviceIdKeychainIdentifier();
    const QString key = QString::fromLatin1(kKeychainKey);
    id = Keychain::readFallback(service, key);
    if (id.isEmpty()) {
        id = newDeviceId();
        // Written back so that later runs, and later calls after the cache is cleared, read the
        // same identifier.
        Keychain::writeFallback(service, key, id);
    }
    return id;
}

QString Utilities::preloadDeviceId()
{
    const QString service = deviceIdKeychainIdentifier();
    const QString key = QString::fromLatin1(kKeychainKey);
    // Uses the blocking keychain calls, not the fallback ones getDeviceId() uses.
    QString id = Keychain::readBlocking(service, key);
    if (id.isEmpty()) {
        id = newDeviceId();
        Keychain::writeBlocking(service, key, id);
    }
    // Replaces anything getDeviceId() cached earlier, so from now on it returns this identifier.
    cachedDeviceId() = id;
    return id;
}

void Utilities::resetDeviceIdForTests()
{
    cachedDeviceId().clear();
    deviceIdUnavailable() = false;
}

void Utilities::setDeviceIdUnavailableForTests(bool unavailable)
{
    deviceIdUnavailable() = unavailable;
}

// --- camera and photos ---

void Utilities::acquireVideoAuth(std::function<void(bool)> callback)
{
    // The alert shows only on refusal, before the callback. The callback still runs with false so
    // the caller can stop.
    ImagePicker::shared()->requestVideoAccess([callback = std::move(callback)](bool granted) {
        if (!granted) {
            Alerts::present({QStringLiteral("获取授权"),
                             QStringLiteral("您已关闭了相机访问。若想继续，请按下面步骤去打开。（设置－隐私－相机－雅洛）"),
                             {QStringLiteral("我知道了")},
                             nullptr});
        }
        // An empty std::function is skipped; calling it would throw bad_function_call.
        if (callback)
            callback(granted);
    });
}

namespace {
ImagePicker::Completion guarded(QObject* controller, ImagePicker::Completion picked)
{
    // The picker's answer may arrive after the controller is gone. The QPointer is null by then,
    // and the image is dropped.
    QPointer<QObject> owner(controller);
    return [owner, picked = std::move(picked)](const QImage& image) {
        if (owner && picked)
            picked(image);
    };
}
} // namespace

void Utilities::takePhoto(QObject* controller, ImagePicker::Completion picked)
{
    // Guards the asynchronous authorization answer: a controller destroyed while the prompt is up
    // gets neither the camera nor the completion.
    QPointer<QObject> owner(controller);
    acquireVideoAuth([owner, picked = std::move(picked)](bool granted) mutable {
        if (!granted || !owner)
            return;
        ImagePicker* picker = ImagePicker::shared();
        if (!picker->isSourceAvailable(ImagePicker::Source::Camera)) {
            showMsg(QStringLiteral("摄像头不可用"));
            return;
        }
        // Passes true where choosePhoto passes allowsEdit. guarded() checks the controller again
        // when the image comes back.
        picker->present(ImagePicker::Source::Camera, true, guarded(owner, std::move(picked)));
    });
}

void Utilities::choosePhoto(QObject* controller, bool allowsEdit, ImagePicker::Completion picked)
{
    ImagePicker* picker = ImagePicker::shared();
    // Unlike takePhoto, no access is requested here. Only a restricted or denied status stops with
    // the alert; any other status goes on to the picker.
    const auto authorization = picker->photoLibraryAuthorization();
    if (authorization == ImagePicker::Authorization::Restricted
        || authorization == ImagePicker::Authorization::Denied) {
        Alerts::present({QStringLiteral("获取权限"),
                         QStringLiteral("您已关闭了相册访问。若想继续，请按下面步骤去打开。（设置－隐私－照片－雅洛）"),
                         {QStringLiteral("知道了")},
                         nullptr});
        return;
    }
    if (!picker->isSourceAvailable(ImagePicker::Source::PhotoLibrary)) {
        showMsg(QStringLiteral("无法访问相册"));
        return;
    }
    picker->present(ImagePicker::Source::PhotoLibrary, allowsEdit,
                    guarded(controller, std::move(picked)));
}

void Utilities::showMsg(const QString&)
{
    // Deliberately shows nothing.
}

// --- system and bundle ---

bool Utilities::ios7()
{
    // True from 7.0 upward, so a version of 8 or more answers true to both ios7() and ios8().
    return systemVersion() >= 7.0;
}

bool Utilities::ios8()
{
    return systemVersion() >= 8.0;
}

QString Utilities::AppName()
{
    return BundleInfo::current().displayName;
}

QString Utilities::AppVersion()
{
    return BundleInfo::current().buildVersion;
}

int Utilities::CmpVersion(const QString& version)
{
    // QString::compare works character by character. For example, shortVersion "1.2.0" against
    // "1.3.0" gives a negative order, returned as -1. Any order is folded to -1, 0 or 1.
    const int order = BundleInfo::current().shortVersion.compare(version);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

QString Utilities::deviceString()
{
    static const QHash<QString, QString> models = {
        {"iPhone1,1", "iPhone 1G"},      {"iPhone1,2", "iPhone 3G"},
        {"iPhone2,1", "iPhone 3GS"},     {"iPhone3,1", "iPhone 4"},
        {"iPhone3,2", "Verizon iPhone 4"}, {"iPhone4,1", "iPhone 4S"},
        {"iPhone5,2", "iPhone 5"},       {"iPhone5,3", "iPhone 5C"},
        {"iPhone5,4", "iPhone 5C"},      {"iPhone6,2", "iPhone 5S"},
        {"iPhone7,2", "iPhone 6"},       {"iPhone7,1", "iPhone 6plus"},
        {"iPod1,1", "iPod Touch 1G"},    {"iPod2,1", "iPod Touch 2G"},
        {"iPod3,1", "iPod Touch 3G"},    {"iPod4,1", "iPod Touch 4G"},
        {"iPad1,1", "iPad"},             {"iPad2,1", "iPad 2 (WiFi)"},
        {"iPad2,2", "iPad 2 (GSM)"},     {"iPad2,3", "iPad 2 (CDMA)"},
        {"iPad2,5", "iPad mini"},        {"i386", "Simulator"},
        {"x86_64", "Simulator"}};
    // A known machine identifier maps to a display name; any other is logged and returned
    // unchanged.
    const QString machine = DeviceInfo::machineIdentifier();
    const auto it = models.constFind(machine);
    if (it != models.cend())
        return it.value();
    qCInfo(lcDevice).noquote() << QStringLiteral("NOTE: Unknown device type: %1").arg(machine);
    return machine;
}

bool Utilities::islink()
{
    return DeviceInfo::isNetworkReachable();
}

void Utilities::setDockBadge(int number)
{
    IconBadge::setNumber(number);
}

void Utilities::openWebUrl(const QString& url)
{
    UrlOpener::shared()->openUrl(QUrl(url));
}

void Utilities::dailNumber(const QString& number)
{
    UrlOpener::shared()->openUrl(QUrl(QStringLiteral("tel:%1").arg(number)));
}

void Utilities::navigate(const QPointF& origin, const QPointF& destination)
{
    // The map app's navigation link first; else the map service's mobile page.
    QUrl app(QStringLiteral("iosamap://navi"));
    QUrlQuery appQuery;
    appQuery.addQueryItem(QStringLiteral("sourceApplication"), AppName());
    // The app link takes destination.x as lat and destination.y as lon, following the (latitude,
    // longitude) points. The origin is left out of the app link.
    appQuery.addQueryItem(QStringLiteral("lat"), QString::number(destination.x(), 'f', 6));
    appQuery.addQueryItem(QStringLiteral("lon"), QString::number(destination.y(), 'f', 6));
    appQuery.addQueryItem(QStringLiteral("dev"), QStringLiteral("0"));
    app.setQuery(appQuery);
    UrlOpener* opener = UrlOpener::shared();
    // Only a link the opener reports as openable is used; otherwise the web page follows.
    if (opener->canOpenUrl(app)) {
        opener->openUrl(app);
        return;
    }
    QUrl web(QStringLiteral("https://uri.amap.com/navigation"));
    QUrlQuery webQuery;
    // The web page takes each point as "longitude,latitude", hence y before x, at six decimals.
    // For example, (39.9, 116.4) becomes "116.400000,39.900000".
    webQuery.addQueryItem(QStringLiteral("from"), QStringLiteral("%1,%2").arg(
                                                      QString::number(origin.y(), 'f', 6),
                                                      QString::number(origin.x(), 'f', 6)));
    webQuery.addQueryItem(QStringLiteral("to"), QStringLiteral("%1,%2").arg(
                                                    QString::number(destination.y(), 'f', 6),
                                                    QString::number(destination.x(), 'f', 6)));
    webQuery.addQueryItem(QStringLiteral("mode"), QStringLiteral("car"));
    web.setQuery(webQuery);
    opener->openUrl(web);
}

void Utilities::setNavBarColor(const QColor& color, const QColor& titleColor)
{
    NavigationBarLook& look = navigationLook();
    look.barTint = color;
    look.titleColor = titleColor;
    // The font and its 17-point size are fixed; only the two colors come from the caller. The look
    // is only stored here, and navigationBarLook() hands out a copy.
    look.titleFont = QFont(QStringLiteral("Futura-Medium"));
    look.titleFont.setPointSizeF(17);
}

NavigationBarLook Utilities::navigationBarLook()
{
    return navigationLook();
}
