#pragma once

#include "core/RequestParameters.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QUrlQuery>
#include <QVariantMap>

// Secrets and personal data never reach a log: the values under these keys print as "***".
// The secrets "password", "oldPassword", "newPassword", "verifyCode", "captcha", "token",
// "idcard", "contacts", and the member's phone number "telephone", real name "nickname" and
// birth date "birth" (exact, case-sensitive keys; nested objects are masked too).
const QStringList& maskedKeys();
bool isMaskedKey(const QString& key);

RequestParameters maskSecrets(const RequestParameters& parameters);
QJsonObject maskSecrets(const QJsonObject& object);
QVariantMap maskSecrets(const QVariantMap& map);
QUrlQuery maskSecrets(const QUrlQuery& query);

// One-line descriptions for log lines, already masked.
QString describeForLog(const RequestParameters& parameters);
// The same description as describeForLog(), added to the end of `text`.
void appendForLog(QString& text, const RequestParameters& parameters);
QString describeForLog(const QJsonObject& object);
