#pragma once

#include <QImage>
#include <QString>

#include <memory>

// Finds a QR code in an image and reads its text ("识别二维码"). On a phone this is the
// system's own detector; the desktop reads it with zxing-cpp. Tests may install their own.
class QrCodeDetector
{
public:
    virtual ~QrCodeDetector() = default;
    // The text of a QR code found in the image; a null text when there is none (or the image is
    // null). Only QR codes are looked for; an image larger than maxPixels is not searched.
    virtual QString detect(const QImage& image) const = 0;

    // 4096 x 4096: a poster is far smaller; anything larger is not read.
    static constexpr qint64 maxPixels = qint64(4096) * 4096;

    static QrCodeDetector* shared();
    // Installs a detector (tests); nullptr returns to the desktop one.
    static void setShared(std::shared_ptr<QrCodeDetector> detector);
};
