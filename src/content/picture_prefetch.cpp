/*
 * Runs one thread that loads the names in order and hands each result over through a map guarded
 * by m_mutex. A name's slot starts unready, is filled by run() and is erased by take(), so an
 * empty map means all were handed over. The lock is released while the loader works.
 */
#include "content/picture_prefetch.h"

namespace content {

PicturePrefetch::PicturePrefetch(Loader loader, std::vector<std::string> names)
    : m_loader(std::move(loader)), m_names(std::move(names)) {
    // All slots exist before the thread starts, so take() can tell a picture still to come from an
    // unknown name.
    for (const std::string& name : m_names)
        m_results.emplace(name, Result{});
    m_thread = std::thread([this] { run(); });
}

PicturePrefetch::~PicturePrefetch() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_thread.join();
}

void PicturePrefetch::run() {
    for (const std::string& name : m_names) {
        {
            std::lock_guard lock(m_mutex);
            if (m_stop)
                return;
            const auto it = m_results.find(name);
            if (it == m_results.end() || it->second.ready)
                continue; // a name given twice
        }
        Result result{true, {}, nullptr};
        try {
            result.image = m_loader(name);
        } catch (...) {
            result.error = std::current_exception();
        }
        {
            std::lock_guard lock(m_mutex);
            if (const auto it = m_results.find(name); it != m_results.end())
                it->second = std::move(result);
        }
        m_ready.notify_all();
    }
}

std::optional<QImage> PicturePrefetch::take(const std::string& name) {
    std::unique_lock lock(m_mutex);
    const auto it = m_results.find(name);
    if (it == m_results.end())
        return std::nullopt;
    // Waiting releases the lock so run() can store the result; erasing other names leaves this map
    // iterator valid.
    m_ready.wait(lock, [&] { return it->second.ready; });
    // The slot is erased before any rethrow, so a failure is reported once and later calls get
    // nothing.
    Result result = std::move(it->second);
    m_results.erase(it);
    if (result.error)
        std::rethrow_exception(result.error);
    return result.image;
}

bool PicturePrefetch::done() const {
    std::lock_guard lock(m_mutex);
    return m_results.empty();
}

} // namespace content
