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

namespace {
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
    if (!current())
        current() = std::make_shared<DesktopSystemShareSheet>();
    return current().get();
}

void SystemShareSheet::install(std::shared_ptr<SystemShareSheet> sheet)
{
    current() = std::move(sheet);
}

void DesktopSystemShareSheet::present(const QVariantList& items, Completion completion)
{
    const QStringList types = {WeChatTimeline, Weibo, QZone, QQ, CopyToPasteboard};
    const QString text = copyText(items);
    DesktopChooser::show(QStringLiteral("分享"), text,
                         {QStringLiteral("微信朋友圈"), QStringLiteral("新浪微博"),
                          QStringLiteral("QQ空间"), QStringLiteral("QQ"), QStringLiteral("拷贝"),
                          QStringLiteral("取消")},
                         [types, text, completion](int index) {
                             if (index >= types.size()) {
                                 completion(QString(), false);
                                 return;
                             }
                             if (types.at(index) == CopyToPasteboard)
                                 Pasteboard::general()->setString(text);
                             completion(types.at(index), true);
                         });
}
