#pragma once
// Builds the demo title's book into a title directory: titles (184), texts (100-183), commentaries
// (400-483, 500-583, 600-683) with their page indexes (399, 490, 492), translations (700-783), word index
// (185-188), glossary (189), subject index (190-193), recitations (201-283, through the given speaker) and
// their page markers (301-383).

#include <functional>
#include <string>
#include <vector>

#include "build_context.h"

namespace zc::book {

// Speaks the pages of one supplication into Data/2NN.dat and returns each page's real start in seconds
// (zc::buildRecitation in the title build; tests give their own). Called from several threads at once.
using Reciter = std::function<std::vector<double>(const BuildContext&, int doaa, const std::vector<std::string>&)>;

struct BookStats {
    std::vector<int> lines;  // text lines per supplication
    double textSeconds = 0, recitationSeconds = 0;
};

BookStats buildBookWith(const BuildContext& context, const Reciter& reciter);

}  // namespace zc::book
