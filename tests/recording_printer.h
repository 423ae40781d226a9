// A printer that prints nothing and records what is drawn on its pages:
// every piece of text with its place on the page (in the device's pixels),
// its font and colour and the clip it was drawn in, and every other drawing
// as its kind and bounding box. Tests put a print job on it and hold its
// pages: the margins, the page numbers, the text in its order, and the same
// document printed two ways compared drawing by drawing.
//
// The page and the resolution are those of a high-resolution printer's PDF
// output unless set; the margins are the page layout's, as on a real
// printer (zero margins included, which a print job may change).
#pragma once

#include <QFont>
#include <QHash>
#include <QPageLayout>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPrintEngine>
#include <QPrinter>
#include <QTextItem>
#include <QTransform>

#include <climits>
#include <memory>
#include <tuple>
#include <vector>

namespace cv612::test {

// One drawing on a page.
struct Drawn {
    enum class Kind { Text, Shape, Picture };
    int page = 0;  // from 0
    Kind kind = Kind::Text;
    QString text;  // the text drawn (Text)
    QPointF at;    // the text's baseline start or the shape's top left, on the page
    QRectF box;    // what it covers on the page (text: ascent to descent)
    QString font;  // family, size in pixels, weight, italic (Text)
    QRgb colour = 0;
    QRectF clip;  // the clip on the page, empty when none
    bool shown = true;  // false when it lies wholly outside the clip (not on paper)

    // Places compared to a thousandth of a pixel.
    auto Key() const {
        auto r = [](qreal v) { return qRound64(v * 1000); };
        return std::make_tuple(page, int(kind), text, r(at.x()), r(at.y()), font, colour, r(box.width()),
                               r(box.height()), r(clip.left()), r(clip.top()), r(clip.width()), r(clip.height()));
    }
    bool operator==(const Drawn& o) const { return Key() == o.Key(); }
};

class RecordingPaintEngine : public QPaintEngine {
public:
    explicit RecordingPaintEngine(std::vector<Drawn>& out) : QPaintEngine(AllFeatures), out_(out) {}
    int page = 0;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return User; }

    void drawTextItem(const QPointF& p, const QTextItem& ti) override {
        Drawn d = Base(Drawn::Kind::Text);
        const QTransform t = painter()->combinedTransform();
        d.text = ti.text();
        d.at = t.map(p);
        const QFont f = ti.font();
        d.font = QStringLiteral("%1 %2px %3 %4")
                     .arg(f.family())
                     .arg(f.pixelSize() > 0 ? qreal(f.pixelSize()) : f.pointSizeF() * painter()->device()->logicalDpiY() / 72)
                     .arg(f.weight())
                     .arg(f.italic() ? QStringLiteral("italic") : QStringLiteral("upright"));
        d.box = t.mapRect(QRectF(p.x(), p.y() - ti.ascent(), ti.width(), ti.ascent() + ti.descent()));
        Add(d);
    }
    void drawPath(const QPainterPath& path) override { Shape(path.boundingRect()); }
    void drawRects(const QRectF* rects, int n) override {
        for (int k = 0; k < n; ++k) Shape(rects[k]);
    }
    void drawRects(const QRect* rects, int n) override {
        for (int k = 0; k < n; ++k) Shape(QRectF(rects[k]));
    }
    void drawLines(const QLineF* lines, int n) override {
        for (int k = 0; k < n; ++k) Shape(QRectF(lines[k].p1(), lines[k].p2()).normalized());
    }
    void drawLines(const QLine* lines, int n) override {
        for (int k = 0; k < n; ++k) Shape(QRectF(QPointF(lines[k].p1()), QPointF(lines[k].p2())).normalized());
    }
    void drawEllipse(const QRectF& r) override { Shape(r); }
    void drawPolygon(const QPointF* points, int n, PolygonDrawMode) override {
        Shape(QPolygonF(QList<QPointF>(points, points + n)).boundingRect());
    }
    void drawPolygon(const QPoint* points, int n, PolygonDrawMode) override {
        QPolygonF poly;
        for (int k = 0; k < n; ++k) poly << QPointF(points[k]);
        Shape(poly.boundingRect());
    }
    void drawPoints(const QPointF* points, int n) override {
        for (int k = 0; k < n; ++k) Shape(QRectF(points[k], QSizeF(0, 0)));
    }
    void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override { Picture(r); }
    void drawImage(const QRectF& r, const QImage&, const QRectF&, Qt::ImageConversionFlags) override { Picture(r); }
    void drawTiledPixmap(const QRectF& r, const QPixmap&, const QPointF&) override { Picture(r); }

private:
    Drawn Base(Drawn::Kind kind) const {
        Drawn d;
        d.page = page;
        d.kind = kind;
        d.colour = painter()->pen().color().rgba();
        if (painter()->hasClipping())
            d.clip = painter()->combinedTransform().mapRect(painter()->clipBoundingRect());
        return d;
    }
    void Add(Drawn d) {
        if (!d.clip.isEmpty()) d.shown = d.clip.intersects(d.box.adjusted(0, 0, 1e-6, 1e-6));
        out_.push_back(std::move(d));
    }
    void Shape(const QRectF& r) {
        Drawn d = Base(Drawn::Kind::Shape);
        d.box = painter()->combinedTransform().mapRect(r);
        d.at = d.box.topLeft();
        d.colour = painter()->brush().color().rgba();
        Add(d);
    }
    void Picture(const QRectF& r) {
        Drawn d = Base(Drawn::Kind::Picture);
        d.box = painter()->combinedTransform().mapRect(r);
        d.at = d.box.topLeft();
        Add(d);
    }

