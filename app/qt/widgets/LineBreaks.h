#pragma once
// The program breaks lines with a carriage return alone; Qt's texts break at a line feed.

#include <QString>

namespace zelvo {

// The text with every carriage return, alone or before a line feed, made one line feed.
QString ShownLines(const QString& text);

// The text with a line feed after every `width` characters of a run without blanks or line
// breaks, so a box can wrap a long number or path instead of growing as wide as it.
QString BreakLongRuns(const QString& text, qsizetype width);

}  // namespace zelvo
