/*
 * Records what a QPainter draws as a list of SWF layers in device coordinates. The engine keeps
 * the pen, brush, transform and opacity that updateState() delivers, and the draw calls turn
 * shapes into filled paths with that state already applied. Fills and stroked outlines go through
 * fill(), pictures through drawImage(); both append to the device's m_layers, which take() hands
 * out and empties. Bitmaps are defined in the writer while drawing, so their tags come before a
 * shape made from the layers that use them.
 */
#include "swf/painter_recorder.h"

#include <QPaintEngine>
#include <QPainterPathStroker>

#include <cmath>

namespace zc::swf {

class RecordingEngine final : public QPaintEngine {
  public:
    explicit RecordingEngine(PainterRecorder& device) : QPaintEngine(AllFeatures), m_device(device) {}

    bool begin(QPaintDevice*) override {
        // A new painter starts from the defaults, and Qt sends only what differs from them: a state left from
        // the painter before (an opacity set last and never drawn with) must not carry over.
        m_pen = QPen();
        m_brush = QBrush();
        m_transform = QTransform();
        m_opacity = 1;
        return true;
    }
    bool end() override { return true; }
    Type type() const override { return User; }

    void updateState(const QPaintEngineState& s) override {
        const auto flags = s.state();
        if (flags & DirtyPen)
            m_pen = s.pen();
        if (flags & DirtyBrush)
            m_brush = s.brush();
        if (flags & DirtyTransform)
            m_transform = s.transform();
        if (flags & DirtyOpacity)
            m_opacity = s.opacity();
    }

    void drawPath(const QPainterPath& path) override {
        if (m_brush.style() != Qt::NoBrush)
            fill(path, m_brush);
        // The stroke comes after the fill so that it lies on top. A width of 0 is Qt's thinnest
        // pen; it is drawn one unit wide, before fill() applies the transform.
        if (m_pen.style() != Qt::NoPen && m_pen.widthF() >= 0) {
            QPainterPathStroker stroker(m_pen);
            if (m_pen.widthF() == 0)
                stroker.setWidth(1);
            QPainterPath outline = stroker.createStroke(path);
            // A stroke's outline can overlap itself at joins and crossings. Under the winding rule
            // simplified() merges those overlaps; under odd-even they would become holes.
            outline.setFillRule(Qt::WindingFill);
            fill(outline.simplified(), m_pen.brush());
        }
    }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        QPainterPath path;
        if (count <= 0)
            return;
        path.moveTo(points[0]);
        for (int i = 1; i < count; ++i)
            path.lineTo(points[i]);
        if (mode == PolylineMode) {
            // A polyline has no inside. The brush is put aside for the call and then restored,
            // because Qt does not send it again while it is unchanged.
            const QBrush brush = m_brush;
            m_brush = Qt::NoBrush;
            drawPath(path);
            m_brush = brush;
            return;
        }
        path.closeSubpath();
        path.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
        drawPath(path);
    }

    void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override { drawImage(r, pm.toImage(), sr, {}); }

    void drawImage(const QRectF& r, const QImage& image, const QRectF& sr, Qt::ImageConversionFlags) override {
        if (image.isNull() || sr.isEmpty())
            return;
        // The same picture drawn the same way is one bitmap, whichever frame draws it.
        const QRect part = sr.toAlignedRect();
        // Opacity is part of the key, in thousandths, because it is baked into the pixels: the
        // same picture at 0.5 (500) and at 1 (1000) makes two bitmaps.
        const auto key = std::make_tuple(image.cacheKey(), part.x(), part.y(), part.width(), part.height(),
                                         static_cast<int>(std::lround(m_opacity * 1000)));
        auto& ids = m_device.m_bitmaps;
        auto it = ids.find(key);
        if (it == ids.end())
            it = ids.emplace(key, m_device.m_writer.defineBitmap(picture(image, part))).first;
        QPainterPath area;
        area.addRect(r);
        Fill f;
        f.kind = Fill::Kind::Bitmap;
        f.bitmap = it->second;
        // Bitmap pixels are scaled to the target rectangle, moved to its corner, then taken
        // through the painter's transform: with a part 100 wide drawn 50 wide, pixel 100 lands at
        // r.left() + 50 before that transform.
        f.bitmapToShape = QTransform(r.width() / part.width(), 0, 0, r.height() / part.height(), r.left(), r.top()) * m_transform;
        f.clipped = true;
        m_device.m_layers.push_back(Layer{m_transform.map(area), f, std::nullopt});
    }

