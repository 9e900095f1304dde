#pragma once

// Member-centre views that no screen shows yet: the daily sign-in reward card (two classes, one
// card), the card that asks for the profile's interests, a balance tile and a balance header.

#include "model/ProfileMoney.h"
#include "ui/OverlayPopup.h"

#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>

// "今日签到" / "恭喜获得": today's sign-in income and tomorrow's, with "确定".
class HongBaoView : public OverlayPopup
{
    Q_OBJECT
    QML_NAMED_ELEMENT(HongBaoViewController)
    QML_UNCREATABLE("Pop-ups are made in C++; a view gets its pop-up as `controller`.")
    Q_PROPERTY(QString todayText READ todayText CONSTANT FINAL)
    Q_PROPERTY(QString tomorrowText READ tomorrowText CONSTANT FINAL)
public:
    explicit HongBaoView(QObject* parent = nullptr);

    QString viewUrl() const override { return QStringLiteral("qrc:/Yarrowlet/member/HongBaoCard.qml"); }
    void setBlock(std::function<void()> block) { m_block = std::move(block); }
    // "￥%.2f" of today's sign-in income; "明日签到可获得%.2f元" of tomorrow's.
    QString todayText() const;
    QString tomorrowText() const;

    // The button: the callback, then the card goes.
    Q_INVOKABLE void ok();
    // A tap on the overlay.
    Q_INVOKABLE void dismissCard() { dismiss(); }

private:
    std::function<void()> m_block;
};

// The same card under its other name.
class SignInView : public HongBaoView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Pop-ups are made in C++; a view gets its pop-up as `controller`.")
public:
    using HongBaoView::HongBaoView;
};

// "完善兴趣爱好\n立即获得红包": asks the member to complete the profile's interests.
class PRMaterialsAlertView : public OverlayPopup
{
    Q_OBJECT
    QML_NAMED_ELEMENT(PRMaterialsAlertViewController)
    QML_UNCREATABLE("Pop-ups are made in C++; a view gets its pop-up as `controller`.")
    Q_PROPERTY(double cardWidth READ cardWidth CONSTANT FINAL)
    Q_PROPERTY(double cardHeight READ cardHeight CONSTANT FINAL)
    Q_PROPERTY(QRectF pictureFrame READ pictureFrame CONSTANT FINAL)
public:
    explicit PRMaterialsAlertView(QObject* parent = nullptr);

    QString viewUrl() const override { return QStringLiteral("qrc:/Yarrowlet/member/PRMaterialsAlert.qml"); }
    void setBlock(std::function<void(bool)> block) { m_block = std::move(block); }
    // The card's size for a screen: width SW x 250 / 320; height 350, or 350 x SH / 568 on
    // screens 568 pt high or more.
    static QSizeF cardSize(const QSizeF& screen);
    double cardWidth() const { return m_size.width(); }
    double cardHeight() const { return m_size.height(); }
    // The picture: under the message, or centred on the card on screens 375 pt wide or more.
    QRectF pictureFrame() const;

    // "立即拿红包": the callback with true, then the card goes.
    Q_INVOKABLE void finish();
    Q_INVOKABLE void close() { dismiss(); }

private:
    QSizeF m_size;
    std::function<void(bool)> m_block;
};

// A balance tile: a label (with a hint icon for the pupil count) over a figure.
class MoneyCell
{
public:
    void setMoneyModel(const ProfileMoney& model);
    void setSelectedBg(bool selected) { m_selectedBg = selected; }
    bool selectedBg() const { return m_selectedBg; }
    QString desText() const { return m_des; }
    QString numText() const { return m_num; }
    bool iconShown() const { return m_icon; }
    // Frames for a cell of that size: the label centred on its measured width, the icon after
    // it, the figure under both.
    struct Frames
    {
        QRectF des, icon, num;
    };
    Frames layout(const QSizeF& cell) const;

private:
    bool m_selectedBg = false;
    ProfileMoney m_model;
    QString m_des;
    QString m_num;
    bool m_icon = false;
};

// Told when the balance header's button is tapped.
class ProfileHeaderDelegate
{
public:
    virtual ~ProfileHeaderDelegate() = default;
    virtual void profileHeaderDidClickBtn(class ProfileHeader* header) = 0;
};

// The balance header: "账户余额(元)", the balance, and "收入明细".
class ProfileHeader
{
public:
    void setAccountNum(const QString& text) { m_accountNum = text; }
    QString accountNum() const { return m_accountNum; }
    QString numText() const { return m_accountNum.isNull() ? QStringLiteral("0.00") : m_accountNum; }
    void setDelegate(ProfileHeaderDelegate* delegate) { m_delegate = delegate; }
    void clickBtn();
    struct Frames
    {
        QRectF des, num, moneyBg, detailBtn;
    };
    static Frames layout(const QSizeF& cell);

private:
    QString m_accountNum;
    ProfileHeaderDelegate* m_delegate = nullptr;
};
