#include "app/panorama.h"

#include <sys/mman.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define ZERBIN_PANORAMA_AVX2 1
#endif

namespace app {

namespace {

// A picture at device resolution: scaled once, smoothly, to round(scale × its size).
QImage atScale(const QImage& picture, qreal scale) {
    if (scale == 1.0) return picture;
    const QSize device(qRound(picture.width() * scale), qRound(picture.height() * scale));
    return picture.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

Panorama::Panorama(const QImage& stripPicture, const QImage& mask, const QImage& background, qreal scale)
    : m_background(atScale(background, scale).convertToFormat(QImage::Format_RGB32)),
      m_size(m_background.size()),
      m_scale(scale) {
    const QImage strip = atScale(stripPicture, scale);
    const QImage m = mask.scaled(m_size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    std::vector<std::vector<Run>> rows(static_cast<std::size_t>(m_size.height()));
    std::vector<std::uint32_t> fade;
    auto kindOf = [](int a) { return a == 0 ? Kind::Clear : a == 255 ? Kind::Opaque : Kind::Fade; };
    for (int y = 0; y < m_size.height(); ++y) {
        const auto* mr = reinterpret_cast<const QRgb*>(m.constScanLine(y));
        const auto* br = reinterpret_cast<const QRgb*>(m_background.constScanLine(y));
        std::vector<Run> line;
        for (int x = 0; x < m_size.width();) {
            const Kind k = kindOf(qBlue(mr[x]));
            const int x0 = x;
            while (x < m_size.width() && kindOf(qBlue(mr[x])) == k) ++x;
            line.push_back({x0, x, k, 0});
        }
        // A compressed mask scatters single clear and opaque pixels through its fades. Blending them gives the
        // same pixels (a = 0 gives the background, a = 255 the strip, exactly), and one long fade blends eight
        // pixels at a time where many short runs would go pixel by pixel.
        for (std::size_t i = 0; i < line.size(); ++i) {
            Run& r = line[i];
            const bool besideFade = (i > 0 && line[i - 1].kind == Kind::Fade) ||
                                    (i + 1 < line.size() && line[i + 1].kind == Kind::Fade);
            if (r.kind != Kind::Fade && r.x1 - r.x0 < kShortRun && besideFade) r.kind = Kind::Fade;
        }
        auto& merged = rows[static_cast<std::size_t>(y)];
        for (const Run& r : line) {
            if (!merged.empty() && merged.back().kind == r.kind) merged.back().x1 = r.x1;
            else merged.push_back(r);
        }
        for (Run& r : merged) {
            if (r.kind != Kind::Fade) continue;
            r.fade = static_cast<std::uint32_t>(fade.size());
            for (int x = r.x0; x < r.x1; ++x)
                fade.push_back((static_cast<std::uint32_t>(qBlue(mr[x])) << 24) | (br[x] & 0xFFFFFFu));
        }
    }
    keepPixels(strip.convertToFormat(QImage::Format_RGB32), fade);
    m_rowStart.push_back(0);
    for (const auto& row : rows) {
        m_runs.insert(m_runs.end(), row.begin(), row.end());
        m_rowStart.push_back(static_cast<std::uint32_t>(m_runs.size()));
    }
    // The moving region: per row, the spans between wide clear runs; equal rows one after another make a band.
    std::vector<QRect> rects;
    std::vector<std::pair<int, int>> band, row;
    int bandTop = 0;
    auto closeBand = [&](int y) {
        for (const auto& [x0, x1] : band) rects.emplace_back(x0, bandTop, x1 - x0, y - bandTop);
    };
    for (int y = 0; y < m_size.height(); ++y) {
        row.clear();
        for (const Run& r : runs(y)) {
            if (r.kind == Kind::Clear && r.x1 - r.x0 >= kNarrowClear) continue;
            if (!row.empty() && row.back().second == r.x0) row.back().second = r.x1;
            else row.emplace_back(r.x0, r.x1);
        }
        if (row != band) {
            closeBand(y);
            band = row;
            bandTop = y;
        }
    }
    closeBand(m_size.height());
    m_moving.setRects(rects.data(), static_cast<int>(rects.size()));
    if (m_scale == 1.0) {
        m_logicalMoving = m_moving;
    } else {
        std::vector<QRect> logical;
        logical.reserve(rects.size());
        for (const QRect& r : rects)
            logical.push_back(QRectF(r.x() / m_scale, r.y() / m_scale, r.width() / m_scale, r.height() / m_scale)
                                  .toAlignedRect());
        m_logicalMoving.setRects(logical.data(), static_cast<int>(logical.size()));
    }
}

int Panorama::deviceOffset(int offset) const {
    return m_scale == 1.0 ? offset : static_cast<int>(std::lround(offset * m_scale));
}

void Panorama::keepPixels(const QImage& strip, const std::vector<std::uint32_t>& fade) {
    constexpr std::size_t kHugePage = std::size_t(2) << 20;
    const auto stripBytes = static_cast<std::size_t>(strip.sizeInBytes());
    const std::size_t used = stripBytes + fade.size() * sizeof(std::uint32_t);
    const std::size_t bytes = std::max(kHugePage, (used + kHugePage - 1) & ~(kHugePage - 1));
    auto* block = static_cast<std::uint32_t*>(std::aligned_alloc(kHugePage, bytes));
    if (!block) throw std::bad_alloc();
    // Only a hint: without huge pages the memory works the same, one walk a 4 KB page slower when cold.
    madvise(block, bytes, MADV_HUGEPAGE);
    std::memcpy(block, strip.constBits(), stripBytes);
    std::uint32_t* f = block + stripBytes / sizeof(std::uint32_t);
    std::copy(fade.begin(), fade.end(), f);
    m_fade = f;
    // The strip image owns the block (fades included): it is freed with the last copy of that image, so a
    // control showing the strip may outlive the panorama.
    m_strip = QImage(reinterpret_cast<uchar*>(block), strip.width(), strip.height(), strip.bytesPerLine(),
                     QImage::Format_RGB32, [](void* p) { std::free(p); }, block);
}

namespace {

// Blends n strip pixels over the background: out = (s·a + back·(255 − a)) / 255 per channel, rounded, with back
// and a packed in f. (v + 1 + (v >> 8)) >> 8 is v / 255 for the sums that occur here.
void blendSse2(const QRgb* s, QRgb* out, int n, const std::uint32_t* f) {
    int i = 0;
#ifdef __SSE2__
    // Eight pixels a step in 16-bit lanes: every sum stays below 65536 (s·a + back·(255 − a) ≤ 255·255).
    const __m128i low = _mm_set1_epi32(0xFF), zero = _mm_setzero_si128(), round = _mm_set1_epi16(127),
                  one = _mm_set1_epi16(1), full = _mm_set1_epi16(255),
                  opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    auto div255 = [&](__m128i v) { return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, one), _mm_srli_epi16(v, 8)), 8); };
    auto channel = [&](__m128i p0, __m128i p1, int shift) {
        return _mm_packs_epi32(_mm_and_si128(_mm_srli_epi32(p0, shift), low), _mm_and_si128(_mm_srli_epi32(p1, shift), low));
    };
    auto eight = [&](int i) {
        const __m128i p0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        const __m128i p1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i + 4));
        const __m128i f0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(f + i));
        const __m128i f1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(f + i + 4));
        const __m128i k = _mm_packs_epi32(_mm_srli_epi32(f0, 24), _mm_srli_epi32(f1, 24));
        const __m128i inv = _mm_sub_epi16(full, k);
        auto mix = [&](int shift) {
            const __m128i c = channel(p0, p1, shift), b = channel(f0, f1, shift);
            return div255(_mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(c, k), _mm_mullo_epi16(b, inv)), round));
        };
        const __m128i r = mix(16), g = mix(8), b = mix(0);
        // The halves are chosen by a flag, not by passing the intrinsic: an intrinsic has no address to call
        // through when the compiler does not inline the call (at -O1 the link then fails).
        auto pack = [&](bool high) {
            auto unpack = [&](__m128i v) { return high ? _mm_unpackhi_epi16(v, zero) : _mm_unpacklo_epi16(v, zero); };
            const __m128i r32 = unpack(r), g32 = unpack(g), b32 = unpack(b);
            return _mm_or_si128(_mm_or_si128(opaque, _mm_slli_epi32(r32, 16)), _mm_or_si128(_mm_slli_epi32(g32, 8), b32));
        };
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), pack(false));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 4), pack(true));
    };
    // A run that does not end on a multiple of eight ends with eight pixels that overlap the step before: they
    // are computed again from the same pixels, so the result is the same and no pixel goes the slow way.
    if (n >= 8) {
        for (; i + 8 <= n; i += 8) eight(i);
        if (i < n) eight(n - 8);
        return;
    }
