#include "app/panorama.h"

#include <algorithm>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace app {

Panorama::Panorama(const QImage& strip, const QImage& mask, const QImage& background)
    : m_strip(strip.convertToFormat(QImage::Format_RGB32)),
      m_background(background.convertToFormat(QImage::Format_RGB32)), m_size(background.size()) {
    const QImage m = mask.scaled(m_size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    m_rows.resize(static_cast<std::size_t>(m_size.height()));
    auto kindOf = [](int a) { return a == 0 ? Kind::Clear : a == 255 ? Kind::Opaque : Kind::Fade; };
    for (int y = 0; y < m_size.height(); ++y) {
        const auto* mr = reinterpret_cast<const QRgb*>(m.constScanLine(y));
        const auto* br = reinterpret_cast<const QRgb*>(m_background.constScanLine(y));
        std::vector<Run> runs;
        for (int x = 0; x < m_size.width();) {
            const Kind k = kindOf(qBlue(mr[x]));
            const int x0 = x;
            while (x < m_size.width() && kindOf(qBlue(mr[x])) == k) ++x;
            runs.push_back({x0, x, k, 0});
        }
        // A compressed mask scatters single clear and opaque pixels through its fades. Blending them gives the
        // same pixels (a = 0 gives the background, a = 255 the strip, exactly), and one long fade blends eight
        // pixels at a time where many short runs would go pixel by pixel.
        for (std::size_t i = 0; i < runs.size(); ++i) {
            Run& r = runs[i];
            const bool besideFade = (i > 0 && runs[i - 1].kind == Kind::Fade) ||
                                    (i + 1 < runs.size() && runs[i + 1].kind == Kind::Fade);
            if (r.kind != Kind::Fade && r.x1 - r.x0 < kShortRun && besideFade) r.kind = Kind::Fade;
        }
        auto& merged = m_rows[static_cast<std::size_t>(y)];
        for (const Run& r : runs) {
            if (!merged.empty() && merged.back().kind == r.kind) merged.back().x1 = r.x1;
            else merged.push_back(r);
        }
        for (Run& r : merged) {
            if (r.kind != Kind::Fade) continue;
            r.fade = m_fade.size();
            for (int x = r.x0; x < r.x1; ++x)
                m_fade.push_back((static_cast<std::uint32_t>(qBlue(mr[x])) << 24) | (br[x] & 0xFFFFFFu));
        }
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
        for (const Run& r : m_rows[static_cast<std::size_t>(y)]) {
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
}

namespace {

// Blends n strip pixels over the background: out = (s·a + back·(255 − a)) / 255 per channel, rounded, with back
// and a packed in f. (v + 1 + (v >> 8)) >> 8 is v / 255 for the sums that occur here.
void blend(const QRgb* s, QRgb* out, int n, const std::uint32_t* f) {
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
    for (; i + 8 <= n; i += 8) {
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
        auto pack = [&](__m128i (*unpack)(__m128i, __m128i)) {
            const __m128i r32 = unpack(r, zero), g32 = unpack(g, zero), b32 = unpack(b, zero);
            return _mm_or_si128(_mm_or_si128(opaque, _mm_slli_epi32(r32, 16)), _mm_or_si128(_mm_slli_epi32(g32, 8), b32));
        };
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), pack(_mm_unpacklo_epi16));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 4), pack(_mm_unpackhi_epi16));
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

}  // namespace

void Panorama::draw(int offset, QImage& out) const {
    if (out.size() != m_size || out.format() != QImage::Format_RGB32) out = QImage(m_size, QImage::Format_RGB32);
    compose(offset, out, QPoint(0, 0), QRect(QPoint(0, 0), m_size));
}

void Panorama::compose(int offset, QImage& target, QPoint at, const QRect& area) const {
    const QRect a = area & QRect(QPoint(0, 0), m_size) & target.rect().translated(-at);
    if (a.isEmpty()) return;
    const int W = m_strip.width(), w = m_size.width();
    const int start = ((offset - w) % W + W) % W;  // strip column of the layer's column 0
    const int left = a.left(), right = a.right() + 1;
    for (int y = a.top(); y <= a.bottom(); ++y) {
        const auto* s = reinterpret_cast<const QRgb*>(m_strip.constScanLine(y));
        const auto* back = reinterpret_cast<const QRgb*>(m_background.constScanLine(y));
        auto* o = reinterpret_cast<QRgb*>(target.scanLine(y + at.y())) + at.x();
#ifdef __SSE2__
        // The strip's rows lie far apart, so the hardware does not fetch the next row's window ahead: ask for it.
        if (y < a.bottom()) {
            const char* next = reinterpret_cast<const char*>(m_strip.constScanLine(y + 1));
            const int from = (start + left) % W, n = right - left;
            const int first = std::min(n, W - from);
            for (int i = 0; i < first; i += 16) _mm_prefetch(next + static_cast<qsizetype>(from + i) * 4, _MM_HINT_T0);
            for (int i = 0; i < n - first; i += 16) _mm_prefetch(next + static_cast<qsizetype>(i) * 4, _MM_HINT_T0);
        }
#endif
        for (const Run& r : m_rows[static_cast<std::size_t>(y)]) {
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
                    blend(s + src, o + x, n, &m_fade[f]);
                }
                x += n;
                src = 0;
            }
        }
    }
}

QImage Panorama::window(int offset) const {
    const int W = m_strip.width(), w = m_size.width();
    QImage out(m_size, QImage::Format_RGB32);
    for (int y = 0; y < m_size.height(); ++y) {
        const auto* s = reinterpret_cast<const QRgb*>(m_strip.constScanLine(y));
        auto* o = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) o[x] = s[((offset - w + x) % W + W) % W];
    }
    return out;
}

}  // namespace app
