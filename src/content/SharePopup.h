#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// A share pop-up "added over the window": shown through the window's overlays, animated in by
// its QML view while `shown` is true, and removed 0.2 s after it starts dismissing. It deletes
// itself once removed.
class SharePopup : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Pop-ups are made in C++; a view gets its pop-up as `controller`.")
    Q_PROPERTY(QString viewUrl READ viewUrl CONSTANT FINAL)
    Q_PROPERTY(bool shown READ isShown NOTIFY shownChanged FINAL)
    Q_PROPERTY(QColor surfaceColor READ surfaceColor CONSTANT FINAL)
public:
    static constexpr int AnimationMs = 200;

    virtual QString viewUrl() const = 0;
    // The panel's or card's own colour: white at alpha 0.9.
    static QColor surfaceColor() { return QColor::fromRgbF(1, 1, 1, 0.9f); }
    bool isShown() const { return m_shown; }
    bool isDismissing() const { return m_dismissing; }

    Q_INVOKABLE void show();
    Q_INVOKABLE void dismiss();

signals:
    void shownChanged();

protected:
    explicit SharePopup(QObject* parent = nullptr) : QObject(parent) {}

private:
    bool m_shown = false;
    bool m_dismissing = false;
};
