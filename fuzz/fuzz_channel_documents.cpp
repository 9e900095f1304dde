// The channel documents ("menu.txt", "all_menu.txt", "local_menu.text") on any file content:
// read through the document store and turned into the channel list as the start-up does.
#include "FuzzSupport.h"

#include "core/ConfigManger.h"
#include "core/Interface.h"

#include <QFile>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool started = (FuzzSupport::start(), true);
    Q_UNUSED(started);
    const QString name = QStringLiteral("menu.txt");
    {
        QFile file(Interface::documentsPath(name));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(FuzzSupport::bytes(data, size));
    }
    const MenuList channels = ConfigManger::channelsOfDocument(name);
    ConfigManger::channelArray(Interface::readFileFromPath(name));
    channels.menus();
    return 0;
}
