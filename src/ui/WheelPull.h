#pragma once

#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

// The pull-to-refresh of a web page, the same rule for every page that has one. A pull beyond
// the page's top ends in a release: the end of a drag, or, since a web view cannot be dragged
// beyond its top with the desktop's mouse, the wheel resting after turns that pulled. The turns
// that pull (the page at its top, the wheel turned towards the user) add up to one pull, in
// points: a notch of 120 eighths of a degree pulls 30 pt. Any other turn scrolls the page and
// ends the pull short. A release beyond `distance` starts the refresh: `refreshing` holds for
// refreshShownMs whatever the page does, and refreshRequested() asks the page to load. A refresh
// under way is not started again. The page's header (PullRefreshHeader.qml) shows `pulled`
// against `distance`, then `refreshing`.
class WheelPull : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A web page's pull is made by its controller.")
    Q_PROPERTY(double pulled READ pulled NOTIFY pulledChanged FINAL)
    Q_PROPERTY(double distance READ distance CONSTANT FINAL)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged FINAL)
public:
    // Points pulled by one eighth of a degree of wheel turn.
    static constexpr double pointsPerEighth = 0.25;
    // The wheel resting this long releases the pull (ms).
    static constexpr int restMs = 200;
    // The header says it refreshes this long, whatever the page does (ms).
    static constexpr int refreshShownMs = 1000;

    // True when a pull of `pulled` points released refreshes: strictly beyond the distance.
    static bool releases(double pulled, double distance) { return pulled > distance; }

    explicit WheelPull(double distance, QObject* parent = nullptr);

    // One wheel turn seen over the page: angleDeltaY in eighths of a degree, positive towards
    // the user; atTop, the page was scrolled to its top. Returns the points pulled so far.
    double turn(bool atTop, double angleDeltaY);
    // The wheel rested: the pull under way is released.
    void rest();
    // A pull of `points` beyond the top ended (a drag's end); the pull under way is dropped.
    void release(double points);
    // Drops the pull under way, nothing released.
    void reset();

    // The refresh: the header shows it and the page is asked to load. Nothing while one runs.
    void beginRefreshing();
    void endRefreshing();

    double pulled() const { return m_pulled; }
    double distance() const { return m_distance; }
    bool refreshing() const { return m_refreshing; }
    const QTimer& restTimer() const { return m_rest; }
    const QTimer& refreshEndTimer() const { return m_refreshEnd; }

signals:
    void refreshRequested();
    void pulledChanged();
    void refreshingChanged();

private:
    void setPulled(double points);

    const double m_distance;
    double m_pulled = 0;
    bool m_refreshing = false;
    QTimer m_rest;
    QTimer m_refreshEnd;
};
