#pragma once

#include "model/BaseModel.h"

// The small records nested in the start-up configuration.

// The newest app version known to the service.
class Version : public BaseModel
{
protected:
    void readFields(const JsonFields& fields) override;

public:
    QString date;       // "date", text
    int dtu = 0;        // "dtu", integer
    QString introduce;  // "introduce", text: release notes of the update prompt
    bool isForce = false; // "isForce", boolean: the update cannot be postponed
    QString platform;   // "platform", text
    QString url;        // "url", text: where "现在更新" leads
    int versionInt = 0; // "versionInt", integer: compared with the app's version code
    QString versionSn;  // "versionSn", text
};

// One tab of the main screen.
class TabMenu : public BaseModel
{
protected:
    void readFields(const JsonFields& fields) override;

public:
    int index = 0; // "index", integer
    int show = 0;  // "show", integer: the tab is shown when 1
    QString name;  // "name", text: the tab title
};

// One ad slot.
class Ad : public BaseModel
{
protected:
    void readFields(const JsonFields& fields) override;

public:
    QString adPositionId; // "adPositionId", formatted text: the ad network's slot id
    bool isOpen = false;  // "isOpen", boolean
};

// Texts of the invite share.
class Share : public BaseModel
{
protected:
    void readFields(const JsonFields& fields) override;

public:
    QString title;  // "title", text
    QString descri; // "description", text
    QString icon;   // "icon", text: URL of the invite icon
};

// Sign-in amounts.
class Sign : public BaseModel
{
protected:
    void readFields(const JsonFields& fields) override;

public:
    bool todaySign = false;         // "todaySign", boolean
    float todaySignIncome = 0;      // "todaySignIncome", float
    float tomorrowSignIncome = 0;   // "tomorrowSignIncome", float
};

// One platform of a share panel.
class ShareConfig : public BaseModel
{
protected:
    void readFields(const JsonFields& fields) override;

public:
    int platform = 0; // "platform", integer: a share code 1 to 5, anything else gives 0
    QString title;    // "title", text: the label under the platform's icon
    int show = 0;     // "show", integer: whether the platform is offered
};
