#pragma once

#include <QObject>
#include <QTimer>

// A pull beyond the top of a web page made with the mouse wheel, the desktop's way to drag a
// page down past its top. The turns that pull (the page at its top, the wheel turned towards
// the user) add up to one pull, in points: a notch of 120 eighths of a degree pulls 30 pt. Any
// other turn scrolls the page and ends the pull short. A page that acts when the wheel rests
// gives a rest time: the pull then ends once no turn came for that long, and `rested` says how
// far it went.
class WheelPull : public QObject
{
    Q_OBJECT
public:
    // Points pulled by one eighth of a degree of wheel turn.
    static constexpr double pointsPerEighth = 0.25;

    // restMs 0: the pull ends only when a turn scrolls the page or the owner resets it.
    explicit WheelPull(int restMs = 0, QObject* parent = nullptr);

    // One wheel turn seen over the page: angleDeltaY in eighths of a degree, positive towards
    // the user; atTop, the page was scrolled to its top. Returns the points pulled so far.
    double turn(bool atTop, double angleDeltaY);
    double pulled() const { return m_pulled; }
    // Drops the pull under way (the owner acted on it).
    void reset();
    // The wheel rested: a pull under way ends and is reported.
    void rest();
    const QTimer& restTimer() const { return m_rest; }

signals:
    void rested(double points);

private:
    double m_pulled = 0;
    QTimer m_rest;
};
