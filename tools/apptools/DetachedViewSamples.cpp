/*
 * Builds a list of named samples, each pairing a name with a factory that creates a content object
 * filled with demo data and wraps it in a DetachedViewHost. The host gets a QML view under the
 * Yarrowlet resource prefix and a frame that starts at y 64. The factories run only when `make` is
 * called, so each call creates a fresh host and content object. The screen width is read once,
 * when the list is built, and captured by value. Image strings point at the API client's base URL,
 * or are empty when `withPictures` is false.
 */
#include "apptools/DetachedViewSamples.h"

#include "content/DetachedContentItems.h"
#include "content/DetachedMenus.h"
#include "core/ApiSessionClient.h"
#include "core/ConfigManger.h"
#include "member/BalanceViewItems.h"
#include "model/ProfileMoney.h"
#include "ui/AppScreen.h"
#include "ui/CustomButtonItem.h"
#include "ui/DetachedViewHost.h"
#include "ui/DetachedViews.h"

namespace {
// The top offset of every sample frame; two samples add a further 16 or 30 to it.
constexpr double navBottom = 64;

// With `withPictures` false the result is an empty string, so no image is requested. Otherwise the
// name "cover_1_1" gives "<baseUrl>/img/cover_1_1.png".
QString demoImage(bool withPictures, const QString& name)
{
    if (!withPictures)
        return QString();
    return QStringLiteral("%1/img/%2.png").arg(ApiSessionClient::sharedClient()->baseUrl().toString(), name);
}

// The view path is appended to "qrc:/Yarrowlet/", so "member/MoneyTile.qml" becomes
// "qrc:/Yarrowlet/member/MoneyTile.qml". The content and frame are passed on unchanged.
DetachedViewHost* host(const char* view, QObject* content, const QRectF& frame)
{
    return new DetachedViewHost(QUrl(QStringLiteral("qrc:/Yarrowlet/") + QLatin1String(view)), content, frame);
}

// The model goes through MoneyCell before MoneyCellItem is built from the cell. The tile is half
// the screen width by 80 at x 0, so a width of 375 gives a 187.5 × 80 tile.
DetachedViewHost* moneyTile(const QString& des, const QString& num)
{
    ProfileMoney money;
    money.des = des;
    money.num = num;
    MoneyCell cell;
    cell.setMoneyModel(money);
    const QSizeF size(AppScreen::width() / 2, 80);
    return host("member/MoneyTile.qml", new MoneyCellItem(cell, size), QRectF(QPointF(0, navBottom), size));
}
} // namespace

QList<DetachedViewSample> detachedViewSamples(bool withPictures)
{
    // Captured by value in the lambdas, so a later change of screen width does not reach samples
    // built from this list.
    const double w = AppScreen::width();
    return {
        {QStringLiteral("member/balanceHeader"),
         [w] {
             return host("member/ProfileBalanceHeader.qml",
                         new ProfileHeaderItem(QStringLiteral("128.50"), QSizeF(w, 150)), QRectF(0, navBottom, w, 150));
         }},
        {QStringLiteral("member/moneyTile"), [] { return moneyTile(QStringLiteral("我的徒弟(人数)"), QStringLiteral("12.7")); }},
        {QStringLiteral("member/moneyTileAmount"), [] { return moneyTile(QStringLiteral("今日收入(元)"), QStringLiteral("3.5")); }},
        {QStringLiteral("content/channelGrid"),
         [w] {
             // The first entry of the first group is selected only when both exist, so first() is
             // never called on an empty list. The frame height is read from the menu's own frame
             // after that selection.
             auto* menu = new HMangerMenu;
             if (!menu->menus().isEmpty() && !menu->menus().first().isEmpty())
                 menu->setSelectedMenu(menu->menus().first().first());
             return host("content/ChannelGridMenu.qml", menu, QRectF(0, navBottom, w, menu->frame().height()));
         }},
        {QStringLiteral("content/photoWall"),
         [w, withPictures] {
             const QRectF frame(0, navBottom, w, 90);
             // Three covers in a strip 90 high; with `withPictures` false all three are empty
             // strings.
             const QStringList images{demoImage(withPictures, QStringLiteral("cover_1_1")), demoImage(withPictures, QStringLiteral("cover_1_2")),
                                      demoImage(withPictures, QStringLiteral("cover_1_3"))};
             return host("content/PhotoWallStrip.qml", new PFPhotoWallItem(frame, images), frame);
         }},
        {QStringLiteral("content/imageRow"),
         [w, withPictures] {
             // Only the small image, price and scan count are set. The row height comes from
             // ImageListCell::height for the same width, so the frame matches the cell.
             TZImage image;
             image.tz_image_small = demoImage(withPictures, QStringLiteral("cover_2_1"));
             image.tz_price = QStringLiteral("0.50");
             image.tz_scan_count = QStringLiteral("36");
             return host("content/ImageListRow.qml", new ImageListCellItem(image, w),
                         QRectF(0, navBottom, w, ImageListCell::height(w)));
         }},
        {QStringLiteral("ui/noticeBar"),
         [w] {
             const QRectF frame(0, navBottom, w, 31);
             // The tip's content is a map whose "title" key carries the text shown.
             auto* tip = new MTipView(frame, {{QStringLiteral("title"), QStringLiteral("新手任务上线，完成即可领取红包")}});
             return host("ui/NoticeBar.qml", tip, frame);
         }},
        {QStringLiteral("ui/placeholderText"),
         [w] {
             auto* text = new EMTextView;
             text->setPlaceholder(QStringLiteral("请输入您的意见或建议"));
             // Inset 15 on each side, so the width is w − 30, and placed 16 below the common top
             // offset.
             return host("ui/PlaceholderTextView.qml", text, QRectF(15, navBottom + 16, w - 30, 120));
         }},
        {QStringLiteral("ui/imageTitleButton"),
         [] {
             // A fixed 80 × 80 button placed at (30, navBottom + 30), independent of the screen
             // width.
             return host("ui/ImageTitleButton.qml",
                         new CustomButtonItem(QStringLiteral("分享赚钱"), QStringLiteral("personal_share"), QSizeF(80, 80)),
                         QRectF(30, navBottom + 30, 80, 80));
         }},
    };
}
