#pragma once

// The app's log output: every message goes to stderr as Qt's default message handler writes it
// ("category: message", the category left out for the default one, one line each), but the
// debug and information lines of the main thread are gathered and written together, at most
// `gatherMs` after the first of them, rather than one write to stderr each. The request road
// logs every request, and that write cost more than building the line. Warnings and worse,
// lines from other threads and a full buffer write out at once, after what was gathered, so
// the order stays; what is gathered is written when the application object goes.
namespace LogOutput {
constexpr int gatherMs = 50;

// Installs the writer as the message handler, in the thread of the application object (which
// must exist). Without effect when QT_MESSAGE_PATTERN asks for another format: Qt's own
// handler writes that.
void install();
// Writes out the lines gathered so far.
void flush();
// Puts back the handler that was in force before install().
void uninstall();
} // namespace LogOutput
