#pragma once
// What the program says about itself.

#include <QString>

namespace zelvo {

inline const QString kProgramName = QStringLiteral("Zelvo");
// The program's name, two blanks and who made it.
inline const QString kBalloonTitle = QStringLiteral("Zelvo  by the Zelvo developers");
inline const QString kAboutText = QStringLiteral(
    "Zelvo version 1.0\rMade by the Zelvo developers\rhttps://zelvo.invalid/");

}  // namespace zelvo
