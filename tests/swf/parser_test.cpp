// Reading movies: the header in its three forms, definitions and frames, and damaged files.

#include "movies.h"

#include "media/swf/bit_reader.h"

#include <gtest/gtest.h>

#include <lzma.h>

namespace {

using swf_test::parse;

TEST(SwfParser, ReadsHeaderFramesLabelsAndBackground) {
    for (bool compress : {false, true}) {
        const QByteArray bytes = swf_test::squareMovie(compress);
        ASSERT_EQ(bytes.left(3), compress ? "CWS" : "FWS");
        const swf::Document doc = parse(bytes);
        EXPECT_EQ(doc.version, 8);
        EXPECT_EQ(doc.stage, QRectF(0, 0, 2000, 1600));
        EXPECT_DOUBLE_EQ(doc.frameRate, 10);
        EXPECT_EQ(doc.headerFrames, 5);
        EXPECT_EQ(doc.frameCount(), 5);
        EXPECT_EQ(doc.main.labels.at("two"), 2);
        EXPECT_EQ(doc.background, (swf::Rgba{255, 255, 255, 255}));
        ASSERT_NE(doc.character(1), nullptr);
        const auto& shape = std::get<swf::Shape>(*doc.character(1));
        EXPECT_EQ(shape.bounds, QRectF(0, 0, 800, 800));
        ASSERT_EQ(shape.layers.size(), 1u);
        EXPECT_EQ(shape.layers[0].fills[0].color, (swf::Rgba{255, 0, 0, 255}));
        EXPECT_TRUE(doc.skipped.empty());
    }
}

TEST(SwfParser, ReadsLzmaMovies) {
    // ZWS: the FWS body compressed with LZMA, its 5 property bytes after the two lengths.
    const QByteArray fws = swf_test::squareMovie(false);
    const QByteArray body = fws.mid(8);
    lzma_options_lzma options;
    lzma_lzma_preset(&options, 6);
    lzma_stream z = LZMA_STREAM_INIT;
    ASSERT_EQ(lzma_alone_encoder(&z, &options), LZMA_OK);
    std::string out(static_cast<std::size_t>(body.size()) + 1024, '\0');
    z.next_in = reinterpret_cast<const uint8_t*>(body.constData());
    z.avail_in = static_cast<std::size_t>(body.size());
    z.next_out = reinterpret_cast<uint8_t*>(out.data());
    z.avail_out = out.size();
    ASSERT_EQ(lzma_code(&z, LZMA_FINISH), LZMA_STREAM_END);
    out.resize(out.size() - z.avail_out);
    lzma_end(&z);
    // .lzma: 5 properties, 8 bytes of size, data.
    QByteArray zws = "ZWS";
    zws += fws[3];
    zws += fws.mid(4, 4);
    const quint32 compressed = static_cast<quint32>(out.size() - 13);
    for (int i = 0; i < 4; ++i)
        zws += static_cast<char>((compressed >> (8 * i)) & 0xff);
    zws += QByteArray(out.data(), 5);
    zws += QByteArray(out.data() + 13, static_cast<qsizetype>(out.size() - 13));
    const swf::Document doc = parse(zws);
    EXPECT_EQ(doc.frameCount(), 5);
    EXPECT_EQ(doc.main.labels.at("two"), 2);
}

TEST(SwfParser, HeaderFrameCountRulesOverShowFrames) {
    // A header that promises more frames than the file holds: the missing ones hold the last picture.
    QByteArray bytes = swf_test::squareMovie(false);
    const int rectBits = 5 + 4 * (static_cast<unsigned char>(bytes[8]) >> 3);
    const int countAt = 8 + (rectBits + 7) / 8 + 2; // after the header, the stage rectangle and the rate
    ASSERT_EQ(static_cast<unsigned char>(bytes[countAt]), 5);
    bytes[countAt] = 7;
    EXPECT_EQ(parse(bytes).frameCount(), 7);
    bytes[countAt] = 2;
    const swf::Document fewer = parse(bytes);
    EXPECT_EQ(fewer.frameCount(), 2);
    EXPECT_TRUE(fewer.main.labels.empty()); // "two" was on frame 2, which is gone
    // A file cut short after a whole tag plays as far as it goes, and says it was cut.
    const QByteArray whole = swf_test::squareMovie(false);
    EXPECT_FALSE(parse(whole).truncated);
    const swf::Document cut = parse(whole.left(whole.size() - 2));
    EXPECT_TRUE(cut.truncated);
    EXPECT_EQ(cut.frameCount(), 5);
}

TEST(SwfParser, RefusesWhatIsNoMovie) {
    const QByteArray cases[] = {QByteArray(), QByteArray("FW"), QByteArray("GIF89a"),
                                QByteArray("FWS\x08\x04\x00\x00\x00", 8),            // length below the header
                                QByteArray("CWS\x08\xff\xff\xff\xff\x78\x9c", 10),  // four gigabytes asked
                                QByteArray("FWS\x08\x20\x00\x00\x00\xff", 9)};      // stage cut short
    for (const QByteArray& bytes : cases)
        EXPECT_THROW(parse(bytes), swf::FormatError) << bytes.toHex().constData();
}

namespace {

// What a parse of `bytes` comes to: the error, or the frames and characters read.
std::string verdict(const QByteArray& bytes, swf::ParseDetail detail) {
    try {
        const swf::Document doc =
            swf::parseDocument(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), detail);
        return "frames " + std::to_string(doc.frameCount()) + ", characters " + std::to_string(doc.characters.size()) +
               ", fonts " + std::to_string(doc.fonts.size());
    } catch (const swf::FormatError& e) {
        return e.what();
    }
}

} // namespace

