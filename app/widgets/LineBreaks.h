#pragma once
// The program breaks lines with a carriage return alone; Qt's texts break at a line feed.

#include <QString>

namespace zelvo {

// The text with every carriage return, alone or before a line feed, made one line feed.
QString ShownLines(const QString& text);

}  // namespace zelvo
