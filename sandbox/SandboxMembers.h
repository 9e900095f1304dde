#pragma once

#include "SandboxHttp.h"

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>

#include <functional>

class SandboxServer;

// One member of the sandbox. Money is kept in cents; the password only as a salted hash.
struct SandboxMember
{
    QString memberId;
    QString telephone;
    QString nickname;
    QString teacherId;
    QString deviceCode;
    QByteArray salt;
    QByteArray passwordHash;
    qint64 moneyCents = 0;        // balance that can be withdrawn
    qint64 totalCents = 0;        // everything ever earned
    qint64 todayCents = 0;
    qint64 yesterdayCents = 0;
    qint64 pupilIncomeCents = 0;
    qint64 todayPupilCents = 0;
    int pupilNum = 0;
    QJsonObject profile;          // the remaining record fields (menu, notice, carousel ...)
};

// Members, sessions, image captchas and SMS codes, and the member endpoints.
class SandboxMembers
{
public:
    using Handler = std::function<SandboxReply(const SandboxRequest&)>;

    explicit SandboxMembers(SandboxServer* server);

    void install(QHash<QString, Handler>& routes);

    static QByteArray hashPassword(const QByteArray& salt, const QString& password);
    static QString formatMoney(qint64 cents);

    SandboxMember* byToken(const QString& token);
    SandboxMember* byPhone(const QString& telephone);
    SandboxMember* byId(const QString& memberId);
    QList<SandboxMember> all() const { return m_members; }

    // Credits an amount to the member's balance and totals.
    void credit(const QString& memberId, qint64 cents);
    // The member record as the app reads it (never the password), with the given token.
    QJsonObject memberJson(const SandboxMember& member, const QString& token) const;

    // What the person trying the app reads in the log; tests read them here.
    QString captchaText(const QString& telephone) const { return m_captchas.value(telephone); }
    QString smsCode(const QString& telephone, int type) const;

    // The reply every endpoint gives for a token that belongs to no session.
    static SandboxReply loginExpired();

private:
    struct SmsCode
    {
        QString code;
        QDateTime expires;
        int wrongTries = 0;
    };
    enum class CodeCheck { Ok, Missing, Expired, Wrong };

    SandboxReply login(const SandboxRequest& request);
    SandboxReply captcha(const SandboxRequest& request);
    SandboxReply getVerifyCode(const SandboxRequest& request);
    SandboxReply registerMember(const SandboxRequest& request);
    SandboxReply checkVerifyCode(const SandboxRequest& request);
    SandboxReply findPassword(const SandboxRequest& request);
    SandboxReply modifyPassword(const SandboxRequest& request);
    SandboxReply getMemberInfo(const SandboxRequest& request);

    void loadSeed();
    QString issueToken(const QString& memberId);
    void dropSessions(const QString& memberId);
    void setPassword(SandboxMember& member, const QString& password);
    CodeCheck checkCode(const QString& telephone, int type, const QString& code, bool consume);
    static SandboxReply codeFailure(CodeCheck check);

    SandboxServer* m_server;
    QList<SandboxMember> m_members;
    QJsonObject m_template;
    QHash<QString, QString> m_sessions;   // token -> member id
    QHash<QString, QString> m_captchas;   // telephone -> captcha text
    QHash<QString, SmsCode> m_smsCodes;   // "type:telephone" -> code
};
