#pragma once
// The captions table of the demo title (captions.tsv beside Data/): for each button of a screen, what its
// picture says, so the program can give the button that accessible name. Lines "ScreenClass<TAB>Control<TAB>
// Arabic<TAB>English"; a line naming the screen's own class as the control names the screen. Written from the
// captions the pictures are drawn with (captions.h, whose topics and lists come from texts/title_names.h), so a
// button is named as its picture reads.

#include <QByteArray>

#include <filesystem>

namespace zc::pictures {

inline constexpr const char* kCaptionsFile = "captions.tsv";

QByteArray controlCaptionsTable();
void writeControlCaptions(const std::filesystem::path& out);

} // namespace zc::pictures
