#include "shell/Icon.h"

#include <QCoreApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>

#include "shell/Window.h"

namespace shell {

namespace {
// The sixteen colours of the classic 4-bit palette.
QList<QRgb> SixteenColours() {
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

struct Shape {
    QRectF place;  // on a 32 x 32 grid
    QRgb colour;
};

// An open book on teal: two white pages on a navy cover with a red spine, a yellow bookmark and
// grey lines of text. Every size is drawn from this one list.
QList<Shape> IconShapes() {
    QList<Shape> shapes = {
        {{0, 0, 32, 32}, qRgb(0, 128, 128)},   {{2, 5, 28, 22}, qRgb(0, 0, 128)},
        {{4, 7, 11, 18}, qRgb(255, 255, 255)}, {{17, 7, 11, 18}, qRgb(255, 255, 255)},
        {{15, 5, 2, 22}, qRgb(255, 0, 0)},     {{22, 2, 3, 9}, qRgb(255, 255, 0)},
    };
    for (int line = 0; line < 4; ++line) {
        shapes.append({{6, 10 + 4.0 * line, 7, 1.5}, qRgb(128, 128, 128)});
        shapes.append({{19, 14 + 3.0 * line, 7, 1.5}, qRgb(128, 128, 128)});
    }
    return shapes;
}

// Larger sizes put each edge on a whole pixel, so that the shapes stay sharp.
QImage Draw(int size, bool onWholePixels) {
    QImage canvas(size, size, QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    QPainter p(&canvas);
    p.setPen(Qt::NoPen);
    const qreal s = size / 32.0;
    for (const Shape& shape : IconShapes()) {
        QRectF r(shape.place.x() * s, shape.place.y() * s, shape.place.width() * s, shape.place.height() * s);
        if (onWholePixels)
            r = QRectF(QPointF(qRound(r.left()), qRound(r.top())), QPointF(qRound(r.right()), qRound(r.bottom())));
        p.setBrush(QColor(shape.colour));
        p.drawRect(r);
    }
    p.end();
    return canvas;
}
}  // namespace

QImage IconImage(int size) {
    return Draw(size, false).convertToFormat(QImage::Format_Indexed8, SixteenColours(), Qt::ThresholdDither);
}

QImage DesktopIconImage(int size) { return Draw(size, true); }

QByteArray IconSvg() {
    QByteArray svg =
        "<svg stroke=\"none\" xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" viewBox=\"0 0 32 32\">\n";
    for (const Shape& shape : IconShapes())
        svg += QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"/>\n")
                   .arg(shape.place.x())
                   .arg(shape.place.y())
                   .arg(shape.place.width())
                   .arg(shape.place.height())
                   .arg(QColor(shape.colour).name())
                   .toUtf8();
    return svg + "</svg>\n";
}

// Built once: a new icon for every window would leave its pixmaps in Qt's caches each time.
const QIcon& ProgramIcon() {
    static QIcon* icon = nullptr;
    if (!icon) {
        icon = new QIcon;
        icon->addPixmap(QPixmap::fromImage(IconImage(32)));
        icon->addPixmap(QPixmap::fromImage(IconImage(16)));
        // Its pixmaps must go while the application that made them still exists.
        qAddPostRoutine([] {
            delete icon;
            icon = nullptr;
        });
    }
    return *icon;
}

}  // namespace shell