#endif
    for (; i < n; ++i) {
        const std::uint32_t p = s[i], q = f[i], k = q >> 24, inv = 255 - k;
        const std::uint32_t r = ((p >> 16) & 0xFF) * k + ((q >> 16) & 0xFF) * inv + 127;
        const std::uint32_t g = ((p >> 8) & 0xFF) * k + ((q >> 8) & 0xFF) * inv + 127;
        const std::uint32_t b = (p & 0xFF) * k + (q & 0xFF) * inv + 127;
        out[i] = 0xFF000000u | (((r + 1 + (r >> 8)) >> 8) << 16) | (((g + 1 + (g >> 8)) >> 8) << 8) |
                 ((b + 1 + (b >> 8)) >> 8);
    }
}


#ifdef ZERBIN_PANORAMA_AVX2
// The same blend eight pixels a step, where the processor has AVX2 (the step is mostly this loop). Unpacking a
// pixel's bytes to 16-bit lanes keeps its four channels side by side, so one multiply serves all of them; the
// opacity, the fade word's top byte, is copied to its pixel's four lanes. Unpacking and packing both work within
// 128-bit lanes, so the pixels come back in the order they were loaded. (v · 0x8081) >> 23 is v / 255 for every
// 16-bit v. The alpha lane computes garbage, overwritten with 0xFF.
#define ZERBIN_AVX2 __attribute__((target("avx2")))
ZERBIN_AVX2 inline __m256i mix4(__m256i s, __m256i f) {
    const __m256i spread = _mm256_setr_epi8(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15,
                                            6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15);
    const __m256i k = _mm256_shuffle_epi8(f, spread);
    const __m256i inv = _mm256_sub_epi16(_mm256_set1_epi16(255), k);
    const __m256i v = _mm256_add_epi16(_mm256_add_epi16(_mm256_mullo_epi16(s, k), _mm256_mullo_epi16(f, inv)),
                                       _mm256_set1_epi16(127));
    return _mm256_srli_epi16(_mm256_mulhi_epu16(v, _mm256_set1_epi16(static_cast<short>(0x8081))), 7);
}
ZERBIN_AVX2 inline void blend8(const QRgb* s, QRgb* out, const std::uint32_t* f) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s));
    const __m256i q = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(f));
    const __m256i lo = mix4(_mm256_unpacklo_epi8(p, zero), _mm256_unpacklo_epi8(q, zero));
    const __m256i hi = mix4(_mm256_unpackhi_epi8(p, zero), _mm256_unpackhi_epi8(q, zero));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out),
                        _mm256_or_si256(_mm256_packus_epi16(lo, hi), _mm256_set1_epi32(static_cast<int>(0xFF000000u))));
}
ZERBIN_AVX2 void blendAvx2(const QRgb* s, QRgb* out, int n, const std::uint32_t* f) {
    if (n < 8) {
        blendSse2(s, out, n, f);
        return;
    }
    // As in blendSse2, the last eight pixels may overlap the step before.
    int i = 0;
    for (; i + 8 <= n; i += 8) blend8(s + i, out + i, f + i);
    if (i < n) blend8(s + n - 8, out + n - 8, f + n - 8);
}
#undef ZERBIN_AVX2
#endif

