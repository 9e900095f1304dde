#pragma once

// What every fuzz target shares: a core application and a private, throw-away app folder, made
// once before the first input.

#include "core/AppPaths.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace FuzzSupport {
inline void start()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static QTemporaryDir home;
    AppPaths::setRoot(home.path());
    qputenv("QT_LOGGING_RULES", "yarrowlet.*=false");
}

inline QByteArray bytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}
} // namespace FuzzSupport
