// The media checker on a title whose every media file is right except a few seeded faults: each fault is
// reported once, on its own file, and nothing else is.

#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <fstream>
#include <map>

#include "media/audio_encoder.h"
#include "media/media.h"
#include "media/media_catalog.h"
#include "media/video_encoder.h"
#include "swf/swf_writer.h"
#include "media_test_util.h"

namespace {

namespace fs = std::filesystem;
using zc::media::MediaKind;

class CheckMedia : public ::testing::Test {
protected:
    void SetUp() override {
        zc::media::Pcm tone;
        for (int i = 0; i < 11025; ++i) tone.samples().push_back(0.3f * std::sin(i * 0.06f));
        m_sound = m_title.context.scratch / "tone.mp3";
        zc::media::encodeMp3(tone, m_sound);
        m_video = m_title.context.scratch / "clip.mpg";
        zc::media::VideoEncoder video(m_video, {QSize(32, 32), 24, 4, std::nullopt, m_title.context.scratch});
        for (int f = 0; f < 6; ++f) {
            QImage frame(32, 32, QImage::Format_RGB32);
            frame.fill(QColor(20 * f, 80, 120));
            video.addFrame(frame);
        }
        video.finish();
        for (const auto& e : zc::media::titleMedia())
            fs::copy_file(e.kind == MediaKind::Audio ? m_sound : m_video, file(e.number));
        for (int list : {199, 292, 297, 299}) writeList(list, 6);
    }
    // An audio list of `entries` rows (its line file; the names do not matter here).
    void writeList(int list, int entries) const {
        std::ofstream out(file(list), std::ios::binary | std::ios::trunc);
        for (int r = 1; r <= entries; ++r) out << "entry " << r << "\r\n";
    }
    fs::path file(int n) const { return m_title.context.data / (std::to_string(n) + ".dat"); }
    std::map<std::string, std::string> problems() const {
        zc::Problems found;
        zc::checkMedia(m_title.context.out, found);
        std::map<std::string, std::string> byFile;
        for (const auto& p : found) {
            EXPECT_EQ(p.line, 0) << p.file;
            EXPECT_TRUE(byFile.emplace(p.file, p.message).second) << "two problems for " << p.file;
        }
        return byFile;
    }

    zc::test::TempTitle m_title;
    fs::path m_sound, m_video;
};

TEST_F(CheckMedia, ACompleteTitleIsClean) { EXPECT_TRUE(problems().empty()); }

TEST_F(CheckMedia, ReportsEachMissingDamagedOrWrongFileOnce) {
    fs::remove(file(927));                                               // an effect is missing
    std::ofstream(file(201), std::ios::binary) << std::string(4000, '\x5a') << "\xff\xfb\x90";  // garbage
    std::ofstream(file(195), std::ios::binary) << "a line of text\r\nanother line\r\n";       // a line file
    fs::copy_file(m_sound, file(790), fs::copy_options::overwrite_existing);                 // sound for a video
    fs::copy_file(m_video, file(695), fs::copy_options::overwrite_existing);                 // video for music
    std::ofstream(file(584), std::ios::binary | std::ios::trunc);                              // empty
    fs::resize_file(file(911), fs::file_size(file(911)) / 2);                                  // cut off
    fs::resize_file(file(698), fs::file_size(file(698)) - 7);                                  // cut off
    // SWF movies where the animation player plays: a whole one is fine, one cut short is not.
    zc::swf::SwfWriter movie(QSize(40, 30), 12);
    QPainterPath box;
    box.addRect(5, 5, 20, 10);
    movie.place(1, movie.defineShape(box, Qt::red));
    movie.showFrame();
    movie.showFrame();
    const QByteArray swf = movie.finish(false);
    std::ofstream(file(585), std::ios::binary | std::ios::trunc) << swf.toStdString();
    std::ofstream(file(596), std::ios::binary | std::ios::trunc) << swf.left(swf.size() - 9).toStdString();

    const auto found = problems();
    EXPECT_EQ(found.size(), 9u);
    for (const char* f : {"Data/927.dat", "Data/201.dat", "Data/195.dat", "Data/790.dat", "Data/695.dat", "Data/584.dat",
                      "Data/911.dat", "Data/698.dat", "Data/596.dat"})
        EXPECT_EQ(found.count(f), 1u) << f;
    if (found.count("Data/596.dat")) {
        EXPECT_NE(found.at("Data/596.dat").find("damaged SWF"), std::string::npos);
    }
    if (found.count("Data/927.dat")) {
        EXPECT_NE(found.at("Data/927.dat").find("missing"), std::string::npos);
    }
}

TEST_F(CheckMedia, ARecordingIsNeededOnlyWhenItsListHasTheRow) {
    // Data/700.dat is both list 5's sixth recording and the name of the introduction's English translation.
    std::ofstream(file(700), std::ios::binary | std::ios::trunc) << "Introduction\r\n";
    writeList(297, 5);
    EXPECT_TRUE(problems().empty());
    writeList(297, 6);
    EXPECT_EQ(problems().count("Data/700.dat"), 1u);
    // The background music is needed whatever its list holds.
    writeList(297, 0);
    fs::remove(file(695));
    EXPECT_EQ(problems().count("Data/695.dat"), 1u);
}

}  // namespace
