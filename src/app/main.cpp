// The process entry of the app.
//
//   yarrowlet [--api-base URL] [--push-from URL] [--ads-from URL] [sparrowly:LINK]
#include "app/AppMain.h"

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(YarrowletPlugin)

int main(int argc, char* argv[])
{
    return runApp(argc, argv);
}
