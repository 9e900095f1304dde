// The document store's read path on any file content: a stored document is outside input (a
// damaged or hostile file must read as absent, never crash). A document that reads is written
// back and read again, which must give the same document.
#include "FuzzSupport.h"

#include "core/Interface.h"

#include <QFile>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool started = (FuzzSupport::start(), true);
    Q_UNUSED(started);
    const QString name = QStringLiteral("fuzz_document");
    {
        QFile file(Interface::documentsPath(name));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(FuzzSupport::bytes(data, size));
    }
    const std::optional<QJsonObject> document = Interface::readFileFromPath(name);
    if (document && Interface::writeFile(*document, name)) {
        const std::optional<QJsonObject> again = Interface::readFileFromPath(name);
        if (!again || *again != *document) // what the store wrote itself reads back as it was
            std::abort();
    }
    return 0;
}
