#pragma once

#include <QByteArray>
#include <QImage>

class QIODevice;

// Decodes a picture within an allocation limit, so that a hostile or broken file gives no image
// instead of exhausting memory; turned as its metadata says. A null image when it is no picture.
QImage decodeImage(QIODevice* device, int allocationLimitMegabytes);
QImage decodeImage(const QByteArray& data, int allocationLimitMegabytes);
