#pragma once
// swf::VideoDecoder: the pictures of one video stream of a movie (Sorenson H.263, VP6, VP6 with alpha,
// screen video 1 and 2) through libavcodec, loaded with the first decoder (av_library.h). Frames decode in
// order: a frame ahead of the last one decodes the packets in between, a frame before it starts again from the
// first. A stream libavcodec cannot decode, a damaged packet, or libavcodec missing gives no picture (a null
// image), never an error.

#include "media/swf/document.h"

#include <QImage>

struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace swf {

struct AvApi;

class VideoDecoder {
  public:
    explicit VideoDecoder(const VideoStream& stream);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    // The picture of frame `frame` (the latest packet at or before it), ARGB32 premultiplied.
    const QImage& frame(int frame);

  private:
    void restart();
    void decode(const std::string& packet);

    const VideoStream& m_stream;
    const AvApi* m_av; // null when libavcodec cannot be loaded: no pictures
    AVCodecContext* m_context = nullptr;
    AVFrame* m_frame = nullptr;
    AVPacket* m_packet = nullptr;
    SwsContext* m_scaler = nullptr;
    int m_last = -1; // the frame whose packet was decoded last
    QImage m_image;
};

} // namespace swf
