#pragma once

#include "model/MemberRecords.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

// The pop-up of one withdrawal request: a title bar coloured by kind, the request's amount,
// channel, account and receiver, and one or two buttons. The screen that owns it shows it over
// itself; a tap on the dim layer only closes it, a button closes it and then runs the handler
// with 0 (the left or only button) or 1 (the right one).
class TXRecodAlertView : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The pop-up belongs to the withdrawal records screen.")
    Q_PROPERTY(bool shown READ shown NOTIFY changed FINAL)
    Q_PROPERTY(QString titleText READ titleText NOTIFY changed FINAL)
    Q_PROPERTY(int type READ type NOTIFY changed FINAL)
    Q_PROPERTY(QString titleImage READ titleImage NOTIFY changed FINAL)
    Q_PROPERTY(QString titleColor READ titleColor NOTIFY changed FINAL)
    Q_PROPERTY(QString headText READ headText NOTIFY changed FINAL)
    Q_PROPERTY(QString headColor READ headColor NOTIFY changed FINAL)
    Q_PROPERTY(QStringList lines READ lines NOTIFY changed FINAL)
    Q_PROPERTY(QString cancelText READ cancelText NOTIFY changed FINAL)
    Q_PROPERTY(QString otherText READ otherText NOTIFY changed FINAL)
public:
    using Handler = std::function<void(TXRecodAlertView* alert, int button)>;

    explicit TXRecodAlertView(QObject* parent = nullptr);

    // Fills the pop-up (it is shown with show()).
    void setUp(const QString& title, int type, const CashRecord& message, const QString& cancelText,
               const QString& otherText, Handler handler);
    // The pop-up of a request's status; false (nothing set up) for a status outside the table.
    bool setUpFor(const CashRecord& record, Handler handler);

    bool shown() const { return m_shown; }
    QString titleText() const { return m_titleText; }
    int type() const { return m_type; }
    QString titleImage() const;
    QString titleColor() const;
    QString headText() const;
    QString headColor() const;
    QStringList lines() const;
    QString cancelText() const { return m_cancelText; }
    QString otherText() const { return m_otherText; }
    const CashRecord& message() const { return m_message; }

    Q_INVOKABLE void show();
    Q_INVOKABLE void dismiss();
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void other();

signals:
    void changed();

private:
    bool m_shown = false;
    QString m_titleText;
    int m_type = 0;
    CashRecord m_message;
    QString m_cancelText;
    QString m_otherText;
    Handler m_handler;
};
