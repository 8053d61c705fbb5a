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
            r.fade = m_fade.a.size();
            for (int x = r.x0; x < r.x1; ++x) {
                const int a = qBlue(mr[x]), inv = 255 - a;
                m_fade.r.push_back(static_cast<std::uint16_t>(qRed(br[x]) * inv));
                m_fade.g.push_back(static_cast<std::uint16_t>(qGreen(br[x]) * inv));
                m_fade.b.push_back(static_cast<std::uint16_t>(qBlue(br[x]) * inv));
                m_fade.a.push_back(static_cast<std::uint16_t>(a));
            }
        }
    }
}

namespace {

// Blends n strip pixels over the background's share: out = (s·a + back·(255 − a)) / 255 per channel, rounded.
// (v + 1 + (v >> 8)) >> 8 is v / 255 for the sums that occur here.
void blend(const QRgb* s, QRgb* out, int n, const std::uint16_t* br, const std::uint16_t* bg, const std::uint16_t* bb,
           const std::uint16_t* a) {
    int i = 0;
#ifdef __SSE2__
    // Eight pixels a step in 16-bit lanes: every sum stays below 65536 (s·a + back·(255 − a) ≤ 255·255).
    const __m128i low = _mm_set1_epi32(0xFF), zero = _mm_setzero_si128(), round = _mm_set1_epi16(127),
                  one = _mm_set1_epi16(1), opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    auto div255 = [&](__m128i v) { return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, one), _mm_srli_epi16(v, 8)), 8); };
    auto channel = [&](__m128i p0, __m128i p1, int shift) {
        return _mm_packs_epi32(_mm_and_si128(_mm_srli_epi32(p0, shift), low), _mm_and_si128(_mm_srli_epi32(p1, shift), low));
    };
    for (; i + 8 <= n; i += 8) {
        const __m128i p0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        const __m128i p1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i + 4));
        const __m128i k = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
        auto mix = [&](__m128i c, const std::uint16_t* back) {
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(back + i));
            return div255(_mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(c, k), b), round));
        };
        const __m128i r = mix(channel(p0, p1, 16), br), g = mix(channel(p0, p1, 8), bg), b = mix(channel(p0, p1, 0), bb);
        auto pack = [&](__m128i (*unpack)(__m128i, __m128i)) {
            const __m128i r32 = unpack(r, zero), g32 = unpack(g, zero), b32 = unpack(b, zero);
            return _mm_or_si128(_mm_or_si128(opaque, _mm_slli_epi32(r32, 16)), _mm_or_si128(_mm_slli_epi32(g32, 8), b32));
        };
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), pack(_mm_unpacklo_epi16));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 4), pack(_mm_unpackhi_epi16));
    }
#endif
    for (; i < n; ++i) {
        const std::uint32_t p = s[i], k = a[i];
        const std::uint32_t r = ((p >> 16) & 0xFF) * k + br[i] + 127;
        const std::uint32_t g = ((p >> 8) & 0xFF) * k + bg[i] + 127;
        const std::uint32_t b = (p & 0xFF) * k + bb[i] + 127;
        out[i] = 0xFF000000u | (((r + 1 + (r >> 8)) >> 8) << 16) | (((g + 1 + (g >> 8)) >> 8) << 8) |
                 ((b + 1 + (b >> 8)) >> 8);
    }
}

}  // namespace

void Panorama::draw(int offset, QImage& out) const {
    if (out.size() != m_size || out.format() != QImage::Format_RGB32) out = m_background.copy();
    const int W = m_strip.width(), w = m_size.width();
    const int start = ((offset - w) % W + W) % W;  // strip column of the layer's column 0
    for (int y = 0; y < m_size.height(); ++y) {
        const auto* s = reinterpret_cast<const QRgb*>(m_strip.constScanLine(y));
        auto* o = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (const Run& r : m_rows[static_cast<std::size_t>(y)]) {
            if (r.kind == Kind::Clear) continue;
            // A run of the layer is at most two contiguous pieces of the strip: before and after its wrap.
            int x = r.x0;
            int src = (start + x) % W;
            while (x < r.x1) {
                const int n = std::min(r.x1 - x, W - src);
                if (r.kind == Kind::Opaque) {
                    std::memcpy(o + x, s + src, static_cast<std::size_t>(n) * sizeof(QRgb));
                } else {
                    const std::size_t f = r.fade + static_cast<std::size_t>(x - r.x0);
                    blend(s + src, o + x, n, &m_fade.r[f], &m_fade.g[f], &m_fade.b[f], &m_fade.a[f]);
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
