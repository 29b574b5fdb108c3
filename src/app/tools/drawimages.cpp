// Draws the program's own pictures into a folder as PNG files; drawimages.sh turns them into
// the files of src/images (JPEG, GIF, ICO where the program asks for those).
#include <QDir>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

const QColor kNavy(0x1f, 0x3a, 0x5f);
const QColor kGreen(0x2e, 0x7d, 0x32);
const QColor kDarkGreen(0x1b, 0x5e, 0x20);
const QColor kGold(0xd4, 0xa0, 0x17);

QImage canvas(int w, int h, const QColor& fill = Qt::transparent)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(fill);
    return img;
}

// A football: white ball, a dark pentagon in the middle and five pentagon caps at the rim.
void drawBall(QPainter& p, const QPointF& c, qreal r)
{
    p.save();
    p.setPen(QPen(QColor(40, 40, 40), qMax<qreal>(1.0, r / 12)));
    QRadialGradient g(c - QPointF(r / 3, r / 3), r * 1.4);
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, QColor(215, 215, 215));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    auto pentagon = [&](const QPointF& m, qreal s, qreal turn) {
        QPolygonF poly;
        for (int k = 0; k < 5; ++k) {
            const qreal a = (turn + k * 72.0 - 90.0) * M_PI / 180.0;
            poly << m + QPointF(s * std::cos(a), s * std::sin(a));
        }
        return poly;
    };
    p.setBrush(QColor(35, 35, 35));
    p.setPen(Qt::NoPen);
    p.drawPolygon(pentagon(c, r * 0.38, 0));
    QPainterPath clip;
    clip.addEllipse(c, r, r);
    p.setClipPath(clip);
    for (int k = 0; k < 5; ++k) {
        const qreal a = (k * 72.0 - 90.0 + 36.0) * M_PI / 180.0;
        const QPointF m = c + QPointF(r * 1.02 * std::cos(a), r * 1.02 * std::sin(a));
        p.drawPolygon(pentagon(m, r * 0.34, 180 + k * 72.0));
    }
    p.setPen(QPen(QColor(35, 35, 35), qMax<qreal>(1.0, r / 16)));
    for (int k = 0; k < 5; ++k) {
        const qreal a = (k * 72.0 - 90.0) * M_PI / 180.0;
        const qreal b = (k * 72.0 - 90.0 + 36.0) * M_PI / 180.0;
        p.drawLine(c + QPointF(r * 0.38 * std::cos(a), r * 0.38 * std::sin(a)),
                   c + QPointF(r * 0.72 * std::cos(b - 0.63), r * 0.72 * std::sin(b - 0.63)));
    }
    p.restore();
}

// The program's icon: a green tile with the bars of a league table and a ball.
QImage icon(int s)
{
    QImage img = canvas(s, s);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal m = s / 32.0;
    QLinearGradient g(0, 0, 0, s);
    g.setColorAt(0, kGreen.lighter(115));
    g.setColorAt(1, kDarkGreen);
    p.setBrush(g);
    p.setPen(QPen(kDarkGreen.darker(130), qMax<qreal>(1.0, m)));
    p.drawRoundedRect(QRectF(m, m, s - 2 * m, s - 2 * m), 6 * m, 6 * m);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    const qreal bars[] = {24, 20, 16, 12};
    for (int k = 0; k < 4; ++k)
        p.drawRoundedRect(QRectF(5 * m, (9 + k * 5.2) * m, bars[k] * m - 4 * m, 3 * m), m, m);
    p.setBrush(kGold);
    p.drawRoundedRect(QRectF(5 * m, 4.5 * m, 9 * m, 2.6 * m), m, m);
    drawBall(p, QPointF(23.5 * m, 23.5 * m), 6.2 * m);
    return img;
}

// The maker's emblem: a navy disc with a gold ring and the letter K.
void drawEmblem(QPainter& p, const QPointF& c, qreal r)
{
    p.save();
    p.setPen(QPen(kGold, r * 0.09));
    QRadialGradient g(c - QPointF(r / 3, r / 3), r * 1.5);
    g.setColorAt(0, kNavy.lighter(150));
    g.setColorAt(1, kNavy);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setBold(true);
    f.setPixelSize(int(r * 1.2));
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), Qt::AlignCenter, QStringLiteral("K"));
    p.restore();
}

QImage makerLogo()
{
    QImage img = canvas(160, 160, QColor(0xfb, 0xf8, 0xee));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    drawEmblem(p, QPointF(80, 66), 52);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(20);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 4);
    p.setFont(f);
    p.setPen(kNavy);
    p.drawText(QRectF(0, 124, 160, 30), Qt::AlignCenter, QStringLiteral("KORVEL"));
    return img;
}

