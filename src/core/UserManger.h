#pragma once

#include "model/AppConfigParts.h"
#include "model/User.h"

#include <QImage>
#include <QJsonObject>
#include <QObject>
#include <QSet>

#include <optional>

// The session singleton. The session lives in the cached member answer "usr.txt", the
// user-defaults flag "is_login" and the user-defaults "access_token" (see User); this class
// turns them into the current member and ends the session.
class UserManger : public QObject
{
    Q_OBJECT
public:
    static UserManger* manger();
    // Clean state: no held member, poster, notice or sign record; isExit false.
    static void resetForTests();

    // The current member, rebuilt from "usr.txt" on every call: from "data"."member" when
    // "data" holds "member", else from "data" itself. The result is also held until the next
    // call.
    User user();
    // Holds a member until the next user() call replaces it.
    void setUser(const User& user);

    // Logged in: the user-defaults boolean "is_login" (false when missing).
    bool isAutoLogin() const;
    void setAutoLogin(bool login);

    // End the session: isExit false, the notification ("login_failed" / "login_to_register")
    // posted for a later turn of the loop, "is_login" false, the invite poster dropped and the
    // member documents deleted.
    void logout();
    void regist();
    // Ends the session quietly (no notification) and forgets the last login token too: the
    // session belongs to a service the app no longer talks to.
    void dropSession();

    // The push service's answer to setting the alias; only logged.
    void tagsAliasCallback(int rescode, const QSet<QString>& tags, const QString& alias);

    // Never set by the app: always absent.
    const std::optional<Sign>& sign() const { return m_sign; }
    void setSign(const std::optional<Sign>& sign) { m_sign = sign; }

    // The composed invite poster shared by invite shares; null when none is composed.
    QImage shareToWxTimelineImage() const { return m_shareToWxTimelineImage; }
    void setShareToWxTimelineImage(const QImage& image) { m_shareToWxTimelineImage = image; }

    const std::optional<QJsonObject>& notice() const { return m_notice; }
    void setNotice(const std::optional<QJsonObject>& notice) { m_notice = notice; }

    // True asks the image tab, the member tab and the mission list to log out when they next
    // appear.
    bool isExit() const { return m_isExit; }
    void setIsExit(bool exit) { m_isExit = exit; }

private:
    explicit UserManger(QObject* parent = nullptr);
    void endSession(const QString& notification);
    void clearSession();

    User m_user;
    std::optional<Sign> m_sign;
    QImage m_shareToWxTimelineImage;
    std::optional<QJsonObject> m_notice;
    bool m_isExit = false;
};
