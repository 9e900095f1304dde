#pragma once

#include <QByteArray>
#include <QString>

class QImage;

// Random digit texts and the pictures the sandbox draws itself. Everything is drawn with lines
// and fills only, so no font is needed and a plain QCoreApplication is enough.
namespace SandboxCaptcha {
QString digits(int count);
// A 138 x 55 PNG showing the digits as segment figures over a noisy background.
QByteArray png(const QString& text);
// The PNG bytes of an image.
QByteArray encodePng(const QImage& image);
// A square or poster-sized PNG in a colour derived from the name (icons, avatars, banners,
// the invite poster background).
QByteArray picture(const QString& name);
} // namespace SandboxCaptcha
