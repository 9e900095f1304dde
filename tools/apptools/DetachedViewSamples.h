#pragma once

// The small views no screen holds yet, each on a page of its own with demo content: for the QML
// view test and the screenshot scenes.

#include <QList>
#include <QString>

#include <functional>

class DetachedViewHost;

struct DetachedViewSample
{
    QString name; // "ui/noticeBar", ...
    std::function<DetachedViewHost*()> make;
};

// Without pictures, the photos and covers are left empty (for tests, which have no service).
QList<DetachedViewSample> detachedViewSamples(bool withPictures = true);