  private:
    QImage picture(const QImage& image, const QRect& part) const {
        QImage picture = image.copy(part);
        // A bitmap fill carries no alpha of its own, so the fading is painted into the copy.
        if (m_opacity < 1) {
            picture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QImage faded(picture.size(), QImage::Format_ARGB32_Premultiplied);
            faded.fill(Qt::transparent);
            QPainter p(&faded);
            p.setOpacity(m_opacity);
            p.drawImage(0, 0, picture);
            p.end();
            picture = faded;
        }
        return picture;
    }

    QColor faded(QColor c) const {
        c.setAlphaF(static_cast<float>(c.alphaF() * m_opacity));
        return c;
    }

    void fill(const QPainterPath& path, const QBrush& brush) {
        if (path.isEmpty())
            return;
        Fill f;
        // Applied left to right: the brush's own transform first, then the painter's.
        const QTransform brushToDevice = brush.transform() * m_transform;
        const QGradient* g = brush.gradient();
        if (g && (g->type() == QGradient::LinearGradient || g->type() == QGradient::RadialGradient) &&
            g->coordinateMode() == QGradient::LogicalMode) {
            for (auto [at, c] : g->stops())
                f.stops.append({at, faded(c)});
            if (g->type() == QGradient::LinearGradient) {
                const auto* l = static_cast<const QLinearGradient*>(g);
                f.kind = Fill::Kind::Linear;
                f.start = brushToDevice.map(l->start());
                f.end = brushToDevice.map(l->finalStop());
            } else {
                const auto* r = static_cast<const QRadialGradient*>(g);
                f.kind = Fill::Kind::Radial;
                f.start = brushToDevice.map(r->center());
                // The radius is recorded as one length, so an uneven scale is averaged by area: 2
                // by 8 gives sqrt(16) = 4. Only the distance from start to end counts, hence an
                // end straight to the right.
                const double scale = std::sqrt(std::abs(brushToDevice.determinant()));
                f.end = f.start + QPointF(r->radius() * scale, 0);
            }
        } else {
            // Other brushes, patterns included, become their plain colour; if that is fully
            // transparent, no layer is made.
            f.kind = Fill::Kind::Solid;
            f.color = faded(brush.color());
            if (f.color.alpha() == 0)
                return;
        }
        QPainterPath mapped = m_transform.map(path);
        // The writer fills by odd-even nesting; overlapping outlines of a winding fill are merged first.
        if (path.fillRule() == Qt::WindingFill && path.elementCount() > 0)
            mapped = mapped.simplified();
        m_device.m_layers.push_back(Layer{mapped, f, std::nullopt});
    }

    PainterRecorder& m_device;
    QPen m_pen;
    QBrush m_brush;
    QTransform m_transform;
    double m_opacity = 1;
};

// m_layers and m_bitmaps are not built yet when the engine receives this device, so its
// constructor may only keep the reference.
PainterRecorder::PainterRecorder(SwfWriter& writer, QSize size)
    : m_writer(writer), m_size(size), m_engine(std::make_unique<RecordingEngine>(*this)) {}

// Defined here, where QPaintEngine is a complete type, as unique_ptr needs to delete it.
PainterRecorder::~PainterRecorder() = default;

QPaintEngine* PainterRecorder::paintEngine() const { return m_engine.get(); }

// m_bitmaps is kept, so later drawings reuse the bitmaps already defined.
std::vector<Layer> PainterRecorder::take() { return std::exchange(m_layers, {}); }

int PainterRecorder::metric(PaintDeviceMetric metric) const {
    switch (metric) {
    case PdmWidth: return m_size.width();
    case PdmHeight: return m_size.height();
    // 25.4 mm per inch over 96 dots, in whole numbers: 960 px give 254 mm.
    case PdmWidthMM: return m_size.width() * 254 / 960;
    case PdmHeightMM: return m_size.height() * 254 / 960;
    case PdmNumColors: return INT_MAX;
    case PdmDepth: return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return 96;
    case PdmDevicePixelRatio: return 1;
    case PdmDevicePixelRatioScaled: return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
    default: return 0;
    }
}

} // namespace zc::swf
