#pragma once

#include "model/User.h"
#include "ui/BaseViewController.h"
#include "ui/PagedListModel.h"

// The income ranking ("转客排行"): one answer of "api/member/getIncomeList" fills the table;
// a row shows its place in the answer, the member's telephone and "￥%0.2f" of the income.
class UserRankViewController : public BaseViewController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made in C++; a view gets its screen as `controller`.")
    Q_PROPERTY(PagedListModel* list READ list CONSTANT FINAL)
public:
    explicit UserRankViewController(QObject* parent = nullptr);

    QUrl viewUrl() const override
    {
        return QUrl(QStringLiteral("qrc:/Yarrowlet/member/UserRankView.qml"));
    }

    void viewDidLoad() override;

    PagedListModel* list() const { return m_list; }
    TypedPagedListModel<User>* rows() const { return m_list; }

    static const RoleTable<User>& roles();

private:
    TypedPagedListModel<User>* m_list;
};
