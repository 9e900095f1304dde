#pragma once

#include "model/AppConfigParts.h"
#include "model/BaseModel.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>

#include <optional>

// The start-up configuration: the "data" of the answer to "api/app/start".
// Texts are null when the configuration was built from an absent object (no cached start
// answer) and empty when the key is missing. Arrays and objects read with the array/object
// kinds are std::nullopt when missing or empty.
//
// Building one (initWithAttribute) stores its `token` under the user-defaults key "token" and
// writes the defaults to disk; an absent token removes the key.
class AppConfig : public BaseModel
{
protected:
    void readFields(const JsonFields& fields) override;

public:
    bool logon = false;        // "logon"
    bool startsReload = false; // "startsReload": true repeats the start request
    int limitCash = 0;         // "limitCash"
    QString inviteUrl;         // "inviteUrl"
    QString missionUrl;        // "missionUrl"
    QString apiUrl;            // "apiUrl"; null when absent
    QString qqDomain;          // "qqDomain"
    QString weiboDomain;       // "weiboDomain"
    std::optional<QJsonArray> tab_menu;          // "homeMenu"
    QList<TabMenu> tab;                          // "tabMenu": one per element, never absent
    std::optional<QJsonArray> imageShareButtons; // "imageMoneyButton" (texts)
    std::optional<QJsonArray> sign;              // "signin" (texts)
    std::optional<QJsonArray> shareCirclePrice;  // "shareCirclePrice" (texts)
    QList<ShareConfig> shareConfig;              // "inviteShareUrl": one per element, never absent
    QString shareList;         // "shareList"
    // "shareImage" taken as stored: Undefined when the key is missing, Null when null.
    QJsonValue shareImage = QJsonValue::Undefined;
    bool starts = false;       // "starts"
    QString token;             // "token"
    QString wechatId;          // "wechatId"
    std::optional<Version> version; // "version": built whenever the value is an object, even {}
    std::optional<Share> share;     // "share": same rule as `version`
    std::optional<QJsonObject> wxConfig;          // "open"."weixin"; "appId" is the WeChat app id
    std::optional<QJsonObject> shareInterval;     // "shareLimit": "times", "interval" (minutes)
    std::optional<QJsonObject> contentButtonText; // "contentButtonText"
    std::optional<QJsonObject> h5Url;             // "h5Url": "regProtocol", "about", ...
    Ad memberIncomeAd; // "ad"."memberIncome", always built
    Ad memberInfoAd;   // "ad"."memberInfo", always built
    Ad openScreenAd;   // "ad"."openScreen", always built
    Ad ad;             // "adOpenScreen", always built

    // The text under `key` of one of the object fields (h5Url, contentButtonText, wxConfig...):
    // the null text when the object or the key is absent or the value is not a text.
    static QString entry(const std::optional<QJsonObject>& object, const QString& key);
};
