#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The full-screen guide shown once per app version: pages of artwork to swipe through and a
// "跳过" button. Leaving it (the button, or dragging more than 50 pt past the start of the last
// page) stores the version's seen mark in the user defaults: key = the version code, value
// "new_version_have_show". It is a pop-up over the window; its QML view pages and animates.
class AppWelcomeView : public QObject
{
    Q_OBJECT
    // Named apart from its view, AppWelcomeView.qml.
    QML_NAMED_ELEMENT(AppWelcomeViewController)
    QML_UNCREATABLE("Pop-ups are made in C++; a view gets its pop-up as `controller`.")
    Q_PROPERTY(QUrl viewUrl READ viewUrl CONSTANT FINAL)
    Q_PROPERTY(int count READ count CONSTANT FINAL)
    Q_PROPERTY(QStringList pageImages READ pageImages CONSTANT FINAL)
    Q_PROPERTY(double pageWidth READ pageWidth CONSTANT FINAL)
    Q_PROPERTY(double pageHeight READ pageHeight CONSTANT FINAL)
    Q_PROPERTY(Leaving leaving READ leaving NOTIFY leavingChanged FINAL)
public:
    enum Leaving { Staying, FadingOut, SlidingLeft };
    Q_ENUM(Leaving)

    static constexpr double animationSeconds = 0.36;
    static constexpr double dragPastEnd = 50;
    static constexpr int defaultPageCount = 4;
    static constexpr const char* seenValue = "new_version_have_show";

    // The guide in the screen's frame with `count` pages (a count below 1 has no pages).
    explicit AppWelcomeView(int count, QObject* parent = nullptr);

    QUrl viewUrl() const { return QUrl(QStringLiteral("qrc:/Yarrowlet/app/AppWelcomeView.qml")); }
    int count() const { return m_count; }
    QStringList pageImages() const;
    double pageWidth() const;
    double pageHeight() const;
    Leaving leaving() const { return m_leaving; }

    // The skip button: stores the mark, fades out, then leaves the window.
    Q_INVOKABLE void dismiss();
    // A drag ended at this horizontal content offset: past the end, it stores the mark, slides
    // out to the left, then leaves the window; otherwise nothing.
    Q_INVOKABLE void scrollViewDidEndDragging(double contentOffsetX);
    // A drag ended: the offset is the content offset when the pointer went down plus the
    // pointer's travel to the left. The pages follow a drag past the last one only damped
    // (the flick's overshoot), so their own offset would ask for about twice the drag.
    Q_INVOKABLE void dragEnded(double offsetAtPress, double travel);

    // Whether this version's guide was left already.
    static bool seen();
    // The guide is due: no seen mark, and the configuration's API URL does not begin with
    // "http://app-store".
    static bool shouldShow();
    // Adds a guide over the window; it removes and deletes itself when left.
    static AppWelcomeView* showOverWindow(int count = defaultPageCount);

signals:
    void leavingChanged();
    // The guide has left the window.
    void finished();

private:
    void storeMark();
    void leave(Leaving how);

    int m_count;
    Leaving m_leaving = Staying;
    QTimer m_leaveTimer;
};
