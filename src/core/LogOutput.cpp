/*
 * Replaces Qt's message handler with one that writes the default "category: message" lines to
 * stderr itself. Main-thread debug and info lines are gathered in one shared buffer under a mutex.
 * A single-shot timer, parented to the application object, writes that buffer out later. Any other
 * message, or a buffer grown past kMaxGathered, writes everything out at once with the gathered
 * lines first. install() needs the application object to exist. uninstall() flushes, puts back the
 * earlier handler and deletes the timer.
 */
#include "core/LogOutput.h"

#include <QCoreApplication>
#include <QMutex>
#include <QPointer>
#include <QStringEncoder>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {
// Past this many gathered bytes the lines are written at once.
constexpr qsizetype kMaxGathered = 16 * 1024;

// Process-wide state shared by handle(), flush(), install() and uninstall(). lock guards gathered.
// timer is a QPointer, so it reads null once the timer object has been deleted.
struct Output
{
    QMutex lock;
    QByteArray gathered;
    QPointer<QTimer> timer;
    QtMessageHandler previous = nullptr;
    bool installed = false;
};

Output& output()
{
    static Output o;
    return o;
}

void writeOut(QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    // A write interrupted by a signal is retried. Any other error, or a write of zero bytes,
    // abandons the rest of the bytes.
    while (left > 0) {
        const ssize_t written = ::write(STDERR_FILENO, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            break;
        data += written;
        left -= written;
    }
    bytes.truncate(0); // keeps the room for the next lines
}

// The line Qt's default message pattern makes ("%{if-category}%{category}: %{endif}%{message}"),
// in UTF-8 as Qt writes it, with its newline.
void appendLine(QByteArray& out, const QMessageLogContext& context, const QString& message)
{
    // The "default" category is the one plain qDebug() uses, and Qt's default pattern leaves its
    // name out.
    if (context.category && std::strcmp(context.category, "default") != 0) {
        out.append(context.category);
        out.append(": ", 2);
    }
    QStringEncoder utf8(QStringEncoder::Utf8);
    const qsizetype start = out.size();
    // requiredSpace gives the worst-case byte count for the UTF-16 length, and one more byte holds
    // the newline. The truncate afterwards trims the buffer to what the encoder actually wrote.
    out.resize(start + utf8.requiredSpace(message.size()) + 1);
    char* end = utf8.appendToBuffer(out.data() + start, message);
    *end++ = '\n';
    out.truncate(end - out.constData());
}

bool onMainThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    Output& o = output();
    // Gathering needs the timer, which is present only between install() and the post routine. It
    // also needs the main thread, because the timer lives there and can only be started from its
    // own thread.
    const bool gather = (type == QtDebugMsg || type == QtInfoMsg) && o.timer && onMainThread();
    QMutexLocker locker(&o.lock);
    const bool first = o.gathered.isEmpty();
    appendLine(o.gathered, context, message);
    // A line that is not gathered is appended behind the gathered ones before the write, so stderr
    // keeps the order in which lines were logged.
    if (!gather || o.gathered.size() >= kMaxGathered) {
        writeOut(o.gathered);
        return;
    }
    // Only the first line of a batch starts the timer, so a batch waits at most gatherMs after its
    // first line, not after its last.
    if (first && !o.timer->isActive())
        o.timer->start();
}
} // namespace

namespace LogOutput {

void install()
{
    Output& o = output();
    // A set QT_MESSAGE_PATTERN asks for a format this handler does not reproduce, so Qt's own
    // handler stays in place.
    if (o.installed || !QCoreApplication::instance() || qEnvironmentVariableIsSet("QT_MESSAGE_PATTERN"))
        return;
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setSingleShot(true);
    timer->setInterval(gatherMs);
    QObject::connect(timer, &QTimer::timeout, timer, &flush);
    o.timer = timer;
    o.installed = true;
    o.previous = qInstallMessageHandler(handle);
    // The application object goes: what was gathered is written, and later lines at once.
    qAddPostRoutine([] {
        flush();
        // With the timer pointer null, handle() no longer gathers and writes every later line at
        // once.
        output().timer = nullptr;
    });
}

void flush()
{
    Output& o = output();
    QMutexLocker locker(&o.lock);
    if (o.timer)
        o.timer->stop();
    writeOut(o.gathered);
}

void uninstall()
{
    Output& o = output();
    if (!o.installed)
        return;
    flush();
    qInstallMessageHandler(o.previous);
    // If the post routine already ran, the QPointer is null and this delete does nothing.
    delete o.timer.data();
    o.timer = nullptr;
    o.previous = nullptr;
    o.installed = false;
}

} // namespace LogOutput
