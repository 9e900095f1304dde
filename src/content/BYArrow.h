#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

// The button at the right end of the channel titles that opens and closes the channel editor.
// Each open or close turns its arrow by half a turn.
class BYArrow : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The arrow is made by the home screen")
    Q_PROPERTY(double rotation READ rotation NOTIFY rotationChanged)
public:
    explicit BYArrow(QObject* parent = nullptr) : QObject(parent) {}

    void setArrowBtnClick(std::function<void()> block) { m_arrowBtnClick = std::move(block); }

    // Degrees the arrow image is turned.
    double rotation() const { return m_rotation; }
    void rotateHalfTurn()
    {
        m_rotation += 180;
        emit rotationChanged();
    }

    Q_INVOKABLE void ArrowClick()
    {
        if (m_arrowBtnClick)
            m_arrowBtnClick();
    }

signals:
    void rotationChanged();

private:
    double m_rotation = 0;
    std::function<void()> m_arrowBtnClick;
};
