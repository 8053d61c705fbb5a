#pragma once
// Every media file the title plays, by number, with the kind of media the player expects in it.
//
// Most files are always played. An audio list's recording is played only from a row of its list that has an
// entry, so it is needed only then: Data/700.dat, the sixth row of list 5, is also the name the book gives the
// introduction's English translation (7NN with NN = 00), and a title may use the number for either.

#include <string>
#include <vector>

namespace zc::media {

// Movie: what the animation player plays, an SWF movie or an MPEG video.
enum class MediaKind { Audio, Video, Movie };

struct ListRow {
    int listFile;  // the audio list's line file, e.g. 199
    int row;       // 1 to 6
};

struct MediaEntry {
    int number;
    MediaKind kind;
    std::string role;             // what the file is, for reports
    std::vector<ListRow> playedBy;  // empty: always played; otherwise only from these audio list rows
};

const std::vector<MediaEntry>& titleMedia();

}  // namespace zc::media
