/*
 * Turns the program's carriage-return line breaks into line feeds and splits long runs that have
 * no blanks; both return new strings.
 */
#include "app/qt/widgets/LineBreaks.h"

namespace zelvo {

QString ShownLines(const QString& text) {
  QString shown = text;
  shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return shown;
}

QString BreakLongRuns(const QString& text, qsizetype width) {
  QString out;
  out.reserve(text.size() + text.size() / width);
  qsizetype run = 0;
  for (const QChar c : text) {
    if (c.isSpace()) {
      run = 0;
    } else if (run == width) {
      out += QLatin1Char('\n');
      run = 1;
    } else {
      ++run;
    }
    out += c;
  }
  return out;
}

}  // namespace zelvo
