#pragma once
// What the program says about itself.

#include <string_view>

#include "Version.h"

namespace zelvo {

// The program's name, two blanks and who made it.
inline constexpr std::string_view kBalloonTitle = "Zelvo  by the Zelvo developers";
inline constexpr std::string_view kAboutText =
    "Zelvo version " ZELVO_VERSION "\rMade by the Zelvo developers\rhttps://zelvo.invalid/";

}  // namespace zelvo
