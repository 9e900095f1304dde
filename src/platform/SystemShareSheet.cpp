#include "platform/SystemShareSheet.h"

#include "platform/Pasteboard.h"
#include "platform/ShareSdkDesktop.h"

#include <QTimer>

const QString SystemShareSheet::WeChatTimeline = QStringLiteral("com.tencent.xin.sharetimeline");
const QString SystemShareSheet::Weibo = QStringLiteral("com.apple.UIKit.activity.PostToWeibo");
const QString SystemShareSheet::QZone = QStringLiteral("com.tencent.share");
const QString SystemShareSheet::QQ = QStringLiteral("com.tencent.mqq.ShareExtension");
const QString SystemShareSheet::CopyToPasteboard =
    QStringLiteral("com.apple.UIKit.activity.CopyToPasteboard");
const QString SystemShareSheet::Print = QStringLiteral("com.apple.UIKit.activity.Print");
const QString SystemShareSheet::Message = QStringLiteral("com.apple.UIKit.activity.Message");
const QString SystemShareSheet::SaveToCameraRoll =
    QStringLiteral("com.apple.UIKit.activity.SaveToCameraRoll");
const QString SystemShareSheet::AssignToContact =
    QStringLiteral("com.apple.UIKit.activity.AssignToContact");
const QString SystemShareSheet::Mail = QStringLiteral("com.apple.UIKit.activity.Mail");
const QString SystemShareSheet::AirDrop = QStringLiteral("com.apple.UIKit.activity.AirDrop");
const QString SystemShareSheet::AddToReadingList =
    QStringLiteral("com.apple.UIKit.activity.AddToReadingList");
const QString SystemShareSheet::PostToTwitter =
    QStringLiteral("com.apple.UIKit.activity.PostToTwitter");

namespace {
// A single static pointer, empty until shared() or install() fills it.
std::shared_ptr<SystemShareSheet>& current()
{
    static std::shared_ptr<SystemShareSheet> sheet;
    return sheet;
}

QString copyText(const QVariantList& items)
{
    for (const QVariant& item : items) {
        if (item.metaType().id() == QMetaType::QUrl)
            return item.toUrl().toString();
    }
    for (const QVariant& item : items) {
        if (item.metaType().id() == QMetaType::QString)
            return item.toString();
    }
    return {};
}
} // namespace

SystemShareSheet* SystemShareSheet::shared()
{
    // Runs on the first call, or after install(nullptr) has emptied the pointer.
    if (!current())
        current() = std::make_shared<DesktopSystemShareSheet>();
    return current().get();
}

void SystemShareSheet::install(std::shared_ptr<SystemShareSheet> sheet)
{
    current() = std::move(sheet);
}

void DesktopSystemShareSheet::present(const QVariantList& items, const QStringList& excludedTypes,
                                      Completion completion)
{
    // The list order is the button order.
    const QList<QPair<QString, QString>> targets = {
        {WeChatTimeline, QStringLiteral("微信朋友圈")}, {Weibo, QStringLiteral("新浪微博")},
        {QZone, QStringLiteral("QQ空间")},           {QQ, QStringLiteral("QQ")},
        {CopyToPasteboard, QStringLiteral("拷贝")}};
    QStringList types;
    QStringList titles;
    for (const auto& [type, title] : targets) {
        if (!excludedTypes.contains(type)) {
            types.append(type);
            titles.append(title);
        }
    }
    // Appended last, so its index equals types.size().
    titles.append(QStringLiteral("取消"));
    const QString text = copyText(items);
    DesktopChooser::show(QStringLiteral("分享"), text, titles,
                         [types, text, completion](int index) {
                             // With nothing excluded, indices 0-4 are targets and 5 is cancel.
                             // With QQ excluded, types holds 4 entries, so index 4 is cancel and
                             // reports an empty type, not completed.
                             if (index >= types.size()) {
                                 completion(QString(), false);
                                 return;
                             }
                             // Only the copy target acts here; the messaging targets just report
                             // their type.
                             if (types.at(index) == CopyToPasteboard)
                                 Pasteboard::general()->setString(text);
                             completion(types.at(index), true);
                         });
}
