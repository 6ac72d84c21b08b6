// Renders the SVG pictures into the PNG files the program ships, at 1x and
// 2x, with Qt's own SVG renderer:
//   omq_render_pictures <forms/pictures folder> <forms/icons folder>
// Run it after changing a picture; the PNG files are kept in the repository
// so that the program needs no SVG support to start.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

static bool render(const QString &svg, const QString &png, int size)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return false;
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image.save(png);
}

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <pictures folder> <icons folder>\n", argv[0]);
        return 2;
    }
    const QString pictures = QString::fromLocal8Bit(argv[1]);
    const QString icons = QString::fromLocal8Bit(argv[2]);
    const struct {
        const char *name;
        int size;
    } buttons[] = {{"new", 16}, {"open", 20}, {"save", 20}, {"print", 16}, {"about", 16}, {"help", 16}, {"exit", 20}};
    bool ok = true;
    for (const auto &b : buttons) {
        for (const QString &variant : {QString(), QStringLiteral("-grey")}) {
            const QString base = pictures + '/' + b.name + variant;
            ok &= render(base + ".svg", base + ".png", b.size);
            ok &= render(base + ".svg", base + "@2x.png", 2 * b.size);
        }
    }
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        ok &= render(pictures + "/omq.svg", QString("%1/omq-%2.png").arg(icons).arg(size), size);
    return ok ? 0 : 1;
}
