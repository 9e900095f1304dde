/*
 * Implements the member-centre views that are not placed on a screen. The sign-in card reads
 * today's and tomorrow's income from the user manager's sign record. The interests card sizes
 * itself from the screen once, at construction. The two balance views only compute texts and
 * frames for their views. Each card's button runs its stored callback, if set, before dismissing.
 */
#include "member/MemberDetachedViews.h"

#include "core/UserManger.h"
#include "core/Utilities.h"
#include "model/JsonReaders.h"
#include "ui/AppScreen.h"

#include <QFont>

// As in IdentifyPupilHUD, the second argument is the animation length in milliseconds: 100 here,
// 200 for the interests card.
HongBaoView::HongBaoView(QObject* parent) : OverlayPopup(parent, 100) {}

QString HongBaoView::todayText() const
{
    const auto& sign = UserManger::manger()->sign();
    // Without a sign record, both texts show 0.00.
    return QString::asprintf("￥%.2f", sign ? double(sign->todaySignIncome) : 0.0);
}

QString HongBaoView::tomorrowText() const
{
    const auto& sign = UserManger::manger()->sign();
    return QString::asprintf("明日签到可获得%.2f元", sign ? double(sign->tomorrowSignIncome) : 0.0);
}

void HongBaoView::ok()
{
    if (m_block)
        m_block();
    dismiss();
}

PRMaterialsAlertView::PRMaterialsAlertView(QObject* parent)
    : OverlayPopup(parent, 200), m_size(cardSize(AppScreen::size()))
{
}

QSizeF PRMaterialsAlertView::cardSize(const QSizeF& screen)
{
    const double w = screen.width() * 250 / 320;
    // Example: a 320 x 480 screen gives 250 x 350; a 375 x 667 screen gives about 292.97 x 411.0.
    const double h = screen.height() < 568 ? 350 : 350 * screen.height() / 568;
    return QSizeF(w, h);
}

QRectF PRMaterialsAlertView::pictureFrame() const
{
    const double w = m_size.width();
    // By default the picture is centred across the card, 100 pt (40 + 50 + 10) below its top.
    QRectF frame((w - 155) / 2, 40 + 50 + 10, 155, 172.5);
    if (AppScreen::width() >= 375)
        frame.moveCenter(QPointF(w / 2, m_size.height() / 2));
    return frame;
}

void PRMaterialsAlertView::finish()
{
    if (m_block)
        m_block(true);
    dismiss();
}

void MoneyCell::setMoneyModel(const ProfileMoney& model)
{
    m_model = model;
    m_des = model.des;
    if (model.des == QStringLiteral("我的徒弟(人数)")) {
        m_icon = true;
        // The pupil count is shown as a whole number with the hint icon; every other tile shows a
        // two-decimal amount. Both are read from the leading number in the text.
        m_num = QString::number(JsonValue::leadingInt(model.num));
    } else {
        m_icon = false;
        m_num = QString::asprintf("%0.2f", JsonValue::leadingDouble(model.num));
    }
}

MoneyCell::Frames MoneyCell::layout(const QSizeF& cell) const
{
    QFont font;
    font.setPixelSize(15);
    const double measured = Utilities::labelsize(m_des, font, QSizeF(150, 20)).width();
    // The 20 pt label, 8 pt gap and 25 pt figure are centred vertically as one block; for example,
    // a 100 pt high cell gives top 23.5.
    const double top = (cell.height() - 20 - 25 - 8) / 2;
    Frames f;
    f.des = QRectF((cell.width() - measured) / 2, top, measured, 20);
    f.icon = QRectF(f.des.right() + 5, top + 5, 15, 12);
    f.num = QRectF(0, f.des.bottom() + 8, cell.width(), 25);
    return f;
}

void ProfileHeader::clickBtn()
{
    if (m_delegate)
        m_delegate->profileHeaderDidClickBtn(this);
}

ProfileHeader::Frames ProfileHeader::layout(const QSizeF& cell)
{
    Frames f;
    const double w = cell.width(), h = cell.height();
    f.des = QRectF(30, 20, w - 120, 20);
    f.num = QRectF(30, f.des.bottom() + 10, w - 120, 40);
    // The coin picture and the button are anchored to the cell's right and bottom edges, while
    // both text lines span the width minus 120.
    f.moneyBg = QRectF(w - 95, h - 90, 60, 80);
    f.detailBtn = QRectF(w - 90, h - 52, 70, 30);
    return f;
}