// Every prefix of a movie, and every byte of it changed, is either read or refused with FormatError; the
// validating parse (paths left unbuilt) comes to the same verdict every time.
TEST(SwfParser, DamagedMoviesAreRefusedNotCrashedOn) {
    zc::swf::SwfWriter w(QSize(60, 40), 12);
    QPainterPath circle;
    circle.addEllipse(5, 5, 30, 30);
    zc::swf::Fill gradient{zc::swf::Fill::Kind::Radial, Qt::black, {20, 20}, {35, 20}, {{0, Qt::yellow}, {1, Qt::blue}}, 0, {}, true};
    const auto shape = w.defineShape({zc::swf::Layer{circle, gradient, zc::swf::Line{2, Qt::black}}});
    QImage picture(4, 3, QImage::Format_ARGB32);
    picture.fill(Qt::green);
    const auto bitmap = w.defineBitmap(picture);
    QPainterPath from, to;
    from.addRect(0, 0, 10, 10);
    to.addRect(20, 5, 30, 20);
    const auto morph = w.defineMorph(from, Qt::red, to, Qt::blue);
    zc::swf::Timeline sprite;
    sprite.place(1, shape);
    sprite.showFrame();
    sprite.showFrame();
    const auto spriteId = w.defineSprite(sprite);
    w.place(1, spriteId);
    w.place(2, morph, {QTransform(), {}, 100, {}});
    (void)bitmap;
    w.showFrame();
    w.stop();
    w.showFrame();
    const QByteArray good = w.finish(false);
    ASSERT_NO_THROW(parse(good));
    int refused = 0;
    for (qsizetype n = 0; n < good.size(); ++n) {
        EXPECT_EQ(verdict(good.left(n), swf::ParseDetail::Structure), verdict(good.left(n), swf::ParseDetail::Full))
            << "first " << n << " bytes";
        try {
            parse(good.left(n));
        } catch (const swf::FormatError&) {
            ++refused;
        }
    }
    EXPECT_GT(refused, 0);
    for (qsizetype i = 8; i < good.size(); ++i) {
        for (const char v : {'\0', '\xff', '\x3f'}) {
            QByteArray bad = good;
            bad[i] = v;
            EXPECT_EQ(verdict(bad, swf::ParseDetail::Structure), verdict(bad, swf::ParseDetail::Full))
                << "byte " << i << " set to " << int(static_cast<unsigned char>(v));
            try {
                const swf::Document doc = parse(bad);
                (void)swf_test::pixelAt(doc, doc.frameCount() - 1, 10, 10); // and drawing it does not crash
            } catch (const swf::FormatError&) {
            }
        }
    }
}

} // namespace
