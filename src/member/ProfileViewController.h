#pragma once

#include "member/InvitePoster.h"
#include "member/SystemEnvelope.h"
#include "model/User.h"
#include "ui/BaseViewController.h"
#include "ui/TabRoot.h"

#include <QImage>
#include <QJsonObject>
#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "member/ProfileMenuModel.h"
#include "member/ReusableProfileHeaderView.h"


// The member tab: the header with the member's figures, the server-driven menu grid, the notice
// bar, the red packet, the daily sign-in with its cards and the invite share of the poster.
// Every appearance refreshes the member record and the poster's parts.
class ProfileViewController : public BaseViewController, public TabRoot
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The member tab is made by the tab shell")
    Q_PROPERTY(ReusableProfileHeaderView* header READ header CONSTANT FINAL)
    Q_PROPERTY(ProfileMenuModel* menu READ menu CONSTANT FINAL)
    Q_PROPERTY(double headerHeight READ headerHeight NOTIFY userChanged FINAL)
    Q_PROPERTY(double itemWidth READ itemWidth CONSTANT FINAL)
    Q_PROPERTY(double itemHeight READ itemHeight CONSTANT FINAL)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged FINAL)
    Q_PROPERTY(bool tipShown READ tipShown NOTIFY tipChanged FINAL)
    Q_PROPERTY(QString tipTitle READ tipTitle NOTIFY tipChanged FINAL)
public:
    // The reply code of a sign-in already done today.
    static constexpr int ReplyCodeAlreadySignedIn = -132;
    static constexpr double tipHeight = 30;

    explicit ProfileViewController(double width = 375, QObject* parent = nullptr);
    ~ProfileViewController() override;

    QUrl viewUrl() const override { return QUrl(QStringLiteral("qrc:/Yarrowlet/member/ProfileView.qml")); }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void tapTabBarAgain() override;

    ReusableProfileHeaderView* header() const { return m_header; }
    ProfileMenuModel* menu() const { return m_menu; }
    const User& user() const { return m_user; }
    double headerHeight() const;
    double itemWidth() const { return (m_width - 1) / 3; }
    double itemHeight() const { return std::floor((m_width - 1) * 0.8 / 3); }
    bool refreshing() const { return m_refreshing; }
    bool tipShown() const { return m_tipShown; }
    QString tipTitle() const { return m_tipTitle; }
    bool loadAdSucess() const { return m_loadAdSucess; }
    SystemEnvelope* envelope() const { return m_envelope; }
    QImage shareToWxTimelineImage() const { return m_shareToWxTimelineImage; }
    QImage shareBackgroundImage() const { return m_assets.shareBackgroundImage(); }
    int type() const { return m_type; }

    // Shows a member record (the header, menu and title) without storing it.
    void setUser(const User& user);

    // The pull-to-refresh action.
    Q_INVOKABLE void refreshData();
    // The pull-to-refresh header begins refreshing (a pull released, the tab tapped again) and
    // runs refreshData(); it ends when the member answer has come. Nothing while one runs.
    Q_INVOKABLE void beginRefreshing();
    // Dismisses a red packet card, then asks for the member record.
    void loadDataSource();
    void showRedPackage(bool show);
    void addTipWithString(const std::optional<QJsonObject>& notice);
    Q_INVOKABLE void closeTip();
    Q_INVOKABLE void showNoticeDetail();
    // A tap on the grid's item.
    Q_INVOKABLE void selectItem(int index);
    void gotoNomoarlVctr(const UserMenu& entry);
    // The daily sign-in request.
    void signIn();
    // The callback of the sign-in cards: the invite share.
    void share();
    void shareAction();
    void downloadImage();
    void drawShareToWXTimelineImage();
    // Nine fixed tiles ("icon", "des"), made once; the grid shows the member's menu instead.
    const QList<QVariantMap>& functionData();
    // Pushes the show-my-income page.
    void clickShai();

signals:
    void userChanged();
    void refreshingChanged();
    void tipChanged();

private:
    void applyAnswer(const QJsonObject& reply);
    void push(BaseViewController* screen);
    void setRefreshing(bool refreshing);
    void updateTitle();

    double m_width;
    ReusableProfileHeaderView* m_header;
    ProfileMenuModel* m_menu;
    User m_user;
    bool m_loadAdSucess = false;
    bool m_tipOnce = false;
    bool m_tipShown = false;
    QString m_tipTitle;
    bool m_refreshing = false;
    QPointer<SystemEnvelope> m_envelope;
    InviteAssets m_assets;
    QImage m_shareToWxTimelineImage;
    int m_type = 0;
    QList<QVariantMap> m_functionData;
};
