/*
 * Keeps decoded images in a recency list, with an index by name and a byte total that must both
 * match the list. A lookup tries the index first; a miss goes through load(), which takes the
 * image from a running prefetch or else calls the loader on the calling thread. Only picture()
 * stores what it loaded, and then evicts from the back of the list.
 */
#include "content/picture_cache.h"

#include "content/picture_library.h"
#include "content/picture_prefetch.h"

namespace content {

namespace {

std::size_t imageBytes(const QImage& image) {
    return static_cast<std::size_t>(image.sizeInBytes());
}

} // namespace

PictureCache::PictureCache(const PictureLibrary& library, std::size_t maxBytes)
    : PictureCache([&library](const std::string& name) { return library.picture(name); }, maxBytes) {}

PictureCache::PictureCache(Loader loader, std::size_t maxBytes)
    : m_loader(std::move(loader)), m_maxBytes(maxBytes) {}

PictureCache::~PictureCache() = default;

void PictureCache::prefetch(std::vector<std::string> names) {
    // Resetting first joins the old thread before the new one starts, so two threads never decode
    // for this cache at once.
    m_prefetch.reset();
    m_prefetch = std::make_unique<PicturePrefetch>(m_loader, std::move(names));
}

QImage PictureCache::load(const std::string& name) {
    if (m_prefetch) {
        std::optional<QImage> ahead = m_prefetch->take(name);
        if (m_prefetch->done())
            m_prefetch.reset(); // its thread has ended; nothing is left to wait for
        if (ahead)
            return *ahead;
    }
    return m_loader(name);
}

QImage PictureCache::picture(const std::string& name) {
    if (const auto it = m_index.find(name); it != m_index.end()) {
        // Splicing relinks the node without copying it, so the iterator held in m_index stays
        // valid.
        m_entries.splice(m_entries.begin(), m_entries, it->second);
        return it->second->image;
    }
    QImage image = load(name);
    m_entries.push_front({name, image});
    m_index[name] = m_entries.begin();
    m_bytes += imageBytes(image);
    evictBeyond(m_maxBytes);
    return image;
}

QImage PictureCache::transient(const std::string& name) {
    if (const auto it = m_index.find(name); it != m_index.end()) {
        m_entries.splice(m_entries.begin(), m_entries, it->second);
        return it->second->image;
    }
    return load(name);
}

void PictureCache::clear() {
    m_entries.clear();
    m_index.clear();
    m_bytes = 0;
}

void PictureCache::evictBeyond(std::size_t maxBytes) {
    // With a 12 MB bound and entries of 5, 4 and 4 MB, the oldest goes and 9 MB remain.
    while (m_bytes > maxBytes && m_entries.size() > 1) {
        const Entry& last = m_entries.back();
        m_bytes -= imageBytes(last.image);
        // The index entry goes first, because last.name lives in the node that pop_back()
        // destroys.
        m_index.erase(last.name);
        m_entries.pop_back();
    }
}

} // namespace content
