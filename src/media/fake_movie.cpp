/*
 * Stands in for a decoder with one clock, m_time, in seconds. advance() and finish() move it, and
 * mediaEnded() tells the base class that the play is over.
 */
#include "media/fake_movie.h"

#include "content/content_error.h"
#include "content/regular_file.h"

#include <QFileInfo>

#include <algorithm>

namespace media {

FakeMovie::FakeMovie(QString name) : Movie(std::move(name)) {}

void FakeMovie::setFrames(int frames, double fps) {
    m_frames = std::max(1, frames);
    m_fps = fps > 0 ? fps : 24.0;
}

void FakeMovie::advance(int frames) {
    if (!playing() || frames <= 0)
        return;
    const int target = currentFrame() + frames;
    // The last frame is totalFrames() - 1, so with 48 frames, 8 on from frame 40 ends the play.
    if (target >= totalFrames())
        finish();
    else
        m_time = target / frameRate();
}

void FakeMovie::finish() {
    if (!playing())
        return;
    if (loop()) {
        // A looping movie restarts at frame 0; frames beyond the end are not carried over.
        m_time = 0;
        return;
    }
    m_time = (totalFrames() - 1) / frameRate();
    mediaEnded();
}

Movie::Media FakeMovie::loadMedia(const QString& path) {
    if (const auto problem = content::regularFileProblem(path.toStdString()))
        throw content::ContentError(path.toStdString(), *problem);
    if (m_loadFails)
        throw content::ContentError(path.toStdString(), "cannot be played (simulated failure)");
    m_time = 0;
    return Media{m_frames / m_fps, m_fps};
}

} // namespace media
