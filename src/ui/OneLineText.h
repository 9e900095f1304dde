#pragma once

#include <QString>

// What a one-line label can show of a service text. A label across the window shows a few dozen
// wide characters, or at most a couple of hundred narrow ones, and elides the rest; yet a label
// handed 20,000 characters lays them all out and keeps a glyph of each. Controllers hand their
// one-line labels at most oneLineLimit characters of such a text (a surrogate pair is never
// split) and the label elides it: an ordinary text is handed on unchanged.
constexpr qsizetype oneLineLimit = 256;
QString oneLineText(const QString& text);
