#pragma once

#include "model/MemberRecords.h"
#include "ui/BaseViewController.h"
#include "ui/PagedListModel.h"

#include <QVariant>

#include <memory>

class BannerAd;

// The income details: the member's income lines page by page ("api/journal/getMemberIncome"),
// each with its signed amount ("+5.00", "-5.00" unchanged), and the income banner ad at the top
// when the configuration's member-income slot is open.
class CashDetailViewController : public BaseViewController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made in C++; a view gets its screen as `controller`.")
    Q_PROPERTY(PagedListModel* list READ list CONSTANT FINAL)
    Q_PROPERTY(bool bannerShown READ bannerShown CONSTANT FINAL)
    Q_PROPERTY(QVariant bannerImage READ bannerImage NOTIFY bannerImageChanged FINAL)
public:
    explicit CashDetailViewController(QObject* parent = nullptr);
    ~CashDetailViewController() override;

    QUrl viewUrl() const override
    {
        return QUrl(QStringLiteral("qrc:/Yarrowlet/member/CashDetailView.qml"));
    }

    void viewDidLoad() override;

    PagedListModel* list() const { return m_list; }
    TypedPagedListModel<CashDetail>* rows() const { return m_list; }
    // The banner of the income slot; null when the slot is closed or has no id.
    BannerAd* banner() const { return m_banner.get(); }
    bool bannerShown() const { return m_bannerShown; }
    // What the banner shows (a QImage): null until the ad network has drawn it.
    QVariant bannerImage() const;
    // The member tapped the banner (the ad network opens its content).
    Q_INVOKABLE void bannerTapped();

    // The pull-to-refresh header's action (page 1) and the footer's (the next page).
    Q_INVOKABLE void loadNew();
    Q_INVOKABLE void loadMore();

signals:
    void bannerImageChanged();

private:
    TypedPagedListModel<CashDetail>* m_list;
    std::unique_ptr<BannerAd> m_banner;
    bool m_bannerShown = false;
};
