#pragma once
// PicturePrefetch: pictures decoded on a background thread ahead of their first use.
//
// At start the title knows which pictures its first screens show; decoding them on another core while the
// program registers its fonts and builds those screens takes the decoding off the path to the first picture
// on screen. The pictures are decoded in the order given; take() hands one over (waiting for it when it is
// still being decoded) exactly once, and a loader's error comes out of take(), where a direct decode would
// have raised it. The loader must be safe to call from another thread (PictureLibrary::picture is).

#include <QImage>

#include <condition_variable>
#include <exception>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace content {

class PicturePrefetch {
  public:
    using Loader = std::function<QImage(const std::string& name)>;

    PicturePrefetch(Loader loader, std::vector<std::string> names);
    // Stops after the picture being decoded and waits for the thread.
    ~PicturePrefetch();
    PicturePrefetch(const PicturePrefetch&) = delete;
    PicturePrefetch& operator=(const PicturePrefetch&) = delete;

    // The picture when it is one of the names and was not taken yet (after its decoding ended); nothing
    // otherwise. Rethrows what the loader threw for it.
    std::optional<QImage> take(const std::string& name);
    // Whether every picture has been taken.
    bool done() const;

  private:
    struct Result {
        bool ready = false;
        QImage image;
        std::exception_ptr error;
    };
    void run();

    Loader m_loader;
    std::vector<std::string> m_names;
    mutable std::mutex m_mutex;
    std::condition_variable m_ready;
    std::map<std::string, Result> m_results;  // the names not taken yet
    bool m_stop = false;
    std::thread m_thread;
};

} // namespace content
