#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

// The system share sheet: the platform's list of share targets for a few items (texts, images,
// URLs). It answers once with the chosen activity type and whether it completed.
class SystemShareSheet
{
public:
    using Completion = std::function<void(const QString& activityType, bool completed)>;

    virtual ~SystemShareSheet() = default;
    // Presents the sheet for the items (QString, QImage or QUrl values, in order).
    virtual void present(const QVariantList& items, Completion completion) = 0;

    static SystemShareSheet* shared();
    // Installs a sheet (tests); nullptr returns to the desktop stand-in.
    static void install(std::shared_ptr<SystemShareSheet> sheet);

    // Activity types the messaging apps report.
    static const QString WeChatTimeline; // "com.tencent.xin.sharetimeline"
    static const QString Weibo;          // "com.apple.UIKit.activity.PostToWeibo"
    static const QString QZone;          // "com.tencent.share"
    static const QString QQ;             // "com.tencent.mqq.ShareExtension"
    static const QString CopyToPasteboard; // "com.apple.UIKit.activity.CopyToPasteboard"
};

// Desktop stand-in: a chooser offering the four messaging targets, a copy action (the first URL,
// else the first text, onto the pasteboard) and "取消".
class DesktopSystemShareSheet : public SystemShareSheet
{
public:
    void present(const QVariantList& items, Completion completion) override;
};
