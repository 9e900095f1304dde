#pragma once

#include "model/AppConfigParts.h"
#include "model/ShareObject.h"
#include "ui/BaseViewController.h"

#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVariant>

#include <functional>

// "晒晒我的收入": the member shows off the total earned (logo, total, picture, the invite QR
// code, a slogan) and shares the page as one picture through the share panel. Nothing in the
// app opens it yet.
class ShowCashViewController : public BaseViewController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made in C++; a view gets its screen as `controller`.")
    Q_PROPERTY(QString amountText READ amountText NOTIFY amountChanged FINAL)
    Q_PROPERTY(QString descriptionText READ descriptionText CONSTANT FINAL)
    // The page drawn by composePage, as an image URL for the view.
    Q_PROPERTY(QString pageImage READ pageImage NOTIFY amountChanged FINAL)
    Q_PROPERTY(double contentHeight READ contentHeight CONSTANT FINAL)
    Q_PROPERTY(QRectF buttonFrame READ buttonFrame CONSTANT FINAL)
public:
    // Captured pages leave out the button and its margins at the end.
    static constexpr double capturedTailPoints = 75;
    // Reads a QR code in a picture; a null text when there is none.
    using QrReader = std::function<QString(const QImage& picture)>;
    // Where everything sits on the page (W = the view's width).
    struct Layout
    {
        QRectF logo, caption, total, picture, square, code, description, slogan, button;
        QSizeF contentSize;
    };
    static Layout layout(double width);

    // The page of the member's invite link (the QR code encodes it).
    explicit ShowCashViewController(const QString& inviteLink = QString(), QObject* parent = nullptr);
    ~ShowCashViewController() override;

    QUrl viewUrl() const override { return QUrl(QStringLiteral("qrc:/Yarrowlet/member/ShowCashView.qml")); }
    void viewDidLoad() override;
    void rightItemTapped() override { share(); }

    void loadAmountMoney();
    QString inviteLink() const { return m_inviteLink; }
    QString amountText() const { return m_amount; }
    // The configuration's "shareIncomeDesc"; none without it.
    QString descriptionText() const;
    QImage codeImage() const { return m_code; }
    QString pageImage() const;
    double contentHeight() const;
    QRectF buttonFrame() const;

    // Installs a QR reader in place of the platform's detector (nullptr: the detector again).
    static void setQrReader(QrReader reader);

    // The button: share:.
    Q_INVOKABLE void submit() { share(); }
    // Captures the page and opens the share panel.
    void share();
    // The platforms the panel offers: the configuration's shown ones, else QQ, WeChat, Moments
    // and Weibo made here.
    static QList<ShareConfig> platforms();
    // A platform chosen on the panel.
    void choose(int code);
    // The page as a picture, without its last 75 pt; null when there is nothing to draw.
    QImage captureScrollView() const;
    // Reads the QR code of the captured page and says what it holds in an alert.
    void longPressCodeView();
    // The page drawn at that size (the part of the content it covers).
    QImage composePage(const QSizeF& size) const;

    QImage shareImg() const { return m_shareImg; }
    const ShareObject& shareObject() const { return m_object; }

signals:
    void amountChanged();

private:
    QString m_inviteLink;
    QString m_amount;
    QImage m_code;
    QImage m_shareImg;
    ShareObject m_object;
    QString m_pageFile;
    int m_pageVersion = 0;

    void drawPage();
};
