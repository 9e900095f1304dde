/*
 * Reads QR codes with zxing-cpp on the desktop. The shared detector slot is filled lazily with the
 * desktop detector, tests may replace it, and installing nullptr brings the desktop detector back
 * on the next shared() call.
 */
#include "platform/QrCodeDetector.h"

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

namespace {
// zxing-cpp over the image's grey values.
class DesktopQrCodeDetector : public QrCodeDetector
{
public:
    QString detect(const QImage& image) const override
    {
        // The pixel count is taken in 64 bits, so large dimensions cannot overflow int before the
        // comparison with maxPixels.
        if (image.isNull() || qint64(image.width()) * image.height() > maxPixels)
            return {};
        const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
        // The stride is passed along, so scan lines padded beyond the image width are still read
        // correctly.
        const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                    int(grey.bytesPerLine()));
        ZXing::DecodeHints hints;
        hints.setFormats(ZXing::BarcodeFormat::QRCode);
        hints.setTryHarder(true);
        // Only QR codes are sought, with try-harder on; an image with no readable code gives a
        // null text.
        const ZXing::Result result = ZXing::ReadBarcode(view, hints);
        if (!result.isValid())
            return {};
        return QString::fromStdString(result.text());
    }
};

std::shared_ptr<QrCodeDetector>& current()
{
    static std::shared_ptr<QrCodeDetector> detector;
    return detector;
}
} // namespace

QrCodeDetector* QrCodeDetector::shared()
{
    if (!current())
        current() = std::make_shared<DesktopQrCodeDetector>();
    return current().get();
}

void QrCodeDetector::setShared(std::shared_ptr<QrCodeDetector> detector)
{
    current() = std::move(detector);
}
