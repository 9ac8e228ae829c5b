#pragma once
// What the program says about itself.

#include <QString>

#include "Version.h"

namespace zelvo {

// The program's name, two blanks and who made it.
inline const QString kBalloonTitle = QStringLiteral("Zelvo  by the Zelvo developers");
inline const QString kAboutText =
    QStringLiteral("Zelvo version " ZELVO_VERSION "\rMade by the Zelvo developers\rhttps://zelvo.invalid/");

}  // namespace zelvo
