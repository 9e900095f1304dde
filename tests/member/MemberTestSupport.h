#pragma once

// What the member pages' tests share: the demo member signed in with the sandbox, and a row's
// role value as a view reads it.
#include "core/Interface.h"
#include "core/UserManger.h"
#include "ui/PagedListModel.h"

#include <QJsonObject>
#include <QtTest>

namespace MemberTest {

inline QVariant roleValue(const PagedListModel* model, int row, const QByteArray& role)
{
    return model->data(model->index(row), model->roleNames().key(role));
}

// Signs the sandbox's demo member in and keeps the answer as the app does.
inline bool signIn()
{
    bool done = false;
    Interface::request(QStringLiteral("api/member/login"), Interface::Method::POST,
                       {{QStringLiteral("telephone"), QStringLiteral("13800000000")},
                        {QStringLiteral("password"), QStringLiteral("123456")}},
                       nullptr, [](const QJsonValue& answer, const Error&) {
                           Interface::writeFile(answer.toObject(), QStringLiteral("usr.txt"));
                       }, [&] { done = true; });
    if (!QTest::qWaitFor([&] { return done; }))
        return false;
    return !UserManger::manger()->user().token.isEmpty();
}

} // namespace MemberTest
