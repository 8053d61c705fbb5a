#pragma once
// PictureCache: decoded pictures kept by name, so a picture painted at every repaint is decoded once.
//
// Bounded by the bytes of the decoded images; when a new picture does not fit, the least recently used ones
// are dropped. The most recent picture is always kept, even when it alone is larger than the bound. Images
// are returned by value (QImage shares its pixels), so a picture dropped from the cache stays valid for its
// users. Pictures known to be needed soon can be decoded ahead on a background thread (prefetch).

#include <QImage>

#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace content {

class PictureLibrary;
class PicturePrefetch;

class PictureCache {
  public:
    using Loader = std::function<QImage(const std::string& name)>;
    // About six 800x600 backgrounds: the screens a user moves between keep theirs, and a picture pushed out
    // decodes again in a millisecond or two, while every picture held counts in the title's peak memory.
    static constexpr std::size_t kDefaultBytes = 12u * 1024 * 1024;

    // The library must outlive the cache.
    explicit PictureCache(const PictureLibrary& library, std::size_t maxBytes = kDefaultBytes);
    explicit PictureCache(Loader loader, std::size_t maxBytes = kDefaultBytes);
    ~PictureCache();

    // The picture, decoded on first use; errors of the loader (ContentError) pass through and cache nothing.
    QImage picture(const std::string& name);

    // The picture from the cache when it is there, else decoded and not kept: for a picture its user keeps
    // itself (a strip whose frames share its pixels, the panorama's own copy), which in the cache would only
    // count against the bound and push other pictures out.
    QImage transient(const std::string& name);

    // Starts decoding these pictures on a background thread, in this order; picture() and transient() take
    // them from there (waiting when one is still being decoded). Replaces an earlier prefetch.
    void prefetch(std::vector<std::string> names);

    void clear();
    std::size_t count() const { return m_entries.size(); }
    std::size_t bytes() const { return m_bytes; }
    bool holds(const std::string& name) const { return m_index.count(name) != 0; }

  private:
    struct Entry {
        std::string name;
        QImage image;
    };
    void evictBeyond(std::size_t maxBytes);
    QImage load(const std::string& name);

    Loader m_loader;
    std::size_t m_maxBytes;
    std::size_t m_bytes = 0;
    std::list<Entry> m_entries; // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> m_index;
    std::unique_ptr<PicturePrefetch> m_prefetch;
};

} // namespace content
