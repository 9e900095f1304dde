#pragma once

#include "model/BaseList.h"
#include "model/RoleTable.h"

// The member centre's list records: income lines, withdrawal requests, pupils and wake-up
// sentences. Every field is read as text, as the service sends it.

// One income line.
class CashDetail : public BaseModel
{
protected:
    void readFields(const JsonFields& fields) override;

public:
    QString title;    // "title"
    QString date;     // "date"
    QString money;    // "amount"
    QString imageUrl; // "imageUrl": the thumbnail, empty for none

    // The signed amount a row shows: the text unchanged when its number is below 0, else "+"
    // before it (also for 0 and for a text that is not a number).
    static QString moneyText(const QString& money);
    static const RoleTable<CashDetail>& roles();
};
using CashDetailList = TypedList<CashDetail>;

// One withdrawal request.
class CashRecord : public BaseModel
{
protected:
    void readFields(const JsonFields& fields) override;

public:
    QString amount;
    QString createDatetime;
    QString createTime;
    QString id;
    QString status; // an integer as text: see WithdrawStatus
    QString targetAccount;
    QString targetAccountClient; // "alipay" or else WeChat
    QString date;
    QString userRemark; // the receiver's name
    QString reason;     // why a withdrawal failed

    static const RoleTable<CashRecord>& roles();
};
using CashRecordList = TypedList<CashRecord>;

// What a withdrawal request's status means on screen: its row text and colour, and the pop-up
// a tap opens. The status is the text's leading integer (a missing or odd text counts as 0).
struct WithdrawStatus
{
    bool known = false;      // false: no status text and no pop-up
    QString rowText;         // "排队中", ...
    QString rowColor;        // "#rrggbb"
    QString alertTitle;      // the pop-up's title
    int alertType = 0;       // 0 paid, 1 queued, 2 in process or failed
    bool cancellable = false; // the pop-up offers "取消提现"

    static int value(const QString& status);
    static WithdrawStatus of(const QString& status);
};

// One pupil of the member.
class PupilRank : public BaseModel
{
protected:
    void readFields(const JsonFields& fields) override;

public:
    QString ranking;
    QString telephone;
    QString member_id;
    QString money;
    bool selected = false; // screen state, never from JSON

    static const RoleTable<PupilRank>& roles();
};
using PupilRankList = TypedList<PupilRank>;

// One wake-up sentence of the service.
class Message : public BaseModel
{
protected:
    void readFields(const JsonFields& fields) override;

public:
    QString id;
    QString message; // "name"
    bool selected = false; // screen state, never from JSON

    static const RoleTable<Message>& roles();
};
using MessageList = TypedList<Message>;

namespace MoneyText {
// "￥%0.2f" of a text's number (0 for a text that is not one).
QString yuan(double value);
QString yuan(const QString& text);
} // namespace MoneyText
