/*
 * Checks which pictures the cache keeps, which it decodes again and what it does with errors and
 * background decoding. Most tests pass it a CountingLoader, whose counters show whether a request
 * was answered from memory or went back to the loader. Small byte bounds force evictions that can
 * be worked out by hand. The last tests destroy a cache in the middle of a prefetch and run one on
 * a real PictureLibrary.
 */
#include "content/picture_cache.h"

#include <gtest/gtest.h>

#include <future>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "content/content_error.h"
#include "content/pe_resource_writer.h"
#include "content/picture_library.h"
#include "content_test_util.h"

namespace content {
namespace {

// A loader that counts its decodes; pictures are w x 1 RGB32, so a picture of width w takes 4w bytes.
// Prefetching calls it from another thread, hence the lock.
struct CountingLoader {
    std::mutex mutex;
    std::map<std::string, int> decodes;
    std::map<std::string, int> widths{{"A", 100}, {"B", 100}, {"C", 100}, {"BIG", 1000}};
    // Takes the lock, so tests that prefetch can read a counter while another thread may be in the
    // loader.
    int count(const std::string& name) {
        std::lock_guard lock(mutex);
        return decodes[name];
    }
    // The returned function keeps a pointer to this object, so the CountingLoader must outlive the
    // cache. The tests declare it first, which makes it the last to be destroyed.
    PictureCache::Loader loader() {
        return [this](const std::string& name) {
            std::lock_guard lock(mutex);
            const auto it = widths.find(name);
            if (it == widths.end())
                throw ContentError("pictures", "there is no picture \"" + name + "\".");
            // Counted after the lookup, so a request for an unknown name throws without adding an
            // entry to decodes.
            ++decodes[name];
            return test::solid(it->second, 1, qRgb(it->second & 0xFF, 0, 0));
        };
    }
};

TEST(PictureCache, DecodesEachPictureOnce) {
    CountingLoader l;
    PictureCache cache(l.loader());
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(cache.picture("A").width(), 100);
        EXPECT_EQ(cache.picture("B").width(), 100);
    }
    EXPECT_EQ(l.decodes["A"], 1);
    EXPECT_EQ(l.decodes["B"], 1);
    EXPECT_EQ(cache.count(), 2u);
    // Two pictures of 100 x 1 pixels at 4 bytes each: 2 * 400 = 800.
    EXPECT_EQ(cache.bytes(), 800u);
}

TEST(PictureCache, DropsTheLeastRecentlyUsedBeyondTheBound) {
    CountingLoader l;
    PictureCache cache(l.loader(), 800); // room for two of A, B, C
    cache.picture("A");
    cache.picture("B");
    cache.picture("A"); // B is now the least recently used
    cache.picture("C");
    EXPECT_TRUE(cache.holds("A"));
    EXPECT_FALSE(cache.holds("B"));
    EXPECT_TRUE(cache.holds("C"));
    // A was last used before C, so bringing B back pushes A out and leaves C and B at 800 bytes.
    cache.picture("B");
    EXPECT_EQ(l.decodes["B"], 2);
    EXPECT_FALSE(cache.holds("A"));
    EXPECT_LE(cache.bytes(), 800u);
}

TEST(PictureCache, TransientPicturesAreServedFromTheCacheButNeverKept) {
    CountingLoader l;
    PictureCache cache(l.loader(), 800);
    cache.picture("A");
    EXPECT_EQ(cache.transient("A").width(), 100); // held: no second decode
    EXPECT_EQ(l.decodes["A"], 1);
    // BIG takes 4000 bytes, five times the bound; keeping it would have pushed A out.
    EXPECT_EQ(cache.transient("BIG").width(), 1000);
    EXPECT_EQ(cache.transient("BIG").width(), 1000);
    EXPECT_EQ(l.decodes["BIG"], 2); // not kept: decoded each time
    EXPECT_FALSE(cache.holds("BIG"));
    EXPECT_TRUE(cache.holds("A")); // and nothing was evicted for it
    EXPECT_EQ(cache.bytes(), 400u);
}

TEST(PictureCache, KeepsTheLatestPictureEvenWhenItAloneExceedsTheBound) {
    CountingLoader l;
    PictureCache cache(l.loader(), 800);
    cache.picture("A");
    // At 4000 bytes it exceeds the bound of 800 even alone, so A goes but BIG stays as the picture
    // just asked for. The copy held here is checked after the eviction below.
    const QImage big = cache.picture("BIG");
    EXPECT_EQ(cache.count(), 1u);
    EXPECT_TRUE(cache.holds("BIG"));
    cache.picture("BIG");
    EXPECT_EQ(l.decodes["BIG"], 1);
    cache.picture("A"); // now BIG goes, and the image handed out before stays valid
    EXPECT_FALSE(cache.holds("BIG"));
    EXPECT_EQ(big.width(), 1000);
    // QImage shares its pixels by reference count, so this copy keeps them alive after the cache
    // drops its own. The red value is 1000 & 0xFF = 232.
    EXPECT_EQ(big.pixel(999, 0), qRgb(1000 & 0xFF, 0, 0));
}

TEST(PictureCache, ErrorsPassThroughAndCacheNothing) {
    CountingLoader l;
    PictureCache cache(l.loader());
    EXPECT_THROW(cache.picture("S999"), ContentError);
    EXPECT_EQ(cache.count(), 0u);
    EXPECT_EQ(cache.bytes(), 0u);
    cache.picture("A");
    cache.clear();
    EXPECT_EQ(cache.count(), 0u);
    cache.picture("A");
    EXPECT_EQ(l.decodes["A"], 2);
}

TEST(PictureCache, PrefetchedPicturesAreTheLoadersDecodedOnceAndTheirErrorsComeWhenUsed) {
    CountingLoader l;
    PictureCache cache(l.loader());
    // S999 is unknown to the loader. Its failure must neither escape from this call nor stop A
    // from being served.
    cache.prefetch({"BIG", "S999", "A"});
    EXPECT_EQ(cache.transient("BIG").pixel(999, 0), qRgb(1000 & 0xFF, 0, 0));
    EXPECT_EQ(cache.picture("A").width(), 100);
    EXPECT_EQ(cache.picture("A").width(), 100);
    EXPECT_EQ(cache.picture("B").width(), 100) << "a picture not prefetched is decoded as ever";
    EXPECT_THROW(cache.picture("S999"), ContentError) << "the missing picture's error, at its use";
    // A and B are held; BIG was only asked for as transient and S999 failed, so neither counts.
    EXPECT_EQ(cache.count(), 2u);
    EXPECT_EQ(l.count("A"), 1);
    EXPECT_EQ(l.count("BIG"), 1);
    EXPECT_EQ(cache.transient("BIG").width(), 1000);
    EXPECT_EQ(l.count("BIG"), 2) << "a prefetched picture is handed over once; after that it is decoded again";
}

TEST(PictureCache, ACacheCanGoWhileAPictureIsBeingPrefetched) {
    // Two signals fix the order: started tells the test that the decode of A has begun, and
    // release lets that decode finish.
    std::promise<void> started, release;
    std::shared_future<void> released = release.get_future().share();
    std::mutex mutex;
    std::vector<std::string> decoded;
    {
        PictureCache cache([&](const std::string& name) {
            {
                // The lock covers only the record of the name. Holding it through the wait below
                // would block other users of the list for as long as A is stuck.
                std::lock_guard lock(mutex);
                decoded.push_back(name);
            }
            if (name == "A") {
                started.set_value();
                released.wait();
            }
            return test::solid(4, 1, qRgb(0, 0, 0));
        });
        cache.prefetch({"A", "B"});
        // Without this wait the cache might be destroyed before the decode of A begins, and the
        // case under test would not occur.
        started.get_future().wait();
        // The cache goes while A is being decoded: its destructor waits for that decode (which uses the
        // loader it owns) and lets the rest go.
        std::thread([&] { release.set_value(); }).detach();
    }
    std::lock_guard lock(mutex);
    // Whether B was decoded as well is left open; only the start with A is certain.
    ASSERT_FALSE(decoded.empty());
    EXPECT_EQ(decoded.front(), "A");
}

TEST(PictureCache, ReadsFromAPictureLibrary) {
    PeResourceWriter w;
    w.addJpeg("S001", test::jpegOf(test::solid(32, 16, qRgb(0, 0, 0))));
    const auto lib = PictureLibrary::fromBytes(w.build());
    PictureCache cache(lib);
    EXPECT_EQ(cache.picture("S001").size(), QSize(32, 16));
    EXPECT_THROW(cache.picture("S002"), ContentError);
}

} // namespace
} // namespace content
