#pragma once

#include "model/BaseModel.h"
#include "model/ShareCodes.h"

#include <QByteArray>
#include <QImage>
#include <QString>

// What one share sends and how it is reported. Never read from JSON: the sharing screen fills it.
// Absent texts are null QStrings; an absent image is a null QImage.
class ShareObject : public BaseModel
{
public:
    QString share_id;   // item id, reported as "contentId" or "missionId" ("noid" for invites)
    QString url;        // the web page shared
    QString cover;      // preview image URL
    QString title;
    QString descri;
    QImage image;       // the thumbnail, or the image shared when there is no url
    QByteArray imgData; // unused
    float income = 0;
    int purpose = 0;    // SharePurpose
    bool report = false; // report after the platform confirms
    int reportPath = 0;  // non-zero: the image report endpoint
    int isHighPrice = 0; // 2: a Moments share is rate limited
    QString wxAppId;     // WeChat app id to register before sending
};