void blend(const QRgb* s, QRgb* out, int n, const std::uint32_t* f) {
#ifdef ZERBIN_PANORAMA_AVX2
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2) {
        blendAvx2(s, out, n, f);
        return;
    }
#endif
    blendSse2(s, out, n, f);
}

}  // namespace

void Panorama::draw(int offset, QImage& out) const {
    if (out.size() != m_size || out.format() != QImage::Format_RGB32) out = QImage(m_size, QImage::Format_RGB32);
    compose(offset, out, QPoint(0, 0), QRect(QPoint(0, 0), m_size));
}

void Panorama::compose(int offset, QImage& target, QPoint at, const QRect& area) const {
    const QRect a = area & QRect(QPoint(0, 0), m_size) & target.rect().translated(-at);
    if (a.isEmpty()) return;
    const int W = m_strip.width(), w = m_size.width();
    const int start = ((deviceOffset(offset) - w) % W + W) % W;  // strip column of the layer's column 0
    const int left = a.left(), right = a.right() + 1;
    // Row addresses from the first row's (scanLine is a call, and on the target a check for sharing, a row).
    const uchar* const strip = m_strip.constBits();
    const uchar* const background = m_background.constBits();
    uchar* const out = target.bits();
    const qsizetype stripLine = m_strip.bytesPerLine(), backLine = m_background.bytesPerLine(),
                    outLine = target.bytesPerLine();
    for (int y = a.top(); y <= a.bottom(); ++y) {
        const auto* s = reinterpret_cast<const QRgb*>(strip + y * stripLine);
        const auto* back = reinterpret_cast<const QRgb*>(background + y * backLine);
        auto* o = reinterpret_cast<QRgb*>(out + (y + at.y()) * outLine) + at.x();
#ifdef __SSE2__
        // The strip's rows lie far apart, so the hardware does not fetch the next row's window ahead: ask for it.
        if (y < a.bottom()) {
            const char* next = reinterpret_cast<const char*>(strip + (y + 1) * stripLine);
            const int from = (start + left) % W, n = right - left;
            const int first = std::min(n, W - from);
            for (int i = 0; i < first; i += 16) _mm_prefetch(next + static_cast<qsizetype>(from + i) * 4, _MM_HINT_T0);
            for (int i = 0; i < n - first; i += 16) _mm_prefetch(next + static_cast<qsizetype>(i) * 4, _MM_HINT_T0);
        }
#endif
        for (const Run& r : runs(y)) {
            const int x0 = std::max(r.x0, left), x1 = std::min(r.x1, right);
            if (x0 >= x1) continue;
            if (r.kind == Kind::Clear) {
                std::memcpy(o + x0, back + x0, static_cast<std::size_t>(x1 - x0) * sizeof(QRgb));
                continue;
            }
            // A run of the layer is at most two contiguous pieces of the strip: before and after its wrap.
            int x = x0;
            int src = (start + x) % W;
            while (x < x1) {
                const int n = std::min(x1 - x, W - src);
                if (r.kind == Kind::Opaque) {
                    std::memcpy(o + x, s + src, static_cast<std::size_t>(n) * sizeof(QRgb));
                } else {
                    const std::size_t f = r.fade + static_cast<std::size_t>(x - r.x0);
                    blend(s + src, o + x, n, m_fade + f);
                }
                x += n;
                src = 0;
            }
        }
    }
}

QImage Panorama::window(int offset) const {
    const int W = m_strip.width(), w = m_size.width();
    offset = deviceOffset(offset);
    QImage out(m_size, QImage::Format_RGB32);
    for (int y = 0; y < m_size.height(); ++y) {
        const auto* s = reinterpret_cast<const QRgb*>(m_strip.constScanLine(y));
        auto* o = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) o[x] = s[((offset - w + x) % W + W) % W];
    }
    return out;
}

}  // namespace app
