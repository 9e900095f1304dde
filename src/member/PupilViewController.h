#pragma once

#include "model/AppConfigParts.h"
#include "model/ShareObject.h"
#include "ui/BaseViewController.h"

#include <QImage>
#include <QUrl>

#include <memory>

class InviteAssets;

// The recruiting page: the member's invite code (the member id), the 200 pt QR code of the
// invite link, and the share button (also the right item): WeChat chat and Moments go through
// the system share sheet with the invite poster, the other platforms through the share manager
// with a link share. The poster is drawn once per screen.
class PupilViewController : public BaseViewController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made in C++; a view gets its screen as `controller`.")
    Q_PROPERTY(QString inviteCode READ inviteCode NOTIFY inviteCodeChanged FINAL)
    // The 200 pt QR code of the invite link (a QImage, for an ImageCanvas).
    Q_PROPERTY(QVariant qrCode READ qrCode NOTIFY inviteCodeChanged FINAL)
public:
    static constexpr int qrCodeSize = 200;

    explicit PupilViewController(QObject* parent = nullptr);
    ~PupilViewController() override;

    QUrl viewUrl() const override
    {
        return QUrl(QStringLiteral("qrc:/Yarrowlet/member/PupilView.qml"));
    }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    QString inviteCode() const { return m_inviteCode; }
    QVariant qrCode() const { return QVariant::fromValue(m_QRCodeImage); }
    QImage QRCodeImage() const { return m_QRCodeImage; }
    QImage shareToWxTimelineImage() const { return m_shareToWxTimelineImage; }
    // The icon of link shares: "shareIcon.txt", then the downloaded icon.
    QImage shareImage() const;
    // The invite link of the member with the configured invite page.
    static QString inviteLink();

    // The share button and the right item.
    void rightItemTapped() override;
    Q_INVOKABLE void submit();
    // What the panel chose: WeChat chat and Moments go to the system sheet.
    void shareChosen(int code);
    // The platform list of the panel: the configured entries whose `show` is not 0, else QQ,
    // 微信, 朋友圈, 微博.
    static QList<ShareConfig> platforms();

signals:
    void inviteCodeChanged();

private:
    void downloadImage();
    void drawShareToWXTimelineImage();
    void shareAction();

    QString m_inviteCode;
    QImage m_QRCodeImage;
    QImage m_shareToWxTimelineImage;
    ShareObject m_object;
    int m_type = 0;
    std::unique_ptr<InviteAssets> m_assets;
};
