#pragma once

#include "platform/ShareSdk.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>

// A small chooser over the window that stands in, on the desktop, for another app's screen
// (a share platform, the system share sheet): a title, a message and one button per option.
// It removes itself once an option is chosen and hands the option's index to its handler.
class DesktopChooser : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Pop-ups are made in C++; a view gets its pop-up as `controller`.")
    Q_PROPERTY(QString viewUrl READ viewUrl CONSTANT FINAL)
    Q_PROPERTY(QString heading READ heading CONSTANT FINAL)
    Q_PROPERTY(QString message READ message CONSTANT FINAL)
    Q_PROPERTY(QStringList options READ options CONSTANT FINAL)
public:
    using Handler = std::function<void(int index)>;

    // Shows a chooser over the window; it deletes itself after the choice.
    static DesktopChooser* show(const QString& title, const QString& message,
                                const QStringList& options, Handler handler);

    QString viewUrl() const;
    QString heading() const { return m_title; }
    QString message() const { return m_message; }
    QStringList options() const { return m_options; }

    DesktopChooser(const QString& title, const QString& message, const QStringList& options,
                   Handler handler);

    // Picks an option (an index outside the options is ignored).
    Q_INVOKABLE void choose(int index);

private:

    QString m_title;
    QString m_message;
    QStringList m_options;
    Handler m_handler;
    bool m_done = false;
};

// Desktop stand-ins: every platform app counts as installed; a send shows a chooser with
// "成功" and "取消", and the answer comes back as the platform's callback URL through the app's
// URL entry.
class DesktopWeChatSdk : public WeChatSdk
{
public:
    bool isInstalled() const override { return true; }
    bool openApp() override;
    bool send(const WeChatMessage& message) override;
    bool openProfile(const QString& userName, const QString& extMsg, int profileType) override;
};

class DesktopQQSdk : public QQSdk
{
public:
    bool isInstalled() const override { return true; }
    bool openApp() override;
    int send(const QQMessage& message) override;
};

class DesktopWeiboSdk : public WeiboSdk
{
public:
    bool isInstalled() const override { return true; }
    bool openApp() override;
    bool send(const WeiboMessage& message) override;
};
