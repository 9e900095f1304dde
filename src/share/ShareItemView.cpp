/*
 * Computes the frames of one share-panel item and flattens them into a map for QML. itemWithType
 * turns platform codes 1-5 into icon names, and for any other code it blanks the title and sets
 * the tag to 0.
 */
#include "share/ShareItemView.h"

ShareItemView ShareItemView::initWithFrame(const QRectF& frame, const QString& title, const QString& icon)
{
    ShareItemView item;
    item.frame = frame;
    // The icon is centred horizontally 5 pt from the top. For example, an item 80 wide gets its
    // icon at x 15 spanning y 5-55, and its title at y 60.
    item.iconFrame = QRectF((frame.width() - 50) * 0.5, 5, 50, 50);
    item.titleFrame = QRectF(0, item.iconFrame.bottom() + 5, frame.width(), 20);
    item.title = title;
    item.icon = icon;
    return item;
}

QString ShareItemView::iconForPlatform(int platform)
{
    switch (platform) {
    case 1: return QStringLiteral("share_qq");
    case 2: return QStringLiteral("share_weibo");
    case 3: return QStringLiteral("share_wx");
    case 4: return QStringLiteral("share_wx_timeline");
    case 5: return QStringLiteral("share_qzone");
    // An empty icon name is what itemWithType uses to tell an unknown platform.
    default: return {};
    }
}

ShareItemView ShareItemView::itemWithType(const ShareConfig& config, const QRectF& frame)
{
    const QString icon = iconForPlatform(config.platform);
    // A platform outside 1-5 leaves its slot empty.
    ShareItemView item = initWithFrame(frame, icon.isEmpty() ? QString() : config.title, icon);
    // A tag of 0 marks an empty slot; otherwise the platform code itself is the tag handed to the
    // action.
    item.tag = icon.isEmpty() ? 0 : config.platform;
    return item;
}

QVariantMap ShareItemView::toVariant() const
{
    // These keys are the names the QML view reads. iconSize takes only the width because iconFrame
    // is always square.
    return {{QStringLiteral("x"), frame.x()},
            {QStringLiteral("y"), frame.y()},
            {QStringLiteral("width"), frame.width()},
            {QStringLiteral("height"), frame.height()},
            {QStringLiteral("iconX"), iconFrame.x()},
            {QStringLiteral("iconY"), iconFrame.y()},
            {QStringLiteral("iconSize"), iconFrame.width()},
            {QStringLiteral("titleY"), titleFrame.y()},
            {QStringLiteral("title"), title},
            {QStringLiteral("icon"), icon},
            {QStringLiteral("tag"), tag}};
}
