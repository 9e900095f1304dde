#pragma once

#include "model/BaseList.h"
#include "model/BaseModel.h"
#include "model/Campaign.h"
#include "model/Gift.h"
#include "model/UserMenu.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>

#include <optional>

// The member record of the login, sign-up or member-info answer.
//
// The token rule: the reader takes "token" (empty text when missing or null). A member built
// from an absent object has no token of its own and carries the last stored login token (the
// user-defaults "access_token", or the empty text when none is stored). A non-empty token is
// stored as "access_token" at construction, so "access_token" always holds the last non-empty
// login token; an empty one leaves the stored token alone. After construction `token` is never
// null.
class User : public BaseModel
{
protected:
    void readFields(const JsonFields& fields) override;

public:
    float amountMoney = 0;        // "amountMoney", float
    QString deviceCode;           // "deviceCode", text
    QString memberId;             // "memberId", formatted text: the push alias, the invite uid
    QString nickname;             // "nickname", text
    QString avatar;               // "avatar", text: avatar image URL
    float money = 0;              // "money", float
    float discount = 0;           // "discount", float
    QString password;             // "password", text
    QString point;                // "point", text
    QString sex;                  // "sex", text
    QString status;               // "status", text
    QString teacherId;            // "teacherId", text
    QString telephone;            // "telephone", text
    QString token;                // "token", text; see the token rule above
    QString threshold;            // "threshold", text
    QString type;                 // "type", text
    QString pupilNum;             // "pupilNum", text
    QString pupilPayIncome;       // "pupilPayIncome", text
    QString todayPupilPayIncome;  // "todayPupilPayIncome", text
    QString todayIncome;          // "todayIncome", text
    QString yesterdayIncome;      // "yesterdayIncome", text
    QString withdrawNotice;       // "withdrawNotice", text
    QString cashUrl;              // "cashUrl", text: the withdrawal web page
    int messageCount = 0;         // "message", integer
    int materials = 0;            // "materials", integer
    std::optional<QJsonObject> notice;  // "notice", object: the member tab's notice bar
    std::optional<QJsonArray> carousel; // "carousel", array: the member header's banners
    QList<UserMenu> appMyMenu;    // "appMyMenu": one per element, never absent
    Gift gift;                    // "gift", always built (null texts when missing)
    Campaign campaign;            // "campaign", always built (null texts when missing)
    bool isAuth = false;          // "isAuth", boolean: identity confirmed
    float canCash = 0;            // "canCash", float

    // The user-defaults key of the last non-empty login token.
    static QString accessTokenKey();
};

// A page of ranked members (the income ranking).
using UserRankList = TypedList<User>;
