// Draws the type and condition pictures (a coloured badge with the name) and the icon files:
// corvanta-N.png for each size the desktop uses, and corvanta.svg.
// Usage: make_pictures OUTPUT_FOLDER NAME...

#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>

#include "shell/Icon.h"

namespace {
const QHash<QString, QColor> BadgeColours = {
    {"Normal", {168, 168, 120}},  {"Bug", {168, 184, 32}},     {"Dragon", {112, 56, 248}},  {"Dark", {112, 88, 72}},
    {"Electric", {248, 208, 48}}, {"Fire", {240, 128, 48}},    {"Flying", {168, 144, 240}}, {"Fighting", {192, 48, 40}},
    {"Ground", {224, 192, 104}},  {"Ghost", {112, 88, 152}},   {"Grass", {120, 200, 80}},   {"Ice", {152, 216, 216}},
    {"Poison", {160, 64, 160}},   {"Psychic", {248, 88, 136}}, {"Rock", {184, 160, 56}},    {"Steel", {184, 184, 208}},
    {"Water", {104, 144, 240}},   {"Cool", {232, 64, 48}},     {"Cute", {248, 136, 200}},   {"Beauty", {72, 120, 232}},
    {"Smart", {80, 184, 96}},     {"Tough", {232, 200, 48}},
};

QImage Badge(const QString& name) {
    QImage image(99, 27, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colour = BadgeColours.value(name, Qt::gray);
    p.setPen(QPen(colour.darker(150), 2));
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(1, 1, 97, 25), 8, 8);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    font.setBold(true);
    p.setFont(font);
    p.setPen(colour.lightness() > 150 ? Qt::black : Qt::white);
    p.drawText(QRect(0, 0, 99, 27), Qt::AlignCenter, name.toUpper());
    p.end();
    return image;
}
}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc < 2) return 2;
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral("Images/Types"))) return 1;
    for (int i = 2; i < argc; ++i) {
        const QString name = QString::fromLocal8Bit(argv[i]);
        if (!Badge(name).save(out.filePath(QStringLiteral("Images/Types/%1.bmp").arg(name)), "BMP")) return 1;
    }
    // The two smallest are the windows' own 16-colour icons.
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QImage icon = size <= 32 ? shell::IconImage(size) : shell::DesktopIconImage(size);
        if (!icon.save(out.filePath(QStringLiteral("corvanta-%1.png").arg(size)), "PNG")) return 1;
    }
    QFile svg(out.filePath(QStringLiteral("corvanta.svg")));
    if (!svg.open(QIODevice::WriteOnly) || svg.write(shell::IconSvg()) < 0) return 1;
    return 0;
}
