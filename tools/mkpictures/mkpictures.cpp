// Draws the pictures the program ships: the splash and About background
// "VelquistSplash.jpg" (480 x 480) and the Go-button picture "GoButton.png".
// Run at build time: mkpictures <output folder>.
#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cstdio>

namespace {

// A plan view of a twin-jet with swept wings, tail and rear engines, nose up.
QPainterPath JetPlan(double cx, double cy, double s) {
    QPainterPath p;
    auto pt = [&](double x, double y) { return QPointF(cx + x * s, cy + y * s); };
    p.moveTo(pt(0, -100));                      // nose
    p.cubicTo(pt(7, -92), pt(9, -75), pt(9, -55));
    p.lineTo(pt(9, -12));
    p.lineTo(pt(78, 22));                       // right wing
    p.lineTo(pt(80, 32));
    p.lineTo(pt(10, 18));
    p.lineTo(pt(9, 58));
    p.lineTo(pt(34, 80));                       // right tailplane
    p.lineTo(pt(34, 88));
    p.lineTo(pt(4, 80));
    p.lineTo(pt(0, 90));
    p.lineTo(pt(-4, 80));
    p.lineTo(pt(-34, 88));
    p.lineTo(pt(-34, 80));
    p.lineTo(pt(-9, 58));
    p.lineTo(pt(-10, 18));
    p.lineTo(pt(-80, 32));
    p.lineTo(pt(-78, 22));
    p.lineTo(pt(-9, -12));
    p.lineTo(pt(-9, -55));
    p.cubicTo(pt(-9, -75), pt(-7, -92), pt(0, -100));
    p.closeSubpath();
    // Rear engines beside the fuselage.
    p.addRoundedRect(QRectF(pt(11, 34), pt(19, 60)), 3 * s, 3 * s);
    p.addRoundedRect(QRectF(pt(-19, 34), pt(-11, 60)), 3 * s, 3 * s);
    return p;
}

bool DrawSplash(const QString& file) {
    QImage img(480, 480, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Pale sky at the top, where the version and identification labels sit.
    QLinearGradient sky(0, 0, 0, 480);
    sky.setColorAt(0.0, QColor(236, 242, 248));
    sky.setColorAt(0.35, QColor(196, 214, 234));
    sky.setColorAt(1.0, QColor(38, 66, 110));
    p.fillRect(img.rect(), sky);
    // Glow behind the aircraft.
    QRadialGradient glow(QPointF(300, 270), 170);
    glow.setColorAt(0, QColor(255, 255, 255, 110));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(img.rect(), glow);
    // The aircraft, climbing out to the upper right.
    p.save();
    p.translate(300, 270);
    p.rotate(35);
    p.translate(-300, -270);
    p.setPen(QPen(QColor(30, 40, 60), 2));
    p.setBrush(QColor(248, 248, 250));
    p.drawPath(JetPlan(300, 270, 1.45));
    p.restore();
    // Program name and type along the bottom.
    QFont big(QStringLiteral("Liberation Sans"));
    big.setPixelSize(54);
    big.setBold(true);
    p.setFont(big);
    p.setPen(QColor(250, 250, 252));
    p.drawText(QRect(0, 380, 480, 60), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("CV612"));
    QFont small(QStringLiteral("Liberation Sans"));
    small.setPixelSize(17);
    p.setFont(small);
    p.setPen(QColor(210, 222, 240));
    p.drawText(QRect(0, 436, 480, 30), Qt::AlignHCenter | Qt::AlignVCenter,
               QStringLiteral("Performance Calculator"));
    p.end();
    return img.save(file, "JPG", 92);
}

bool DrawGo(const QString& file) {
    QImage img(18, 14, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath arrow;
    arrow.moveTo(1, 4);
    arrow.lineTo(9, 4);
    arrow.lineTo(9, 0.5);
    arrow.lineTo(17, 7);
    arrow.lineTo(9, 13.5);
    arrow.lineTo(9, 10);
    arrow.lineTo(1, 10);
    arrow.closeSubpath();
    p.setPen(QPen(QColor(10, 80, 20), 1));
    p.setBrush(QColor(40, 170, 60));
    p.drawPath(arrow);
    p.end();
    return img.save(file, "PNG");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: mkpictures <output folder>\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) return 1;
    const bool ok = DrawSplash(out.filePath(QStringLiteral("VelquistSplash.jpg"))) &&
                    DrawGo(out.filePath(QStringLiteral("GoButton.png")));
    return ok ? 0 : 1;
}
