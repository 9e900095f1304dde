/*
 * Builds the income ranking screen around a typed list model of User rows, read through a fixed
 * role table. Loading starts when the view loads, with the status hud shown.
 */
#include "member/UserRankViewController.h"

#include "member/MemberList.h"
#include "model/MemberRecords.h"
#include "platform/Analytics.h"
#include "ui/StatusHud.h"

UserRankViewController::UserRankViewController(QObject* parent)
    : BaseViewController(parent)
    , m_list(new TypedPagedListModel<User>(roles(), this))
{
    MemberList::setUp(m_list, this, QStringLiteral("api/member/getIncomeList"), Interface::Method::GET,
                      false);
    // One answer, no page parameter and no next page.
    m_list->setRequest(QStringLiteral("api/member/getIncomeList"), Interface::Method::GET, [](int) {
        return RequestParameters{{QStringLiteral("token"), MemberList::token()}};
    });
    PagedListModel::Rules rules;
    rules.nextPages = false;
    m_list->setRules(rules);
}

const RoleTable<User>& UserRankViewController::roles()
{
    // The table is built once on first use and shared by every screen; moneyText is computed from
    // amountMoney for each row.
    static const RoleTable<User> table =
        RoleTable<User>()
            .field("telephone", &User::telephone)
            .computed("moneyText", [](const User& user) { return MoneyText::yuan(user.amountMoney); });
    return table;
}

void UserRankViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    Analytics::event(QStringLiteral("me_top"));
    setTitle(QStringLiteral("转客排行"));
    StatusHud::show();
    m_list->refresh();
}
