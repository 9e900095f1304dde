#pragma once

#include "model/AppConfig.h"
#include "model/BaseList.h"
#include "model/RoleTable.h"

#include <QImage>

#include <optional>

// One feed article.
class Home : public BaseModel
{
protected:
    void readFields(const JsonFields& fields) override;

public:
    QString id;    // formatted text: "contentId" of share reports
    QString cover; // "cover" + "?imageView2/2/w/200/h/160", always
    QString createDatetime;
    QString createTime;
    QString discount;
    QString income;
    int isHighPrice = 0; // 2: a Moments share is rate limited
    QString memberId;
    QString readCount;
    QString shareCount;
    QString source;
    QString status;
    QString tag;
    QString threshold;
    QString title;
    QString type; // 20 has no QQ or Weibo variant
    QString url;
    QImage image; // the downloaded cover, set by whoever fetched it
    QString shareUrl;
    QList<ShareConfig> shareConfig; // never absent
    QString descri; // "description"
    int quickShare = 0;
    int showPrice = 0;
    std::optional<QJsonObject> weixin;
    int shareType = 0; // lenient integer

    // The article's URL with its host replaced by the configured QQ (Weibo) domain; computed on
    // each read from the current configuration; null when there is no variant.
    QString qqURL() const;
    QString weiboURL() const;

    // The rule behind qqURL and weiboURL, for a given domain.
    static QString urlOnDomain(const QString& url, const QString& type, const QString& domain);

    // What a feed row shows of an article ("id" is the role "homeId").
    static const RoleTable<Home>& roles();
};

// The page of feed articles: "count", "lastPage", "type", "page" and "list" (never absent),
// read like every typed page.
using HomeList = TypedList<Home>;
