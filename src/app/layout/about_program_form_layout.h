#pragma once
// Geometry of the about-program screen (TAboutProgramForm): the credits page, the two links and the exit.
// All controls lie in ScrollBox1, which fills the screen, so these are screen coordinates too.

#include <QRect>

namespace layout::TAboutProgramForm {

inline constexpr QRect ScrollBox1{0, 0, 800, 600};
inline constexpr QRect BackImg{0, 0, 800, 600};
inline constexpr QRect PersonsImg{242, 380, 316, 180};
inline constexpr QRect InternetLbl{428, 329, 127, 17};
inline constexpr QRect InternetImg{426, 330, 130, 15};
inline constexpr QRect EMailLbl{148, 329, 161, 17};
inline constexpr QRect EMailImg{146, 330, 165, 15};
inline constexpr QRect ExitImg{386, 563, 30, 30};

}  // namespace layout::TAboutProgramForm
