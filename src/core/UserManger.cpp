/*
 * Keeps the one session object for the app. user() rebuilds the current member from the cached
 * answer "usr.txt" on every call and holds the result. logout() and regist() post their
 * notification, then delete the session files, turn off the login flag and drop the invite poster.
 * dropSession() clears the same state with no notification, and also removes the stored access
 * token and the held member. The auto-login flag lives in user defaults, so it outlives the
 * process; the held member, poster, notice and sign record do not.
 */
#include "core/UserManger.h"

#include "core/AppPaths.h"
#include "core/Interface.h"
#include "core/LogCategories.h"
#include "core/Utilities.h"
#include "platform/UserDefaults.h"

#include <QDebug>

namespace {
const QString kLoginFlag = QStringLiteral("is_login");
} // namespace

UserManger::UserManger(QObject* parent)
    : QObject(parent)
{
}

UserManger* UserManger::manger()
{
    // Created on the first call and never deleted. It has no parent, so it lives until the process
    // ends.
    static UserManger* instance = new UserManger;
    return instance;
}

void UserManger::resetForTests()
{
    UserManger* m = manger();
    m->m_user = User();
    m->m_sign.reset();
    m->m_shareToWxTimelineImage = QImage();
    m->m_notice.reset();
    m->m_isExit = false;
}

User UserManger::user()
{
    // Stays undefined when the file cannot be read, so the member is then built from an undefined
    // value.
    QJsonValue member = QJsonValue::Undefined;
    if (const auto document = Interface::readFileFromPath(QStringLiteral("usr.txt"))) {
        const QJsonValue data = document->value(QStringLiteral("data"));
        const QJsonObject dataObject = data.toObject();
        if (data.isObject() && dataObject.contains(QStringLiteral("member"))) {
            // An empty or non-object "member" counts as absent.
            if (const auto found = Read::object(dataObject, QStringLiteral("member")))
                member = *found;
        } else {
            // Any other "data" is taken as the member itself: an object without "member", or a
            // value that is not an object.
            member = data;
        }
    }
    m_user = makeRecord<User>(member);
    return m_user;
}

void UserManger::setUser(const User& user)
{
    m_user = user;
}

bool UserManger::isAutoLogin() const
{
    return UserDefaults::standard().boolForKey(kLoginFlag);
}

void UserManger::setAutoLogin(bool login)
{
    UserDefaults::standard().setObject(login, kLoginFlag);
}

void UserManger::logout()
{
    endSession(QStringLiteral("login_failed"));
}

void UserManger::regist()
{
    endSession(QStringLiteral("login_to_register"));
}

void UserManger::endSession(const QString& notification)
{
    // Delivered on a later turn of the loop: observers see the session already ended.
    Utilities::postNotification(notification);
    clearSession();
}

void UserManger::dropSession()
{
    clearSession();
    UserDefaults::standard().removeObjectForKey(QStringLiteral("access_token"));
    UserDefaults::standard().synchronize();
    // Cleared last because clearSession leaves the held member in place; only dropSession forgets
    // it.
    m_user = User();
}

void UserManger::clearSession()
{
    m_isExit = false;
    setAutoLogin(false);
    // The invite poster carries the member's own invite link; the next member must not
    // share it.
    m_shareToWxTimelineImage = QImage();
    // Deletes all four cached documents, including the member answer that user() reads.
    for (const char* name : {"token.txt", "privacy.txt", "usr.txt", "withdraw.txt"})
        Interface::deleteFileWithFileName(QString::fromLatin1(name));
    // A copy of one of them that a cut-off save left aside goes with them.
    AppPaths::removeAsideCopies(AppPaths::documents());
}

void UserManger::tagsAliasCallback(int rescode, const QSet<QString>& tags, const QString& alias)
{
    const QStringList tagList(tags.cbegin(), tags.cend());
    qCInfo(lcPush).noquote() << QStringLiteral("rescode: %1, \ntags: %2, \nalias: %3\n")
                             .arg(QString::number(rescode), tagList.join(QStringLiteral(", ")),
                                  alias);
}
