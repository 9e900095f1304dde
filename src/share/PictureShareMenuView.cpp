/*
 * Lays out the two-item QQ/WeChat card and exposes it to its QML view. An item tap dismisses the
 * card and passes the item's tag minus 100 to the callback; showOpeningChosenApp sets that
 * callback to open the chosen app. cardScale follows the popup's shown and dismissing state.
 */
#include "share/PictureShareMenuView.h"

#include "platform/ShareSdk.h"

PictureShareMenuView::PictureShareMenuView()
{
    // Header 44, separator 1, then the 20 pt label 10 below it; the items 10 below the label.
    const double w = cardSize();
    // Two 50-wide items and three equal gaps fill the card: with a width of 220, gap = (220 - 100)
    // / 3 = 40, so QQ sits at x 40 and WeChat at 90 + 40 = 130.
    const double gap = (w - 100) / 3;
    // 44 + 1 + 10 + 20 + 10 = 85.
    const double itemsTop = 44 + 1 + 10 + 20 + 10;
    ShareItemView qq = ShareItemView::initWithFrame(QRectF(gap, itemsTop, 50, 70), QStringLiteral("QQ"),
                                                    QStringLiteral("share_qq"));
    // Tags 101 and 102 become choices 1 and 2 in other().
    qq.tag = 101;
    ShareItemView wx = ShareItemView::initWithFrame(QRectF(qq.frame.right() + gap, itemsTop, 50, 70),
                                                    QStringLiteral("微信"), QStringLiteral("share_wx"));
    wx.tag = 102;
    m_items = {qq, wx};
}

PictureShareMenuView* PictureShareMenuView::showOpeningChosenApp()
{
    auto* menu = new PictureShareMenuView;
    menu->setBlock([](PictureShareMenuView*, int choice) {
        // Any other choice opens nothing.
        if (choice == 1)
            ShareSdks::qq()->openApp();
        else if (choice == 2)
            ShareSdks::wechat()->openApp();
    });
    menu->show();
    return menu;
}

QString PictureShareMenuView::viewUrl() const
{
    return QStringLiteral("qrc:/Yarrowlet/share/PictureShareMenuView.qml");
}

double PictureShareMenuView::cardScale() const
{
    // The dismissing check comes first, so a card that is still marked shown while it leaves
    // reports 0.7.
    if (isDismissing())
        return leaveScale;
    return isShown() ? shownScale : enterScale;
}

QVariantList PictureShareMenuView::itemsVariant() const
{
    QVariantList list;
    for (const ShareItemView& item : m_items)
        list.append(item.toVariant());
    return list;
}

void PictureShareMenuView::other(int tag)
{
    // dismiss runs before the callback, so the callback always gets a card that is already
    // dismissing.
    dismiss();
    if (m_block)
        m_block(this, tag - 100);
}

void PictureShareMenuView::cancleAction()
{
    dismiss();
}
