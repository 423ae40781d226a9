// Draws the pictures the program ships: the splash and About background
// "VelquistSplash.jpg" (480 x 480), the Go-button picture "GoButton.png",
// the weight-and-balance cabin drawing "WBCabin.png" (90 x 476, the seats of
// the original configuration numbered 1 to 15) and the takeoff-point marker
// "WBTakeoffPoint.png" (32 x 32).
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

// Top view of the cabin, nose up: cockpit seats 1 and 2, jump seat 3, then
// six rows of two passenger seats, 4 to 15.
bool DrawCabin(const QString& file) {
    const int w = 90, h = 476;
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath hull;
    hull.moveTo(45, 4);
    hull.cubicTo(70, 10, 84, 40, 84, 90);
    hull.lineTo(84, 400);
    hull.cubicTo(84, 440, 64, 470, 45, 472);
    hull.cubicTo(26, 470, 6, 440, 6, 400);
    hull.lineTo(6, 90);
    hull.cubicTo(6, 40, 20, 10, 45, 4);
    p.setPen(QPen(QColor(60, 70, 90), 2));
    p.setBrush(QColor(250, 250, 246));
    p.drawPath(hull);
    // Cockpit windows and the bulkhead behind the cockpit.
    p.setPen(QPen(QColor(60, 70, 90), 1));
    p.setBrush(QColor(180, 205, 230));
    QPainterPath windshield;
    windshield.moveTo(24, 46);
    windshield.quadTo(45, 30, 66, 46);
    windshield.lineTo(62, 54);
    windshield.quadTo(45, 44, 28, 54);
    windshield.closeSubpath();
    p.drawPath(windshield);
    p.drawLine(10, 118, 80, 118);
    p.drawLine(10, 420, 80, 420);  // aft pressure bulkhead, baggage behind
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    auto seat = [&](double cx, double cy, int n) {
        const QRectF r(cx - 13, cy - 12, 26, 24);
        p.setPen(QPen(QColor(40, 60, 110), 1));
        p.setBrush(QColor(205, 220, 245));
        p.drawRoundedRect(r, 4, 4);
        p.setPen(QColor(20, 30, 60));
        p.drawText(r, Qt::AlignCenter, QString::number(n));
    };
    seat(29, 80, 1);
    seat(61, 80, 2);
    seat(45, 140, 3);
    for (int row = 0; row < 6; ++row) {
        const double y = 180 + row * 40;
        seat(24, y, 4 + 2 * row);
        seat(66, y, 5 + 2 * row);
    }
    f.setPixelSize(9);
    f.setBold(false);
    p.setFont(f);
    p.setPen(QColor(90, 90, 90));
    p.drawText(QRectF(8, 424, 74, 20), Qt::AlignCenter, QStringLiteral("BAGGAGE"));
    p.end();
    return img.save(file, "PNG");
}

// The takeoff point of the envelope diagram: a small aircraft seen from above.
bool DrawTakeoffPoint(const QString& file) {
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 0, 0), 1));
    p.setBrush(QColor(220, 30, 30));
    p.drawPath(JetPlan(16, 16, 0.15));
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
                    DrawGo(out.filePath(QStringLiteral("GoButton.png"))) &&
                    DrawCabin(out.filePath(QStringLiteral("WBCabin.png"))) &&
                    DrawTakeoffPoint(out.filePath(QStringLiteral("WBTakeoffPoint.png")));
    return ok ? 0 : 1;
}
