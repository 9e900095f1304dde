#pragma once

#include "share/SharePopup.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

// The two cards shown after the daily sign-in: the reward card (YarroSiginAlertView, code 0)
// and the already-signed card (YarroSiginedAlertView, code -132). Both are modal: a tap on the
// dimmed area does nothing; the close button closes; the main button closes and then runs the
// caller's callback at once (the invite share).
class SigninCard : public SharePopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Sign-in cards are shown by the member tab and the pages")
    Q_PROPERTY(QString priceLine READ priceLine CONSTANT FINAL)
public:
    using Block = std::function<void()>;

    void setBlock(Block block) { m_block = std::move(block); }
    QString priceLine() const { return m_priceLine; }

    Q_INVOKABLE void close() { dismiss(); }
    Q_INVOKABLE void buttonAction();

    // The amount texts from the configuration's arrays. The single form when the first two
    // entries are equal values or both missing, else the range form; a missing entry shows as
    // nothing.
    static QString rewardLineFor(const std::optional<QJsonArray>& sign);
    static QString priceLineFor(const std::optional<QJsonArray>& shareCirclePrice);

protected:
    SigninCard();

private:
    QString m_priceLine;
    Block m_block;
};

class YarroSiginAlertView : public SigninCard
{
    Q_OBJECT
    QML_NAMED_ELEMENT(YarroSiginAlertViewController)
    QML_UNCREATABLE("Sign-in cards are shown by the member tab and the pages")
    Q_PROPERTY(QString rewardLine READ rewardLine CONSTANT FINAL)
    Q_PROPERTY(QString money READ money NOTIFY moneyChanged FINAL)
public:
    YarroSiginAlertView();
    QString viewUrl() const override;

    QString rewardLine() const { return m_rewardLine; }
    // "%.2f" of the credited amount; empty until setIncome().
    QString money() const { return m_money; }
    // A text or a number; anything that does not read as a number is 0.
    void setIncome(const QJsonValue& income);

signals:
    void moneyChanged();

private:
    QString m_rewardLine;
    QString m_money;
};

class YarroSiginedAlertView : public SigninCard
{
    Q_OBJECT
    QML_NAMED_ELEMENT(YarroSiginedAlertViewController)
    QML_UNCREATABLE("Sign-in cards are shown by the member tab and the pages")
public:
    YarroSiginedAlertView() = default;
    QString viewUrl() const override;
};
