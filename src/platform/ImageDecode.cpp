/*
 * Decodes images through QImageReader with a caller-given allocation limit in megabytes and
 * automatic orientation; the byte-array form wraps the data in a read-only buffer and decodes
 * through the device form.
 */
#include "platform/ImageDecode.h"

#include <QBuffer>
#include <QImageReader>

QImage decodeImage(QIODevice* device, int allocationLimitMegabytes)
{
    QImageReader reader(device);
    reader.setAllocationLimit(allocationLimitMegabytes);
    reader.setAutoTransform(true);
    return reader.read();
}

QImage decodeImage(const QByteArray& data, int allocationLimitMegabytes)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    return decodeImage(&buffer, allocationLimitMegabytes);
}
