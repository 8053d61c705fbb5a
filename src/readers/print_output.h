#pragma once
// Sending a printout where the printer set-up points: a printer of the system, or a PDF file. A PDF is made in
// memory and written with content::writeFileSafely, so a file is complete or not written at all (an older file
// of that name stays as it was), and a failure comes back as a sentence naming the file and the reason. Every
// print to a file first asks for its file: the print dialog offers the last one and asks before replacing it.

#include <QString>

#include <functional>
#include <vector>

#include "readers/print_layout.h"

class QPrinter;
class QWidget;

namespace ui {
class Dialogs;
}

namespace readers {

// Whether a print on this printer needs the print dialog first: a PDF file to name, or no usable printer.
bool printNeedsDialog(const QPrinter& printer);

// Draws the pages on the printer; an empty string when done, else the sentence for the user.
QString printPages(const std::vector<PrintPage>& pages, QPrinter& printer);

}  // namespace readers
