/*
 * Builds the bottom share panels and turns a tap into a share code. initWithType lays out fixed
 * items from the two tables, tags them from 100 upward and sets the action button map.
 * initWithPlatforms makes one item per entry, and each item carries its platform code. Taps arrive
 * through chooseItem or chooseButton. Item taps become a code, through codeForTag or the range
 * check, and are checked by choose against the installed app. Button taps go through buttonChoice
 * without that check. Both paths call the stored block only when one was set, then dismiss the
 * panel.
 */
#include "share/ShareSheet.h"

#include "model/ShareCodes.h"
#include "platform/ShareSdk.h"
#include "ui/ShowAlert.h"

namespace {
// Title and icon name of one fixed item, read as UTF-8 and Latin-1 respectively.
struct FixedItem
{
    const char* title;
    const char* icon;
};

// Layout 0 in tag order 100, 101, ...; layouts 3 and 4 use the first and third.
const FixedItem FivePlatforms[] = {{"QQ", "share_qq"},
                                   {"QQ空间", "share_qzone"},
                                   {"朋友圈", "share_wx_timeline"},
                                   {"微信", "share_wx"},
                                   {"微博", "share_weibo"}};
const FixedItem TwoPlatforms[] = {{"QQ", "share_qq"}, {"朋友圈", "share_wx_timeline"}};

// Layouts 0 and 3 and any unknown type all get a height of 160.
double heightOfLayout(int type)
{
    switch (type) {
    case 1: return 100;
    case 2: return 146;
    case 4: return 220;
    default: return 160;
    }
}

// The button spans the panel with 20-point margins, so on a 375-wide panel it is 335 wide at (20,
// 20).
QVariantMap copyButton(double w)
{
    return {{QStringLiteral("visible"), true}, {QStringLiteral("x"), 20.0},
            {QStringLiteral("y"), 20.0}, {QStringLiteral("width"), w - 40},
            {QStringLiteral("height"), 44.0}, {QStringLiteral("image"), QStringLiteral("Imported Layers")},
            {QStringLiteral("title"), QStringLiteral("  复制链接")}, {QStringLiteral("fontSize"), 16},
            {QStringLiteral("titleColor"), QStringLiteral("#000000")},
            {QStringLiteral("backgroundColor"), QStringLiteral("transparent")},
            {QStringLiteral("radius"), 0.0}, {QStringLiteral("action"), QStringLiteral("copy")}};
}

// The button has 40-point margins, so it is 295 wide on a 375-wide panel; the layout supplies y.
QVariantMap saveButton(double w, double y)
{
    return {{QStringLiteral("visible"), true}, {QStringLiteral("x"), 40.0},
            {QStringLiteral("y"), y}, {QStringLiteral("width"), w - 80},
            {QStringLiteral("height"), 44.0}, {QStringLiteral("image"), QStringLiteral("share_save_icon")},
            {QStringLiteral("title"), QStringLiteral("  保存本地并分享")}, {QStringLiteral("fontSize"), 18},
            {QStringLiteral("titleColor"), QStringLiteral("#ffffff")},
            {QStringLiteral("backgroundColor"), QStringLiteral("#ff6600")},
            {QStringLiteral("radius"), 5.0}, {QStringLiteral("action"), QStringLiteral("save")}};
}

// Whether the app behind a share code is installed; the alert to show when it is not.
bool appInstalled(int code, QString* alert)
{
    switch (code) {
    case ShareChannelQQ:
    case ShareChannelQZone:
        *alert = QStringLiteral("您没有安装QQ客户端");
        return ShareSdks::qq()->isInstalled();
    case ShareChannelWeibo:
        *alert = QStringLiteral("您没有安装微博客户端");
        return ShareSdks::weibo()->isInstalled();
    case ShareChannelWeChat:
    case ShareChannelWeChatTimeline:
        *alert = QStringLiteral("您没有安装微信客户端");
        return ShareSdks::wechat()->isInstalled();
    // An unknown code leaves *alert untouched and reports the app as missing.
    default:
        return false;
    }
}
} // namespace

ShareSheet::ShareSheet(int sheetType, double width, double height, bool platformList)
    : m_sheetType(sheetType), m_width(width), m_height(height), m_platformList(platformList)
{
    // Layouts without a button still expose a map whose only key is visible = false.
    m_button = {{QStringLiteral("visible"), false}};
}

