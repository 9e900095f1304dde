#pragma once

#include "model/User.h"

#include <QObject>

// The session singleton.
class UserManger : public QObject
{
    Q_OBJECT
public:
    static UserManger* manger();
    static void resetForTests();

    User user();
    void setUser(const User& user);
    bool isAutoLogin() const;
    void setAutoLogin(bool login);
    void logout();
    void regist();
};
