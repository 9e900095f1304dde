#pragma once

#include <QByteArray>
#include <QString>

// Where the app keeps its files. Everything lives under one private root (0700):
//   <root>/Documents      the document store (cached answers, channel lists, ...)
//   <root>/settings.ini   the user defaults
// The root is the platform's app-data folder, or $YARROWLET_HOME, or what a test sets.
// Caches (the list images) live in <root>/Caches when the root is $YARROWLET_HOME or set by a
// test, else in the platform's cache folder; they may be deleted at any time.
namespace AppPaths {
QString root();
void setRoot(const QString& path); // tests: a temporary folder; empty returns to the default
QString documents();               // created on demand, 0700
QString settingsFile();
QString caches();                  // created on demand, 0700
// Creates a folder (and its parents) readable by the owner only.
bool makePrivateDir(const QString& path);
// Makes `bytes` the whole content of the owner-only (0600) file `path`: written aside, flushed
// and checked, then moved over the older file. False when any step fails; the older file is then
// kept as it was.
bool writePrivateFile(const QString& path, const QByteArray& bytes);
// Removes the copies that writes left aside in `folder` when the process was killed before
// moving them into place ("<name>.XXXXXX", six letters or digits, and the settings' "<name>.new").
// Call it only where no write of this process is under way (at start, at logout).
void removeAsideCopies(const QString& folder);
} // namespace AppPaths
