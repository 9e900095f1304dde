#pragma once

// What the QML views of the balance tile and the balance header read: each holds its cell and
// the size it is laid out at.

#include "member/MemberDetachedViews.h"

#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

class MoneyCellItem : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(MoneyCellController)
    QML_UNCREATABLE("Views are made in C++; a view gets its model as `controller`.")
    Q_PROPERTY(QString desText READ desText CONSTANT FINAL)
    Q_PROPERTY(QString numText READ numText CONSTANT FINAL)
    Q_PROPERTY(bool iconShown READ iconShown CONSTANT FINAL)
    Q_PROPERTY(bool selectedBg READ selectedBg CONSTANT FINAL)
    Q_PROPERTY(QRectF desFrame READ desFrame CONSTANT FINAL)
    Q_PROPERTY(QRectF iconFrame READ iconFrame CONSTANT FINAL)
    Q_PROPERTY(QRectF numFrame READ numFrame CONSTANT FINAL)
public:
    MoneyCellItem(const MoneyCell& cell, const QSizeF& size, QObject* parent = nullptr)
        : QObject(parent), m_cell(cell), m_frames(cell.layout(size))
    {
    }

    QString desText() const { return m_cell.desText(); }
    QString numText() const { return m_cell.numText(); }
    bool iconShown() const { return m_cell.iconShown(); }
    bool selectedBg() const { return m_cell.selectedBg(); }
    QRectF desFrame() const { return m_frames.des; }
    QRectF iconFrame() const { return m_frames.icon; }
    QRectF numFrame() const { return m_frames.num; }

private:
    MoneyCell m_cell;
    MoneyCell::Frames m_frames;
};

class ProfileHeaderItem : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ProfileHeaderController)
    QML_UNCREATABLE("Views are made in C++; a view gets its model as `controller`.")
    Q_PROPERTY(QString numText READ numText CONSTANT FINAL)
    Q_PROPERTY(QRectF desFrame READ desFrame CONSTANT FINAL)
    Q_PROPERTY(QRectF numFrame READ numFrame CONSTANT FINAL)
    Q_PROPERTY(QRectF moneyBgFrame READ moneyBgFrame CONSTANT FINAL)
    Q_PROPERTY(QRectF detailBtnFrame READ detailBtnFrame CONSTANT FINAL)
public:
    ProfileHeaderItem(const QString& accountNum, const QSizeF& size, QObject* parent = nullptr)
        : QObject(parent), m_frames(ProfileHeader::layout(size))
    {
        m_header.setAccountNum(accountNum);
    }

    ProfileHeader& header() { return m_header; }
    QString numText() const { return m_header.numText(); }
    QRectF desFrame() const { return m_frames.des; }
    QRectF numFrame() const { return m_frames.num; }
    QRectF moneyBgFrame() const { return m_frames.moneyBg; }
    QRectF detailBtnFrame() const { return m_frames.detailBtn; }

    // "收入明细" tapped: the header's delegate is told.
    Q_INVOKABLE void clickBtn() { m_header.clickBtn(); }

private:
    ProfileHeader m_header;
    ProfileHeader::Frames m_frames;
};
