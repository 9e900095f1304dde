#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The channel editor's header bar: "切换栏目", the drag hint "拖拽可以排序" (sort mode only) and
// the sort button, titled "点击排序" or, in sort mode, "完成". Sort mode is the button's
// selected state; each switch posts "sortBtnClick" at once, so every channel button follows
// before the switch returns.
class BYDeleteBar : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The header bar is made by the home screen")
    Q_PROPERTY(double top READ top NOTIFY topChanged)
    Q_PROPERTY(double barWidth READ barWidth CONSTANT)
    Q_PROPERTY(double barHeight READ barHeight CONSTANT)
    Q_PROPERTY(bool sortSelected READ sortSelected NOTIFY sortChanged)
    Q_PROPERTY(QString sortTitle READ sortTitle NOTIFY sortChanged)
public:
    // The bar at `frame`; it moves itself up by its own height when made.
    explicit BYDeleteBar(const QRectF& frame, QObject* parent = nullptr);

    double top() const { return m_top; }
    void setTop(double top);
    double barWidth() const { return m_width; }
    double barHeight() const { return m_height; }
    bool sortSelected() const { return m_sortSelected; }
    QString sortTitle() const;
    bool hintVisible() const { return m_sortSelected; }

    // The sort button's tap (also the host's answer to a long press).
    Q_INVOKABLE void sortBtnClick();

signals:
    void topChanged();
    void sortChanged();

private:
    double m_top;
    double m_width;
    double m_height;
    bool m_sortSelected = false;
};
