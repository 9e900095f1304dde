#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// A pop-up "added over the window": shown through the window's overlays, animated in by its QML
// view while `shown` is true, and removed when its closing animation ends. It deletes itself
// once removed.
class OverlayPopup : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Pop-ups are made in C++; a view gets its pop-up as `controller`.")
    Q_PROPERTY(QString viewUrl READ viewUrl CONSTANT FINAL)
    Q_PROPERTY(bool shown READ isShown NOTIFY shownChanged FINAL)
    Q_PROPERTY(int animationMs READ animationMs CONSTANT FINAL)
public:
    virtual QString viewUrl() const = 0;
    bool isShown() const { return m_shown; }
    bool isDismissing() const { return m_dismissing; }
    // How long the opening and closing animations run.
    int animationMs() const { return m_animationMs; }

    Q_INVOKABLE void show();
    Q_INVOKABLE void dismiss();

signals:
    void shownChanged();

protected:
    OverlayPopup(QObject* parent, int animationMs) : QObject(parent), m_animationMs(animationMs) {}

private:
    int m_animationMs;
    bool m_shown = false;
    bool m_dismissing = false;
};
