#pragma once

#include "ui/OverlayPopup.h"
#include "model/YarroPushMessage.h"

#include <QPointer>
#include <QString>
#include <QUrl>

// Told what happened to a push card (the main screen).
class YarroCommonMsgViewDelegate
{
public:
    virtual ~YarroCommonMsgViewDelegate() = default;
    virtual void yarroCommMsgViewButtonClose(const YarroPushMessage& message) = 0;
    virtual void yarroCommMsgViewButtonClick(const YarroPushMessage& message) = 0;
};

// The pop-up card of one push message, over a dimmed window: the message's icon, title,
// content image and action button, with a close button under the card. It grows in from half
// size and, when closed, fades and shrinks back before it removes itself.
class YarroCommonMsgView : public OverlayPopup
{
    Q_OBJECT
    // Named apart from its view, YarroCommonMsgView.qml.
    QML_NAMED_ELEMENT(YarroCommonMsgViewController)
    QML_UNCREATABLE("Pop-ups are made in C++; a view gets its pop-up as `controller`.")
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(QString buttonTitle READ buttonTitle CONSTANT FINAL)
    Q_PROPERTY(QUrl iconUrl READ iconUrl CONSTANT FINAL)
    Q_PROPERTY(QString iconPlaceholder READ iconPlaceholder CONSTANT FINAL)
    Q_PROPERTY(bool showsIcon READ showsIcon CONSTANT FINAL)
    Q_PROPERTY(QUrl contentUrl READ contentUrl CONSTANT FINAL)
    Q_PROPERTY(double cardScale READ cardScale NOTIFY shownChanged FINAL)
public:
    static constexpr int AnimationMs = 360;
    static constexpr double cardWidth = 250;
    static constexpr double cardHeight = 310;

    explicit YarroCommonMsgView(QObject* parent = nullptr);

    QString viewUrl() const override;

    // Keeps the message and fills the card from it.
    void setMessage(const YarroPushMessage& message) { m_message = message; }
    const YarroPushMessage& message() const { return m_message; }
    YarroPushMessage& message() { return m_message; }

    // Held without ownership; a delegate that is gone is not called.
    void setDelegate(YarroCommonMsgViewDelegate* delegate, QObject* delegateObject);

    QString title() const { return m_message.title; }
    QString buttonTitle() const { return m_message.button; }
    // The message's pictures as the image network may fetch them (https, or http on this
    // machine); empty for anything else, a local file among it.
    QUrl iconUrl() const;
    // "msg_article", "msg_image" or "msg_task"; none for a notice.
    QString iconPlaceholder() const;
    bool showsIcon() const { return m_message.messageType != YarroPushMessage::Notice; }
    QUrl contentUrl() const;
    // 0.5 before it is shown and while it closes, 1 while shown.
    double cardScale() const { return isShown() ? 1.0 : 0.5; }

    // Closing animation, then the card leaves the window.
    void close() { dismiss(); }
    // The close button: the delegate hears of it first, then the card closes.
    Q_INVOKABLE void closeAction();
    // The action button: the card closes first, then the delegate hears of it.
    Q_INVOKABLE void buttonAction();

private:
    YarroCommonMsgViewDelegate* delegate() const;

    YarroPushMessage m_message;
    YarroCommonMsgViewDelegate* m_delegate = nullptr;
    QPointer<QObject> m_delegateObject;
};