    std::vector<Drawn>& out_;
};

class RecordingPrintEngine : public QPrintEngine {
public:
    RecordingPrintEngine(RecordingPaintEngine& paint, const QPageLayout& layout, int resolution)
        : paint_(paint), layout_(layout), resolution_(resolution) {}

    bool newPage() override {
        ++paint_.page;
        return true;
    }
    // An aborted job is recorded: nothing of it would go to paper.
    bool abort() override {
        aborted_ = true;
        return true;
    }
    QPrinter::PrinterState printerState() const override { return aborted_ ? QPrinter::Aborted : QPrinter::Active; }
    int metric(QPaintDevice::PaintDeviceMetric id) const override {
        const QRect rect = layout_.paintRectPixels(resolution_);
        const QRectF mm = layout_.paintRect(QPageLayout::Millimeter);
        switch (id) {
            case QPaintDevice::PdmWidth: return rect.width();
            case QPaintDevice::PdmHeight: return rect.height();
            case QPaintDevice::PdmWidthMM: return qRound(mm.width());
            case QPaintDevice::PdmHeightMM: return qRound(mm.height());
            case QPaintDevice::PdmNumColors: return INT_MAX;
            case QPaintDevice::PdmDepth: return 32;
            case QPaintDevice::PdmDpiX:
            case QPaintDevice::PdmDpiY:
            case QPaintDevice::PdmPhysicalDpiX:
            case QPaintDevice::PdmPhysicalDpiY: return resolution_;
            case QPaintDevice::PdmDevicePixelRatio: return 1;
            case QPaintDevice::PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }
    // The page layout and the resolution are the printer's own; any other
    // setting is kept as it is given.
    void setProperty(PrintEnginePropertyKey key, const QVariant& value) override {
        if (key == PPK_QPageLayout) {
            layout_ = value.value<QPageLayout>();
        } else if (key == PPK_QPageMargins) {
            const auto m = value.value<QPair<QMarginsF, QPageLayout::Unit>>();
            layout_.setUnits(m.second);
            layout_.setMargins(m.first);
        } else if (key == PPK_QPageSize) {
            layout_.setPageSize(value.value<QPageSize>());
        } else if (key == PPK_Resolution) {
            resolution_ = value.toInt();
        } else {
            others_.insert(key, value);
        }
    }
    QVariant property(PrintEnginePropertyKey key) const override {
        if (key == PPK_QPageLayout) return QVariant::fromValue(layout_);
        if (key == PPK_QPageMargins) return QVariant::fromValue(qMakePair(layout_.margins(), layout_.units()));
        if (key == PPK_QPageSize) return QVariant::fromValue(layout_.pageSize());
        if (key == PPK_Resolution) return resolution_;
        if (key == PPK_PageRect) return layout_.paintRectPixels(resolution_);
        if (key == PPK_PaperRect) return layout_.fullRectPixels(resolution_);
        if (key == PPK_FullPage) return false;
        return others_.value(key);
    }

private:
    RecordingPaintEngine& paint_;
    QPageLayout layout_;
    int resolution_;
    bool aborted_ = false;
    QHash<int, QVariant> others_;
};

class RecordingPrinter : public QPrinter {
public:
    // The page and resolution of a high-resolution printer's PDF output.
    RecordingPrinter() : QPrinter(QPrinter::HighResolution) {
        setOutputFormat(QPrinter::PdfFormat);
        Init(QPrinter::pageLayout(), QPrinter::resolution());
    }
    RecordingPrinter(const QPageLayout& layout, int resolution) : QPrinter(QPrinter::HighResolution) {
        Init(layout, resolution);
    }
    ~RecordingPrinter() override = default;

    const std::vector<Drawn>& Drawings() const { return drawn_; }
    int Pages() const { return paint_->page + (drawn_.empty() && paint_->page == 0 ? 0 : 1); }
    // What is on paper: the drawings inside their clip.
    std::vector<Drawn> Shown() const {
        std::vector<Drawn> out;
        for (const Drawn& d : drawn_)
            if (d.shown) out.push_back(d);
        return out;
    }

private:
    void Init(const QPageLayout& layout, int resolution) {
        paint_ = std::make_unique<RecordingPaintEngine>(drawn_);
        print_ = std::make_unique<RecordingPrintEngine>(*paint_, layout, resolution);
        setEngines(print_.get(), paint_.get());
    }
    std::vector<Drawn> drawn_;
    std::unique_ptr<RecordingPaintEngine> paint_;
    std::unique_ptr<RecordingPrintEngine> print_;
};

}  // namespace cv612::test
