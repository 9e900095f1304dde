#pragma once

#include <QImage>
#include <QList>
#include <QStringList>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

// The system share sheet: the platform's list of share targets for a few items (texts, images,
// URLs). It answers once with the chosen activity type and whether it completed. A caller can
// leave some of the sheet's own activities out by their activity types.
class SystemShareSheet
{
public:
    using Completion = std::function<void(const QString& activityType, bool completed)>;

    virtual ~SystemShareSheet() = default;
    // Presents the sheet for the items (QString, QImage or QUrl values, in order), without the
    // activities of the excluded types.
    virtual void present(const QVariantList& items, const QStringList& excludedTypes,
                         Completion completion) = 0;

    static SystemShareSheet* shared();
    // Installs a sheet (tests); nullptr returns to the desktop stand-in.
    static void install(std::shared_ptr<SystemShareSheet> sheet);

    // Activity types the messaging apps report.
    static const QString WeChatTimeline; // "com.tencent.xin.sharetimeline"
    static const QString Weibo;          // "com.apple.UIKit.activity.PostToWeibo"
    static const QString QZone;          // "com.tencent.share"
    static const QString QQ;             // "com.tencent.mqq.ShareExtension"
    static const QString CopyToPasteboard; // "com.apple.UIKit.activity.CopyToPasteboard"
    // Activities of the system's own that a sheet of a picture may leave out.
    static const QString Print;
    static const QString Message;
    static const QString SaveToCameraRoll;
    static const QString AssignToContact;
    static const QString Mail;
    static const QString AirDrop;
    static const QString AddToReadingList;
    static const QString PostToTwitter;
};

// Desktop stand-in: a chooser offering the four messaging targets, a copy action (the first URL,
// else the first text, onto the pasteboard) and "取消"; an excluded target is not offered.
class DesktopSystemShareSheet : public SystemShareSheet
{
public:
    void present(const QVariantList& items, const QStringList& excludedTypes,
                 Completion completion) override;
};
