#pragma once

// Small views of the app core that no screen of the app uses: a notice bar, a text view with a
// placeholder, a button with its image above its title, coach marks that record each shown step,
// and an empty process-wide centre. They stand on their own (DetachedViewHost shows one over
// the window), for the tests and the screenshot tool.

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "ui/OverlayPopup.h"

#include "ui/BaseNavigationController.h"

// A one-line notice bar (yellow, 30 pt): the notice's title across the bar and a close button.
// Tapping a titled notice pushes its link as a web page on the stack of the screen showing it.
class MTipView : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(MTipViewController)
    QML_UNCREATABLE("Views are made in C++; a view gets its model as `controller`.")
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(bool closed READ isClosed NOTIFY closedChanged FINAL)
public:
    MTipView(const QRectF& frame, const QVariantMap& notice, QObject* parent = nullptr);
    static MTipView* initWithFrame(const QRectF& frame, const QVariantMap& notice) { return new MTipView(frame, notice); }

    QRectF frame() const { return m_frame; }
    QVariantMap notice() const { return m_notice; }
    QString title() const { return m_notice.value(QStringLiteral("title")).toString(); }
    QRectF contentFrame() const { return QRectF(0, 0, m_frame.width(), 30); }
    QRectF onOffFrame() const { return QRectF(m_frame.width() - 30, 0, 30, 30); }
    bool isClosed() const { return m_closed; }
    // The screen whose stack the notice's page is pushed on.
    void setNavigation(BaseNavigationController* navigation) { m_navigation = navigation; }

    Q_INVOKABLE void showDetail();
    Q_INVOKABLE void close();

signals:
    void closedChanged();

private:
    QRectF m_frame;
    QVariantMap m_notice;
    QPointer<BaseNavigationController> m_navigation;
    bool m_closed = false;
};

// A text view that shows a placeholder in its own colour while it has no text and is not being
// edited. `text` never returns the placeholder.
class EMTextView : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(EMTextViewController)
    QML_UNCREATABLE("Views are made in C++; a view gets its model as `controller`.")
    Q_PROPERTY(QString shownText READ shownText NOTIFY shownChanged FINAL)
    Q_PROPERTY(QColor shownColor READ shownColor NOTIFY shownChanged FINAL)
public:
    explicit EMTextView(QObject* parent = nullptr);

    QString text() const;
    // Only a non-empty text is taken (in the content colour).
    void setText(const QString& text);
    void setTextColor(const QColor& color);
    QString placeholder() const { return m_placeholder; }
    void setPlaceholder(const QString& placeholder);
    QColor placeholderColor() const { return m_placeholderColor; }
    void setPlaceholderColor(const QColor& color) { m_placeholderColor = color; }
    QColor contentColor() const { return m_contentColor; }
    bool editing() const { return m_editing; }

    // What the view shows, and in which colour.
    QString shownText() const { return m_shown; }
    QColor shownColor() const { return m_shownColor; }

    // The view's begin- and end-editing events.
    Q_INVOKABLE void startEditing();
    Q_INVOKABLE void finishEditing();
    // The member typed: the shown text follows.
    Q_INVOKABLE void typed(const QString& text);

signals:
    void shownChanged();

private:
    bool placeholderShown() const;

    QColor m_contentColor = Qt::black;
    QColor m_placeholderColor = Qt::lightGray;
    bool m_editing = false;
    QString m_placeholder;
    QString m_shown;
    QColor m_shownColor = Qt::black;
};

// A button that draws its image over the top 70 % and its title under it.
namespace CustomButton {
QRectF imageRectForContentRect(const QRectF& content);
QRectF titleRectForContentRect(const QRectF& content);
} // namespace CustomButton

// Coach marks over the window: one picture per step (0 to 5), moved on by a tap anywhere; each
// step shown writes its own key into the user defaults.
class UserBootView : public OverlayPopup
{
    Q_OBJECT
    QML_NAMED_ELEMENT(UserBootViewController)
    QML_UNCREATABLE("Pop-ups are made in C++; a view gets its pop-up as `controller`.")
    Q_PROPERTY(QString bootImage READ bootImage NOTIFY indexChanged FINAL)
    Q_PROPERTY(QRectF bootFrame READ bootFrame NOTIFY indexChanged FINAL)
public:
    static constexpr int AnimationMs = 100;

    UserBootView(const QRectF& frame, int index, QObject* parent = nullptr);

    QString viewUrl() const override { return QStringLiteral("qrc:/Yarrowlet/ui/UserBootView.qml"); }
    int index() const { return m_index; }
    void setIndex(int index);
    QString bootImage() const { return m_image; }
    QRectF bootFrame() const { return m_frame; }

    Q_INVOKABLE void changeIndex();

    // The number of tabs of the window's tab bar (1 when there is none).
    static int tabCount();

signals:
    void indexChanged();

private:
    int m_index = 0;
    QString m_image;
    QRectF m_frame;
};

// The process-wide centre; it has no operation of its own.
class ManageCenter
{
public:
    static ManageCenter* manger();

private:
    ManageCenter() = default;
};
