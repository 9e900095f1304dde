#pragma once

#include "platform/ImagePicker.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

class QObject;

// A plain stand-in of a view for the view operations of Utilities: its frame, its text look
// and what the operations add to it. QML draws from these values.
struct UtilityView
{
    QRectF frame;

    QString text;
    QFont font;
    QColor textColor;
    struct Paragraph
    {
        qreal lineHeightMultiple = 0;
        qreal maximumLineHeight = 0;
        qreal minimumLineHeight = 0;
        qreal firstLineHeadIndent = 0;
        bool justified = false;
    };
    std::optional<Paragraph> paragraph;

    struct Gradient
    {
        QList<QColor> colors; // top to bottom, evenly spread
        QRectF frame;
    };
    QList<Gradient> gradientLayers; // index 0 is the lowest layer

    struct BorderLine
    {
        QRectF frame;
        std::optional<QColor> color; // none: the line is not seen
    };
    QList<BorderLine> borderLines;

    struct Rotation
    {
        QString keyPath = QStringLiteral("transform.rotation.z");
        double toValue = 0;  // radians
        double duration = 0; // seconds per turn
        bool cumulative = true;
        bool repeatsForever = true;
    };
    QMap<QString, Rotation> animations;
};

// The navigation bar look set by Utilities::setNavBarColor.
struct NavigationBarLook
{
    QColor barTint;
    QColor titleColor;
    QFont titleFont;
};

// App-wide class operations: notifications, the device identifier, text measuring, files,
// formats, validators, views and images. No state of its own beyond the cached identifier.
class Utilities
{
public:
    // Posts a named notification; observers run on a later turn of the main loop.
    static void postNotification(const QString& name, const QVariant& info = {});

    // The device identifier from the keychain, created once as an upper-case UUID.
    // Never blocks and never spins an event loop: it answers from the identifier loaded by
    // preloadDeviceId(), or else from the keychain's private fallback file (created there when
    // missing).
    static QString getDeviceId();
    // Start-up only: reads (or creates and stores) the identifier in the keychain, waiting for
    // the secret service, and caches it for getDeviceId().
    static QString preloadDeviceId();
    // The keychain item that holds the identifier.
    static QString deviceIdKeychainIdentifier();
    // Tests: forget the cached identifier (and make it available again).
    static void resetDeviceIdForTests();
    // Tests: the keychain gives no identifier at all (getDeviceId() returns null).
    static void setDeviceIdUnavailableForTests(bool unavailable);

    // --- text measuring ---
    static QSizeF labelsize(const QString& text, const QFont& font, const QSizeF& constraint);
    static QSizeF sizeOfString(const QString& text, const QFont& font);
    static QSizeF sizeOfString(const QString& text, const QFont& font, qreal width);
    static qreal heightForString(const UtilityView* view, qreal width);
    static void setTextView(UtilityView* view, qreal indent);
    static bool isBlankString(const QString& text);

    // --- views and animation ---
    static void addGradColorToView(UtilityView* view, const QList<QColor>& colors);
    static void addBorderLineToView(UtilityView* view, int direction, qreal width);
    static void addBorderLineToView(UtilityView* view, int direction, qreal width, const QColor& color);
    static void AnimationOn(UtilityView* view, const QString& key);
    static void AnimationOn(UtilityView* view, const QString& key, double duration);
    static void AnimationOff(UtilityView* view, const QString& key);

    // --- camera and photos ---
    // Asks for camera access; refused: the alert "获取授权" first. The callback runs on the main
    // loop.
    static void acquireVideoAuth(std::function<void(bool granted)> callback);
    // The picked image goes to the completion while the controller lives.
    static void takePhoto(QObject* controller, ImagePicker::Completion picked);
    static void choosePhoto(QObject* controller, bool allowsEdit, ImagePicker::Completion picked);
    static void showMsg(const QString& message);

    // --- validators ---
    static bool checkIdentityCardNo(const QString& text);
    static bool emailCheckInput(const QString& text);
    static bool validateEmail(const QString& text);
    static bool ipCheckInput(const QString& text);
    static bool validateMobile(const QString& text);
    static bool validateCarNo(const QString& text);
    static bool validateCarType(const QString& text);
    static bool validateUserName(const QString& text);
    static bool validatePassword(const QString& text);
    static bool validateNickname(const QString& text);

    // --- system and bundle ---
    static bool ios7();
    static bool ios8();
    static QString AppName();
    static QString AppVersion();
    static int CmpVersion(const QString& version);
    static QString deviceString();
    static bool islink();
    static void setDockBadge(int number);
    static void openWebUrl(const QString& url);
    static void dailNumber(const QString& number);
    // Points are (latitude, longitude).
    static void navigate(const QPointF& origin, const QPointF& destination);
    static void setNavBarColor(const QColor& color, const QColor& titleColor);
    static NavigationBarLook navigationBarLook();

    // --- files ---
    static QString docmentDir();
    static bool createfolder(const QString& path);
    static bool createfile(const QString& path);
    static bool isdir(const QString& path);
    static bool isfile(const QString& path);
    static bool existfile(const QString& path);
    static bool isemptydir(const QString& path);
    static QStringList subpathsAtPath(const QString& path);
    static bool movefile(const QString& path, const QString& newPath);
    static bool copyfile(const QString& source, const QString& destination);
    static bool copyfile(const QString& source, const QString& destination, bool replace);
    static bool deletefile(const QString& path);
    static quint64 filesize(const QString& path);
    static quint64 folderSize(const QString& path);
    // "regular", "directory", "symbolicLink" or "other"; null when nothing is there.
    static QString filetype(const QString& path);
    static quint64 filemodifytime(const QString& path);
    static quint64 filecreatetime(const QString& path);
    static bool isfilelock(const QString& path);
    static void setfilelock(const QString& path, bool lock);
    static void setfileexthide(const QString& path);
    static void setfilereadonly(const QString& path);
    static void setfilereadwirte(const QString& path);

    // --- formats ---
    static QString GetSizeString(quint64 bytes);
    static QString convertFileUnitSize(quint64 bytes);
    static QString GetSpeedString(quint64 bytesPerSecond);
    static QString GetSpeedTime(int seconds);
    static QString strElapaseWithElapse(int seconds);
    static int elapaseWithSoundFile(const QString& path);
    static QString strElapaseWithSoundFile(const QString& path);
    static QString customtime(qint64 secondsSince1970);
    static QString customtimeii(qint64 secondsSince1970);

    // --- images ---
    static QRectF size(const QSizeF& size, const QSizeF& box);
    static QImage scaleToSize(const QImage& image, const QSizeF& size);
    static QImage getImageFromImage(const QImage& image, double rate);
    static QImage shrinkImage(const QImage& image, double maxMegabytes);
    static QByteArray dataWithImage(const QImage& image, double maxMegabytes);
    // The JPEG encoding at a quality factor between 0 and 1.
    static QByteArray jpegData(const QImage& image, double quality);
};
