#pragma once

#include <QHash>
#include <QJsonObject>
#include <QString>

// A small answerer on a loopback port for the scenes that show what one service answer does to
// a screen (a red packet opened or taken, the profile form loaded). While such a scene runs, the
// app's service address points at it, and the screen sends its ordinary request there; the
// address goes back to what it was when the scene ends. Any other path is answered 404.
namespace SceneAnswers {
// Starts answering each path ("api/gift/loot", no leading "/") with its JSON answer and points
// the app's service address at the answerer. A second call replaces the first.
void serve(const QHash<QString, QJsonObject>& answers);
// How many requests to `path` were answered since serve().
int answeredCount(const QString& path);
// Stops the answerer and gives the service address back.
void stop();
} // namespace SceneAnswers