// Faint lines of a pitch over a soft gradient.
QImage background(int w, int h, const QColor& top, const QColor& bottom, const QColor& lines)
{
    QImage img = canvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(img.rect(), g);
    // Mown stripes.
    for (int x = 0; x < w; x += 80) {
        QColor c = lines;
        c.setAlpha(10);
        p.fillRect(QRect(x, 0, 40, h), c);
    }
    QPen pen(lines, 3);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const QRectF field(40, 40, w - 80, h - 80);
    p.drawRect(field);
    p.drawLine(QPointF(w / 2.0, field.top()), QPointF(w / 2.0, field.bottom()));
    p.drawEllipse(QPointF(w / 2.0, h / 2.0), h / 7.0, h / 7.0);
    const qreal boxH = field.height() * 0.5, boxW = field.width() * 0.13;
    p.drawRect(QRectF(field.left(), h / 2.0 - boxH / 2, boxW, boxH));
    p.drawRect(QRectF(field.right() - boxW, h / 2.0 - boxH / 2, boxW, boxH));
    return img;
}

QImage pageBackground(int w, int h)
{
    QImage img = canvas(w, h);
    QPainter p(&img);
    QLinearGradient g(0, 0, w, h);
    g.setColorAt(0, QColor(0xfd, 0xfd, 0xf8));
    g.setColorAt(1, QColor(0xec, 0xf2, 0xe6));
    p.fillRect(img.rect(), g);
    p.setPen(QPen(QColor(0x2e, 0x7d, 0x32, 14), 1));
    for (int y = 0; y < h; y += 24)
        p.drawLine(0, y, w, y);
    return img;
}

// The product banner: "Tabulon" beside a ball, on the green of the icon.
QImage banner(int w, int h)
{
    QImage img = canvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient g(0, 0, w, 0);
    g.setColorAt(0, kDarkGreen);
    g.setColorAt(1, kGreen.lighter(120));
    p.fillRect(img.rect(), g);
    p.setPen(QPen(kGold, qMax(1, h / 24)));
    p.drawLine(0, h - qMax(1, h / 24), w, h - qMax(1, h / 24));
    const qreal r = h * 0.36;
    drawBall(p, QPointF(h * 0.55, h / 2.0), r);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(int(h * 0.52));
    p.setFont(f);
    p.setPen(Qt::white);
    const QRectF text(h * 1.1, 0, w - h * 1.2, h);
    p.drawText(text, Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Tabulon"));
    if (h >= 48) {
        const qreal end = text.left() + QFontMetricsF(f).horizontalAdvance(QStringLiteral("Tabulon"));
        QFont s(QStringLiteral("DejaVu Sans"));
        s.setPixelSize(int(h * 0.2));
        p.setFont(s);
        p.setPen(QColor(255, 255, 255, 220));
        p.drawText(QRectF(end + h * 0.2, 0, w, h * 0.66), Qt::AlignBottom | Qt::AlignLeft,
                   QStringLiteral("league records"));
    }
    return img;
}

// The maker's logo for the toolbar: emblem and name on a light ground.
QImage toolbarLogo(int w, int h)
{
    QImage img = canvas(w, h, QColor(0xfb, 0xf8, 0xee));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QPen(kNavy, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    const qreal r = h * 0.38;
    drawEmblem(p, QPointF(h * 0.55, h / 2.0), r);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(int(h * 0.42));
    f.setLetterSpacing(QFont::AbsoluteSpacing, h / 15.0);
    p.setFont(f);
    p.setPen(kNavy);
    const QRectF nameRect(h * 1.05, 0, w, h);
    p.drawText(nameRect, Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("KORVEL"));
    if (h >= 48) {
        const qreal end = nameRect.left() + QFontMetricsF(f).horizontalAdvance(QStringLiteral("KORVEL"));
        QFont s(QStringLiteral("DejaVu Sans"));
        s.setPixelSize(int(h * 0.22));
        p.setFont(s);
        p.setPen(kGold.darker(120));
        p.drawText(QRectF(end + h * 0.15, 0, w, h * 0.68), Qt::AlignBottom | Qt::AlignLeft,
                   QStringLiteral("software"));
    }
    return img;
}

bool save(const QImage& img, const QString& dir, const QString& name)
{
    const bool ok = img.save(QDir(dir).filePath(name));
    if (!ok)
        qWarning("cannot write %s", qPrintable(name));
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);
    bool ok = true;
    for (int s : {16, 24, 32, 48, 64, 256})
        ok &= save(icon(s), out, QStringLiteral("icon-%1.png").arg(s));
    ok &= save(makerLogo(), out, QStringLiteral("qmr.png"));
    ok &= save(background(928, 646, QColor(0xf1, 0xf6, 0xec), QColor(0xd5, 0xe6, 0xcc),
                          QColor(255, 255, 255, 150)), out, QStringLiteral("background15.png"));
    ok &= save(background(928, 646, QColor(0xf5, 0xef, 0xe2), QColor(0xe0, 0xd3, 0xb8),
                          QColor(255, 255, 255, 140)), out, QStringLiteral("background16.png"));
    ok &= save(pageBackground(900, 552), out, QStringLiteral("background17.png"));
    ok &= save(banner(420, 72), out, QStringLiteral("banner.png"));
    ok &= save(banner(300, 26), out, QStringLiteral("smallban1.png"));
    ok &= save(toolbarLogo(300, 60), out, QStringLiteral("logo10.png"));
    ok &= save(toolbarLogo(146, 26), out, QStringLiteral("logo10b.png"));
    return ok ? 0 : 1;
}
