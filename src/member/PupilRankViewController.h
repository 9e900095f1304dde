#pragma once

#include "model/MemberRecords.h"
#include "ui/BaseViewController.h"
#include "ui/PagedListModel.h"

// My pupils: the member's pupils page by page ("api/member/getPupilList") under a
// "排名 / 徒弟 / 进贡收益" header; the " 识别徒弟" item uploads the address book's numbers
// ("api/member/syncMemberContacts") so the service can tell which contacts are pupils; the
// bottom button opens the wake-up messages. Both are enabled only while the list has rows
// (before the first answer, both are).
class PupilRankViewController : public BaseViewController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made in C++; a view gets its screen as `controller`.")
    Q_PROPERTY(PagedListModel* list READ list CONSTANT FINAL)
    Q_PROPERTY(bool toolBarEnabled READ toolBarEnabled NOTIFY enabledChanged FINAL)
    Q_PROPERTY(bool identifyEnabled READ identifyEnabled NOTIFY enabledChanged FINAL)
public:
    explicit PupilRankViewController(QObject* parent = nullptr);

    QUrl viewUrl() const override
    {
        return QUrl(QStringLiteral("qrc:/Yarrowlet/member/PupilRankView.qml"));
    }

    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;

    PagedListModel* list() const { return m_list; }
    TypedPagedListModel<PupilRank>* rows() const { return m_list; }
    bool toolBarEnabled() const { return m_toolBarEnabled; }
    bool identifyEnabled() const { return m_identifyEnabled; }
    // An address-book read or an upload is under way (a second tap waits for it).
    bool identifying() const { return m_identifying; }

    // The identify item.
    void rightItemTapped() override;
    Q_INVOKABLE void identify_pupil();
    Q_INVOKABLE void loadNew();
    Q_INVOKABLE void loadMore();
    // The wake-up button: the wake-up messages, presented in their own stack.
    Q_INVOKABLE void send_msg();

signals:
    void enabledChanged();

private:
    void setEnabledStates(bool toolBar, bool identify);
    void upload(const QString& payload);

    TypedPagedListModel<PupilRank>* m_list;
    bool m_toolBarEnabled = true;
    bool m_identifyEnabled = true;
    bool m_identifying = false;
};