ShareSheet* ShareSheet::initWithType(int type, double screenWidth)
{
    auto* sheet = new ShareSheet(type, screenWidth, heightOfLayout(type), false);
    const double w = screenWidth;
    // Item i sits at x = i·width, y = 10; in layout 0 on a 375-wide screen, each of the five items
    // is 75 by 75.
    auto addItems = [&](const FixedItem* items, int n, double width, double height) {
        for (int i = 0; i < n; ++i) {
            ShareItemView item = ShareItemView::initWithFrame(
                QRectF(i * width, 10, width, height), QString::fromUtf8(items[i].title),
                QString::fromLatin1(items[i].icon));
            // Tags start at 100 so that codeForTag can map an item back by its position.
            item.tag = 100 + i;
            sheet->m_items.append(item);
        }
    };
    switch (type) {
    case 0: addItems(FivePlatforms, 5, w / 5, w / 5); break;
    case 1: sheet->m_button = copyButton(w); break;
    case 2: sheet->m_button = saveButton(w, 25); break;
    // On a 375-wide screen, the two items are 187.5 wide and 93.75 high.
    case 3: addItems(TwoPlatforms, 2, w / 2, w / 4); break;
    case 4:
        addItems(TwoPlatforms, 2, w / 2, w / 5);
        // The button sits below the shorter items, at y = 375/5 + 25 = 100 on a 375-wide screen.
        sheet->m_button = saveButton(w, w / 5 + 25);
        break;
    default: break;
    }
    return sheet;
}

QList<ShareConfig> ShareSheet::shownPlatforms(const QList<ShareConfig>& platforms)
{
    QList<ShareConfig> shown;
    for (const ShareConfig& platform : platforms) {
        if (platform.show != 0)
            shown.append(platform);
    }
    return shown;
}

ShareSheet* ShareSheet::initWithShownPlatforms(const QList<ShareConfig>& platforms, double screenWidth)
{
    const QList<ShareConfig> shown = shownPlatforms(platforms);
    // Falling back to layout 0 means this entry point never produces a panel without items.
    return shown.isEmpty() ? initWithType(0, screenWidth) : initWithPlatforms(shown, screenWidth);
}

ShareSheet* ShareSheet::initWithPlatforms(const QList<ShareConfig>& platforms, double screenWidth)
{
    auto* sheet = new ShareSheet(0, screenWidth, 160, true);
    // An empty list gives a width of 0 and no items, so nothing is ever divided by zero.
    const double width = platforms.isEmpty() ? 0 : screenWidth / platforms.size();
    for (qsizetype i = 0; i < platforms.size(); ++i)
        sheet->m_items.append(
            ShareItemView::itemWithType(platforms.at(i), QRectF(i * width, 10, width, 80)));
    return sheet;
}

QString ShareSheet::viewUrl() const
{
    return QStringLiteral("qrc:/Yarrowlet/share/ShareSheetView.qml");
}

QVariantList ShareSheet::itemsVariant() const
{
    QVariantList list;
    for (const ShareItemView& item : m_items)
        list.append(item.toVariant());
    return list;
}

int ShareSheet::codeForTag(int sheetType, int tag)
{
    // Layouts 3 and 4 have only two items, so tags 100 and 101 mean QQ and Moments there, and any
    // other tag gives 0.
    if (sheetType == 3 || sheetType == 4) {
        switch (tag) {
        case 100: return ShareChannelQQ;
        case 101: return ShareChannelWeChatTimeline;
        default: return 0;
        }
    }
    switch (tag) {
    case 100: return ShareChannelQQ;
    case 101: return ShareChannelQZone;
    case 102: return ShareChannelWeChatTimeline;
    case 103: return ShareChannelWeChat;
    case 104: return ShareChannelWeibo;
    default: return 0;
    }
}

void ShareSheet::choose(int code)
{
    // Without a block, or with code 0, there is no install check and no alert, but the panel still
    // dismisses below.
    if (m_block && code != 0) {
        QString alert;
        if (appInstalled(code, &alert))
            m_block(code);
        else
            ShowAlertWithMessage(alert);
    }
    dismiss();
}

void ShareSheet::sharePlatform(int tag)
{
    // Platform-list tags are already share codes; any tag outside ShareChannelQQ to
    // ShareChannelQZone becomes 0, so nothing is shared.
    choose(tag >= ShareChannelQQ && tag <= ShareChannelQZone ? tag : 0);
}

void ShareSheet::share(int tag)
{
    choose(codeForTag(m_sheetType, tag));
}

// Copy and save need no installed app, so they bypass appInstalled.
void ShareSheet::buttonChoice(int code)
{
    if (m_block)
        m_block(code);
    dismiss();
}

void ShareSheet::copyPaste()
{
    buttonChoice(ShareChannelCopyLink);
}

void ShareSheet::saveShare()
{
    buttonChoice(ShareChannelSaveImage);
}

void ShareSheet::chooseItem(int tag)
{
    if (m_platformList)
        sharePlatform(tag);
    else
        share(tag);
}

void ShareSheet::chooseButton()
{
    // Any other action, including the hidden button's missing one, does nothing and leaves the
    // panel open.
    if (m_button.value(QStringLiteral("action")) == QStringLiteral("copy"))
        copyPaste();
    else if (m_button.value(QStringLiteral("action")) == QStringLiteral("save"))
        saveShare();
}
