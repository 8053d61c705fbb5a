/*
 * Feeds a video stream's packets to libavcodec and keeps the latest decoded picture as a QImage.
 * frame() chooses which packets are due and passes each to decode(), which replaces m_image when a
 * usable picture comes out; restart() rebuilds the decoder for going back. A null library table or
 * codec context makes decode() do nothing, so callers just get the image held. The stream is held
 * by reference and must outlive the decoder.
 */
#include "media/swf/video_decoder.h"

#include "media/swf/av_library.h"

#include <cstring>

namespace swf {

namespace {

AVCodecID codecOf(int swfCodec) {
    switch (swfCodec) {
    case 2: return AV_CODEC_ID_FLV1;
    case 3: return AV_CODEC_ID_FLASHSV;
    case 4: return AV_CODEC_ID_VP6F;
    case 5: return AV_CODEC_ID_VP6A;
    case 6: return AV_CODEC_ID_FLASHSV2;
    default: return AV_CODEC_ID_NONE;
    }
}

} // namespace

VideoDecoder::VideoDecoder(const VideoStream& stream) : m_stream(stream), m_av(AvLibrary::api()) {
    if (!m_av)
        return;
    m_frame = m_av->frame_alloc();
    m_packet = m_av->packet_alloc();
    restart();
}

VideoDecoder::~VideoDecoder() {
    if (!m_av)
        return;
    m_av->free_context(&m_context);
    m_av->frame_free(&m_frame);
    m_av->packet_free(&m_packet);
    m_av->freeContext(m_scaler);
}

void VideoDecoder::restart() {
    m_last = -1;
    m_image = QImage();
    if (!m_av)
        return;
    // A new context drops the reference pictures of the old one, which would be wrong for the
    // first packet.
    m_av->free_context(&m_context);
    const AVCodec* codec = m_av->find_decoder(codecOf(m_stream.codec));
    if (!codec) {
        qWarning("SWF video not shown: no decoder for its codec %d", m_stream.codec);
        return;
    }
    m_context = m_av->alloc_context3(codec);
    if (!m_context)
        return;
    m_context->width = m_stream.width;
    m_context->height = m_stream.height;
    // Frame threads would hold pictures back by some packets, while frame() wants a packet's
    // picture right after decoding it.
    m_context->thread_count = 1;
    if (m_av->open2(m_context, codec, nullptr) < 0) {
        qWarning("SWF video not shown: its decoder (codec %d) does not open", m_stream.codec);
        // This also nulls m_context, by which decode() knows there is no decoder.
        m_av->free_context(&m_context);
    }
}

void VideoDecoder::decode(const std::string& data) {
    if (!m_context || !m_frame || !m_packet || data.empty())
        return;
    // libavcodec reads a little past a packet's end: it gets its own padded copy.
    if (m_av->new_packet(m_packet, static_cast<int>(data.size())) < 0)
        return;
    std::memcpy(m_packet->data, data.data(), data.size());
    const int sent = m_av->send_packet(m_context, m_packet);
    m_av->packet_unref(m_packet);
    if (sent < 0) {
        qWarning("SWF video: a damaged frame (codec %d)", m_stream.codec);
        return;
    }
    while (m_av->receive_frame(m_context, m_frame) == 0) {
        const int w = m_frame->width, h = m_frame->height;
        // Pictures of an unusable size are skipped before an image is allocated for them; the
        // previous one stays.
        if (w <= 0 || h <= 0 || w > 4096 || h > 4096)
            continue;
        // The scaler is made again just when the size or pixel format changes.
        m_scaler = m_av->getCachedContext(m_scaler, w, h, static_cast<AVPixelFormat>(m_frame->format), w, h,
                                        AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!m_scaler)
            continue;
        QImage image(w, h, QImage::Format_ARGB32);
        std::uint8_t* planes[1] = {image.bits()};
        const int strides[1] = {static_cast<int>(image.bytesPerLine())};
        m_av->scale(m_scaler, m_frame->data, m_frame->linesize, 0, h, planes, strides);
        if (m_stream.codec != 5) // only VP6 with alpha has any: the rest is opaque whatever the scaler wrote
            for (int y = 0; y < h; ++y) {
                auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
                for (int x = 0; x < w; ++x)
                    line[x] |= 0xff000000u;
            }
        m_image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
}

const QImage& VideoDecoder::frame(int frame) {
    // Packets may build on earlier ones, so going back means decoding from the first again.
    if (frame < m_last)
        restart();
    if (frame == m_last)
        return m_image;
    // With packets at 0, 3 and 7 and m_last at 3, asking for 9 decodes 7 alone.
    for (auto it = m_stream.packets.upper_bound(m_last); it != m_stream.packets.end() && it->first <= frame; ++it) {
        decode(it->second);
        m_last = it->first;
    }
    // Frames without a packet count as reached too: with packets at 0 and 3, asking for 5 leaves 5
    // here, and asking for 4 next starts over.
    m_last = std::max(m_last, frame);
    return m_image;
}

} // namespace swf
