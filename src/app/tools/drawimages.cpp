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

#include <cmath>
#include <utility>

namespace {

// The palette shared by the icon, banner, logos and toolbar pictures, so a change here shows in
// all of them. pageBackground spells the green out again with its own alpha and does not follow
// kGreen.
const QColor kNavy(0x1f, 0x3a, 0x5f);
const QColor kGreen(0x2e, 0x7d, 0x32);
const QColor kDarkGreen(0x1b, 0x5e, 0x20);
const QColor kGold(0xd4, 0xa0, 0x17);

// Makes the image that a picture is painted on. The fill is needed because a new QImage holds
// uninitialised pixels; without a colour given, the result is fully transparent.
QImage canvas(int w, int h, const QColor& fill = Qt::transparent)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(fill);
    return img;
}

// A football: white ball, a dark pentagon in the middle and five pentagon caps at the rim.
void drawBall(QPainter& p, const QPointF& c, qreal r)
{
    // The save and the restore at the end keep the clip set below from cutting off whatever the
    // caller paints after the ball.
    p.save();
    // The least pen width of 1 counts in the painter's units: pixels in icon and banner, grid
    // units in the pictures that toolPicture scales. At r = 11, r / 12 is below 1, so the width is
    // 1.
    p.setPen(QPen(QColor(40, 40, 40), qMax<qreal>(1.0, r / 12)));
    QRadialGradient g(c - QPointF(r / 3, r / 3), r * 1.4);
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, QColor(215, 215, 215));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    // Gives the five corners around `m` at distance `s`, 72 degrees apart. The -90 puts the first
    // corner straight up when `turn` is 0, because y grows downwards.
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
    // The caps are centred just outside the rim, at 1.02 r, so they need this clip to end on the
    // ball's edge instead of sticking out of it.
    QPainterPath clip;
    clip.addEllipse(c, r, r);
    p.setClipPath(clip);
    for (int k = 0; k < 5; ++k) {
        // The extra 36 degrees put each cap halfway between two corners of the middle pentagon.
        // Turned by 180, a cap has a flat side towards the centre, parallel to the side of the
        // middle pentagon that it faces.
        const qreal a = (k * 72.0 - 90.0 + 36.0) * M_PI / 180.0;
        const QPointF m = c + QPointF(r * 1.02 * std::cos(a), r * 1.02 * std::sin(a));
        p.drawPolygon(pentagon(m, r * 0.34, 180 + k * 72.0));
    }
    p.setPen(QPen(QColor(35, 35, 35), qMax<qreal>(1.0, r / 16)));
    for (int k = 0; k < 5; ++k) {
        const qreal a = (k * 72.0 - 90.0) * M_PI / 180.0;
        // 0.63 radians is about 36 degrees, so b - 0.63 is nearly `a` again: each seam runs
        // straight outwards from a corner of the middle pentagon (0.38 r) to 0.72 r, between two
        // caps.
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
    // The icon is laid out on 32 units and `m` is the size of one unit in pixels: 0.5 at s = 16
    // and 8 at s = 256. The outline never gets thinner than one pixel.
    const qreal m = s / 32.0;
    QLinearGradient g(0, 0, 0, s);
    g.setColorAt(0, kGreen.lighter(115));
    g.setColorAt(1, kDarkGreen);
    p.setBrush(g);
    p.setPen(QPen(kDarkGreen.darker(130), qMax<qreal>(1.0, m)));
    p.drawRoundedRect(QRectF(m, m, s - 2 * m, s - 2 * m), 6 * m, 6 * m);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // Right ends of the bars, counted from x = 1: each bar starts at 5 and is bars[k] - 4 units
    // long. The lengths leave room for the ball, whose circle reaches up to 17.3 and left to 17.3:
    // the second bar ends at y 17.2 and the third at x 17.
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
    // The painter's font, pen and brush are put back at the end, so makerLogo and toolbarLogo can
    // go on with their own text settings.
    p.save();
    p.setPen(QPen(kGold, r * 0.09));
    QRadialGradient g(c - QPointF(r / 3, r / 3), r * 1.5);
    g.setColorAt(0, kNavy.lighter(150));
    g.setColorAt(1, kNavy);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setBold(true);
    // The letter grows with the disc: r = 52 gives 62 pixels. The text box below is the square
    // around the disc, so centring in it centres the letter on `c`.
    f.setPixelSize(int(r * 1.2));
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), Qt::AlignCenter, QStringLiteral("K"));
    p.restore();
}

// A square picture with fixed measures. The disc spans y 14 to 118 and the name's box starts at
// 124, so a larger radius soon runs into the text.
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
    // Fills the whole picture first; the stripes and lines are translucent and need an opaque
    // ground below them to show as faint tints.
    p.fillRect(img.rect(), g);
    // Mown stripes.
    for (int x = 0; x < w; x += 80) {
        // The stripes take the hue of the lines, but setAlpha replaces the alpha that the caller
        // gave. Each is 40 wide in a period of 80: at w = 928 the last one starts at 880 and ends
        // inside the picture.
        QColor c = lines;
        c.setAlpha(10);
        p.fillRect(QRect(x, 0, 40, h), c);
    }
    QPen pen(lines, 3);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // The pitch keeps 40 pixels free on each side, so the picture must be wider and higher than
    // 80. At 928 x 646 the field is 848 x 566 and each box about 110 x 283.
    const QRectF field(40, 40, w - 80, h - 80);
    p.drawRect(field);
    p.drawLine(QPointF(w / 2.0, field.top()), QPointF(w / 2.0, field.bottom()));
    p.drawEllipse(QPointF(w / 2.0, h / 2.0), h / 7.0, h / 7.0);
    const qreal boxH = field.height() * 0.5, boxW = field.width() * 0.13;
    p.drawRect(QRectF(field.left(), h / 2.0 - boxH / 2, boxW, boxH));
    p.drawRect(QRectF(field.right() - boxW, h / 2.0 - boxH / 2, boxW, boxH));
    return img;
}

// A diagonal gradient with very faint horizontal rules every 24 pixels. At h = 552 the rules lie
// at y = 0 to 528, 23 of them, and the last band is as high as the others.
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
    // The division is in whole numbers: h = 72 gives a gold line of 3 pixels, h = 26 gives 1. The
    // same term places the line that far above the lower edge.
    p.setPen(QPen(kGold, qMax(1, h / 24)));
    p.drawLine(0, h - qMax(1, h / 24), w, h - qMax(1, h / 24));
    const qreal r = h * 0.36;
    drawBall(p, QPointF(h * 0.55, h / 2.0), r);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(int(h * 0.52));
    p.setFont(f);
    p.setPen(Qt::white);
    // The text starts at 1.1 h, beyond the ball, whose right edge is at 0.55 h + 0.36 h = 0.91 h.
    // At h = 72 that is 79.2 against about 65.5.
    const QRectF text(h * 1.1, 0, w - h * 1.2, h);
    p.drawText(text, Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Tabulon"));
    // The small second text is left out on a low banner, where it would be unreadable: at h = 26
    // its font would be 5 pixels high. Of the two sizes made in main, only the 72-pixel banner has
    // it.
    if (h >= 48) {
        // The width is measured with the large font `f`, so the second text follows the first
        // directly, whatever width the font in use gives it.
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
    // Offset by half a pixel so that the one-pixel frame covers whole pixel rows and columns at
    // the edge; on whole coordinates antialiasing would smear it over two.
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    const qreal r = h * 0.38;
    drawEmblem(p, QPointF(h * 0.55, h / 2.0), r);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(int(h * 0.42));
    // The letter spacing scales with the height, like the font: 4 pixels at h = 60 and about 1.7
    // at h = 26.
    f.setLetterSpacing(QFont::AbsoluteSpacing, h / 15.0);
    p.setFont(f);
    p.setPen(kNavy);
    const QRectF nameRect(h * 1.05, 0, w, h);
    p.drawText(nameRect, Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("KORVEL"));
    // The same limit as in banner: the 60-pixel logo gets the second text, the 26-pixel one does
    // not. Both texts end in a rectangle wider than needed, which is harmless with left alignment.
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

// --- The toolbar's pictures ------------------------------------------------------------------
// Drawn on a grid of 28 units (the toolbar shows them at 28 pixels, 16 in the compact layout):
// a dark outline, light fills with a soft top-down shade, and the program's green, navy and gold.

const QColor kInk(0x2b, 0x34, 0x40);
const QColor kRed(0xc6, 0x28, 0x28);
const QColor kBlue(0x1e, 0x6f, 0xb8);
const QColor kBrown(0x8d, 0x5a, 0x2b);

// A brush that runs from lighter at the top of `r` to slightly darker at its bottom. The gradient
// is fixed to these coordinates, so `r` should be the bounds of the shape to be filled; beyond it
// the end colours simply continue.
QBrush shade(const QRectF& r, const QColor& c)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, c.lighter(125));
    g.setColorAt(1, c.darker(108));
    return g;
}

QPen ink(qreal width = 1.2)
{
    return QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The white pen for the signs on the badges. The callers set it after drawBadge, which leaves a
// thin dark pen behind.
QPen glyph(qreal width = 2.2)
{
    return QPen(Qt::white, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A sheet of paper with a folded corner and, when asked, a few lines of text.
void drawPage(QPainter& p, const QRectF& r, bool lines)
{
    // The size of the folded corner in grid units. The page outline skips the upper right corner
    // by this much, and the small triangle below fills in the fold.
    const qreal fold = 5.5;
    QPainterPath page;
    page.moveTo(r.topLeft());
    page.lineTo(r.right() - fold, r.top());
    page.lineTo(r.right(), r.top() + fold);
    page.lineTo(r.bottomRight());
    page.lineTo(r.bottomLeft());
    page.closeSubpath();
    p.setPen(ink());
    p.setBrush(shade(r, QColor(0xf2, 0xf5, 0xf8)));
    p.drawPath(page);
    QPainterPath corner;
    corner.moveTo(r.right() - fold, r.top());
    corner.lineTo(r.right() - fold, r.top() + fold);
    corner.lineTo(r.right(), r.top() + fold);
    corner.closeSubpath();
    p.setBrush(QColor(0xc9, 0xd2, 0xdc));
    p.drawPath(corner);
    if (lines) {
        p.setPen(QPen(QColor(0x8c, 0x9b, 0xab), 1.3, Qt::SolidLine, Qt::FlatCap));
        // The first line lies 9 below the top, clear of the fold, and the last stays more than 3
        // above the bottom. kBadgePage runs from y 2.5 to 24, which gives lines at 11.5, 15 and
        // 18.5.
        for (qreal y = r.top() + 9; y < r.bottom() - 3; y += 3.5)
            p.drawLine(QPointF(r.left() + 3, y), QPointF(r.right() - 3, y));
    }
}

// A round badge at the lower right of a picture, ringed in white to stand off what is below.
void drawBadge(QPainter& p, const QPointF& c, qreal r, const QColor& fill)
{
    // The badge must come after the picture that it covers. The white ring is centred on the
    // radius and so reaches 0.7 beyond it; the thin dark circle then runs along the ring's outer
    // edge.
    p.setPen(QPen(Qt::white, 1.4));
    p.setBrush(shade(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), fill));
    p.drawEllipse(c, r, r);
    p.setPen(QPen(fill.darker(150), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r + 0.7, r + 0.7);
}

// An arrow along a vertical line from `from` to `to`, its head at `to`.
void drawArrow(QPainter& p, const QPointF& from, const QPointF& to, qreal head)
{
    // Because y grows downwards, an arrow that points up needs its head strokes to go back down,
    // hence +1. From (20, 23.8) to (20, 16.4) with head 3 they end at (17, 19.4) and (23, 19.4).
    // The pen is the caller's.
    const qreal dir = to.y() < from.y() ? 1 : -1;
    p.drawLine(from, to);
    p.drawLine(to, to + QPointF(-head, dir * head));
    p.drawLine(to, to + QPointF(head, dir * head));
}

const QPointF kBadge(20, 20);
const qreal kBadgeRadius = 6.8;
const QRectF kBadgePage(4.5, 2.5, 15, 21.5);

// A page with a green plus badge. The name is local to the unnamed namespace and has nothing to do
// with the newLeague that the main window's command calls; the same holds for html and ftp below.
void newLeague(QPainter& p)
{
    drawPage(p, kBadgePage, true);
    drawBadge(p, kBadge, kBadgeRadius, kGreen);
    p.setPen(glyph());
    p.drawLine(kBadge - QPointF(3.6, 0), kBadge + QPointF(3.6, 0));
    p.drawLine(kBadge - QPointF(0, 3.6), kBadge + QPointF(0, 3.6));
}

void deleteLeague(QPainter& p)
{
    drawPage(p, kBadgePage, true);
    drawBadge(p, kBadge, kBadgeRadius, kRed);
    p.setPen(glyph());
    // The strokes of the cross reach 2.7 in x and y, about 3.8 along the diagonal, so it looks as
    // large as the plus of newLeague with its arms of 3.6.
    p.drawLine(kBadge - QPointF(2.7, 2.7), kBadge + QPointF(2.7, 2.7));
    p.drawLine(kBadge - QPointF(2.7, -2.7), kBadge + QPointF(2.7, -2.7));
}

// A browser window with "</>" in it.
void html(QPainter& p)
{
    const QRectF r(2.5, 4.5, 23, 19);
    p.setPen(ink());
    p.setBrush(QColor(0xfa, 0xfb, 0xfc));
    p.drawRoundedRect(r, 2, 2);
    QPainterPath bar;
    bar.addRoundedRect(r, 2, 2);
    p.save();
    // The title bar is the whole rounded window painted again in navy, with only the top 5 units
    // let through. That gives it the window's round upper corners and a straight lower edge.
    p.setClipRect(QRectF(r.left(), r.top(), r.width(), 5));
    p.setBrush(shade(QRectF(r.left(), r.top(), r.width(), 5), kNavy));
    p.drawPath(bar);
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    for (int k = 0; k < 3; ++k)
        p.drawEllipse(QPointF(r.left() + 3 + k * 2.8, r.top() + 2.5), 0.9, 0.9);
    p.setPen(QPen(kGreen, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const qreal y = 16.5, h = 3.8;
    // A polyline is stroked but not filled, so the brush left over from the dots does not matter
    // here. The brackets span y 12.7 to 20.3, below the bar that ends at 9.5.
    p.drawPolyline(QPolygonF{QPointF(9.5, y - h), QPointF(6, y), QPointF(9.5, y + h)});
    p.drawPolyline(QPolygonF{QPointF(18.5, y - h), QPointF(22, y), QPointF(18.5, y + h)});
    p.setPen(QPen(kInk, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(15.5, y - h - 0.5), QPointF(12.5, y + h + 0.5));
}

// A globe with meridians.
void drawGlobe(QPainter& p, const QPointF& c, qreal r)
{
    QRadialGradient g(c - QPointF(r / 3, r / 3), r * 1.6);
    g.setColorAt(0, kBlue.lighter(150));
    g.setColorAt(1, kBlue.darker(120));
    p.setPen(ink());
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.save();
    // The clip keeps the ends of the white lines, which run up to the rim at the poles and the
    // equator, from sticking out of the globe. The restore lifts it again before a badge is drawn
    // over the edge.
    QPainterPath clip;
    clip.addEllipse(c, r, r);
    p.setClipPath(clip);
    p.setPen(QPen(QColor(255, 255, 255, 190), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r * 0.42, r);
    p.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
    p.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
    p.restore();
}

// A globe with arrows both ways: transfer to and from a server.
void ftp(QPainter& p)
{
    drawGlobe(p, QPointF(12, 12), 9.5);
    drawBadge(p, kBadge, kBadgeRadius, kGreen);
    // A thinner pen and smaller heads than on the other badges, because two arrows have to fit
    // side by side, 2.2 to either side of the badge's centre.
    p.setPen(glyph(1.7));
    drawArrow(p, kBadge + QPointF(-2.2, 3.6), kBadge + QPointF(-2.2, -3.4), 1.9);
    drawArrow(p, kBadge + QPointF(2.2, -3.6), kBadge + QPointF(2.2, 3.4), 1.9);
}

// Differs from importFile only in the arrow's direction: up and out here, down and in there.
// Changes to the page or badge belong in both.
void exportFile(QPainter& p)
{
    drawPage(p, kBadgePage, true);
    drawBadge(p, kBadge, kBadgeRadius, kBlue);
    p.setPen(glyph());
    drawArrow(p, kBadge + QPointF(0, 3.8), kBadge + QPointF(0, -3.6), 3.0);
}

void importFile(QPainter& p)
{
    drawPage(p, kBadgePage, true);
    drawBadge(p, kBadge, kBadgeRadius, kBlue);
    p.setPen(glyph());
    drawArrow(p, kBadge + QPointF(0, -3.8), kBadge + QPointF(0, 3.6), 3.0);
}

// Three bars of a list in order with an arrow up and down beside them.
void orderLeagues(QPainter& p)
{
    // Lengths of the bars from the left edge. The longest ends at 2.5 + 14 = 16.5 and the arrow
    // heads begin at 22 - 3.4 = 18.6, so the two groups stay apart.
    const qreal widths[] = {7, 10.5, 14};
    for (int k = 0; k < 3; ++k) {
        const QRectF bar(2.5, 4.5 + k * 7, widths[k], 4.5);
        p.setPen(QPen(kDarkGreen.darker(130), 1.0));
        p.setBrush(shade(bar, kGreen));
        p.drawRoundedRect(bar, 1.2, 1.2);
    }
    p.setPen(QPen(kNavy, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The two arrows start from the same point halfway, which makes them look like one line with a
    // head at each end.
    drawArrow(p, QPointF(22, 14), QPointF(22, 3.5), 3.4);
    drawArrow(p, QPointF(22, 14), QPointF(22, 24.5), 3.4);
}

// Ten corners 36 degrees apart, starting at the top: even ones lie on the outer radius and odd
// ones on the inner, so the outline goes in and out and gives five points.
QPolygonF star(const QPointF& c, qreal outer, qreal inner)
{
    QPolygonF poly;
    for (int k = 0; k < 10; ++k) {
        const qreal a = (k * 36.0 - 90.0) * M_PI / 180.0;
        const qreal r = k % 2 ? inner : outer;
        poly << c + QPointF(r * std::cos(a), r * std::sin(a));
    }
    return poly;
}

// A calendar sheet with a gold star.
// A calendar sheet `r` with a red head of height `head`, three rows of four day cells of size
// `cell` from `first` on, `step` apart, and the two rings at `rings` x from y 3 to `ringEnd`.
void calendarSheet(QPainter& p, const QRectF& r, qreal head, QPointF first, QSizeF step, QSizeF cell,
                   std::pair<qreal, qreal> rings, qreal ringEnd, bool markDay)
{
    p.setPen(ink());
    p.setBrush(QColor(0xfa, 0xfb, 0xfc));
    p.drawRoundedRect(r, 2, 2);
    QPainterPath sheet;
    sheet.addRoundedRect(r, 2, 2);
    // The red head is made like the title bar in html: the full sheet is painted again under a
    // clip of height `head`, so its upper corners follow the sheet's rounding.
    p.save();
    p.setClipRect(QRectF(r.left(), r.top(), r.width(), head));
    p.setBrush(shade(QRectF(r.left(), r.top(), r.width(), head), kRed));
    p.drawPath(sheet);
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xb4, 0xc0, 0xcc));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col)
            p.drawRect(QRectF(first.x() + col * step.width(), first.y() + row * step.height(), cell.width(), cell.height()));
    // The marked day is always the cell in the third column and second row, painted over its grey
    // one. For calendar that is the cell at (14.7, 16.9).
    if (markDay) {
        p.setBrush(kRed);
        p.drawRect(QRectF(first.x() + 2 * step.width(), first.y() + step.height(), cell.width(), cell.height()));
    }
    p.setPen(QPen(kInk, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(rings.first, 3), QPointF(rings.first, ringEnd));
    p.drawLine(QPointF(rings.second, 3), QPointF(rings.second, ringEnd));
}

void schedule(QPainter& p)
{
    // The last column starts at 5 + 3 * 4.3 = 17.9 and ends at 20.7, inside the sheet's right edge
    // of 23.5. Check this sum when changing the step or cell size.
    calendarSheet(p, QRectF(2.5, 5, 21, 19.5), 5, QPointF(5, 12.5), QSizeF(4.3, 3.8), QSizeF(2.8, 2.4),
                  {8, 18}, 7, false);
    p.setPen(QPen(kGold.darker(150), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The gradient covers y 13 to 27, about the height of the star, so that its tip is light and
    // its feet are gold. The star is drawn last and overlaps the lower right of the sheet.
    QLinearGradient g(0, 13, 0, 27);
    g.setColorAt(0, QColor(0xff, 0xd5, 0x4f));
    g.setColorAt(1, kGold);
    p.setBrush(g);
    p.drawPolygon(star(QPointF(20, 19.8), 7.6, 3.3));
}

// A magnifying glass.
void searchMatches(QPainter& p)
{
    const QPointF c(11, 11);
    const qreal r = 7.5;
    // The handle comes before the lens, whose rim then covers the round end at (17, 17). It is
    // stroked twice, 5.0 dark and 2.6 brown, which leaves a dark border of 1.2 on either side.
    p.setPen(QPen(kInk, 5.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(17, 17), QPointF(24.5, 24.5));
    p.setPen(QPen(kBrown.lighter(130), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(17.5, 17.5), QPointF(24.2, 24.2));
    QRadialGradient g(c - QPointF(2.5, 2.5), r * 1.6);
    g.setColorAt(0, QColor(0xe8, 0xf4, 0xff));
    g.setColorAt(1, QColor(0x9c, 0xc8, 0xee));
    p.setPen(QPen(kNavy, 2.2));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.setPen(QPen(QColor(255, 255, 255, 230), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // drawArc counts in sixteenths of a degree, anticlockwise from three o'clock. The highlight so
    // runs from 100 to 170 degrees, along the upper left of the glass.
    p.drawArc(QRectF(c.x() - r + 2.5, c.y() - r + 2.5, 2 * r - 5, 2 * r - 5), 100 * 16, 70 * 16);
}

// An archive box with its lid and label.
void archive(QPainter& p)
{
    const QColor box(0xc8, 0x92, 0x3a);
    const QRectF body(4, 10, 20, 14.5);
    const QRectF lid(2.5, 5, 23, 5.5);
    p.setPen(QPen(kBrown.darker(140), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(shade(body, box));
    p.drawRoundedRect(body, 1.2, 1.2);
    // The lid is drawn after the body and reaches half a unit over it (10.5 against 10), which
    // hides the body's upper edge.
    p.setBrush(shade(lid, box.darker(115)));
    p.drawRoundedRect(lid, 1.2, 1.2);
    const QRectF label(10, 13.5, 8, 4);
    p.setPen(QPen(kBrown.darker(140), 1.0));
    p.setBrush(QColor(0xfb, 0xf8, 0xee));
    p.drawRoundedRect(label, 1, 1);
}

// Two speech bubbles, the front one with a letter.
void language(QPainter& p)
{
    QPainterPath back;
    back.addRoundedRect(QRectF(10.5, 2.5, 15, 11.5), 3, 3);
    QPainterPath backTail;
    backTail.moveTo(20, 13.5);
    backTail.lineTo(23, 17.5);
    backTail.lineTo(23.5, 13.5);
    backTail.closeSubpath();
    // Uniting the bubble and its tail gives one outline. Drawn separately, the ink line would run
    // across the place where the tail joins; the tail starts at 13.5, inside the bubble's bottom
    // of 14, so that the two do overlap.
    back = back.united(backTail);
    p.setPen(ink());
    p.setBrush(shade(QRectF(10.5, 2.5, 15, 15), kGreen));
    p.drawPath(back);
    p.setPen(QPen(QColor(255, 255, 255, 220), 1.3, Qt::SolidLine, Qt::RoundCap));
    // The text lines of the rear bubble start at 19.5 because the front bubble, drawn later,
    // covers everything up to x = 18.
    p.drawLine(QPointF(19.5, 6), QPointF(23, 6));
    p.drawLine(QPointF(19.5, 9), QPointF(23, 9));

    const QRectF frontRect(2.5, 8.5, 15.5, 13);
    QPainterPath front;
    front.addRoundedRect(frontRect, 3, 3);
    QPainterPath tail;
    tail.moveTo(6, 21);
    tail.lineTo(5, 25.5);
    tail.lineTo(10.5, 21);
    tail.closeSubpath();
    front = front.united(tail);
    p.setPen(ink());
    // The shading covers the bubble and the tail together: the height of 17 reaches from 8.5 down
    // to the tail's tip at 25.5.
    p.setBrush(shade(QRectF(2.5, 8.5, 15.5, 17), kNavy.lighter(130)));
    p.drawPath(front);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(11);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(frontRect.adjusted(0, 0, 0, -0.5), Qt::AlignCenter, QStringLiteral("A"));
}

// --- The pictures of the buttons and grid headings (16 pixels, the same 28-unit grid) ---

// A small pitch: the matches played.
void matches(QPainter& p)
{
    const QRectF field(2, 5, 24, 18);
    p.setPen(QPen(kDarkGreen.darker(130), 1.2));
    p.setBrush(shade(field, kGreen));
    p.drawRoundedRect(field, 1.5, 1.5);
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(Qt::NoBrush);
    // The white border lies at x 4.5 to 23.5 and y 7.5 to 20.5. The halfway line and the two goal
    // areas below repeat these numbers and must be changed along with the field.
    p.drawRect(field.adjusted(2.5, 2.5, -2.5, -2.5));
    p.drawLine(QPointF(14, 7.5), QPointF(14, 20.5));
    p.drawEllipse(QPointF(14, 14), 3.2, 3.2);
    p.drawRect(QRectF(4.5, 10, 3.5, 8));
    p.drawRect(QRectF(20, 10, 3.5, 8));
}

// A stopwatch whose hand stands at two minutes: the time penalties.
void drawStopwatch(QPainter& p, const QPointF& c, qreal r, const QColor& face, qreal handTurn)
{
    p.setPen(QPen(kInk, 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(0, -r - 1), c + QPointF(0, -r - 3.5));
    p.drawLine(c + QPointF(-3, -r - 4), c + QPointF(3, -r - 4));
    p.setPen(ink(1.6));
    QRadialGradient g(c - QPointF(r / 3, r / 3), r * 1.6);
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, face);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.setPen(QPen(kInk, 1.3, Qt::SolidLine, Qt::RoundCap));
    // Marks at k = 0, 3, 6 and 9, that is at twelve, three, six and nine o'clock. With (sin a,
    // -cos a) an angle counts clockwise from the top: 0 gives (0, -1), a quarter turn (1, 0).
    for (int k = 0; k < 12; k += 3) {
        const qreal a = k * M_PI / 6;
        p.drawLine(c + QPointF(std::sin(a), -std::cos(a)) * (r - 1.2),
                   c + QPointF(std::sin(a), -std::cos(a)) * (r - 3.2));
    }
    const qreal a = handTurn * M_PI / 180.0;
    p.setPen(QPen(kRed, 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(std::sin(a), -std::cos(a)) * (r - 2.5));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(c, 1.4, 1.4);
}

void timePenalties(QPainter& p) { drawStopwatch(p, QPointF(14, 16), 9.5, QColor(0xf3, 0xd0, 0xd0), 72); }

// A grade on a navy tile: the average rating.
void rating(QPainter& p)
{
    const QRectF tile(3, 3, 22, 22);
    p.setPen(QPen(kNavy.darker(140), 1.2));
    p.setBrush(shade(tile, kNavy.lighter(130)));
    p.drawRoundedRect(tile, 4, 4);
    p.setPen(QPen(kGold, 1.6));
    p.setBrush(Qt::NoBrush);
    // The gold frame is inset by 2 and has a smaller corner radius than the tile, so that the
    // rounding of the two looks parallel.
    p.drawRoundedRect(tile.adjusted(2, 2, -2, -2), 2.5, 2.5);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(17);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(tile.adjusted(0, 0, 0, -0.5), Qt::AlignCenter, QStringLiteral("8"));
}

// A head and shoulders in a shirt of the given colour.
void drawPerson(QPainter& p, const QColor& shirt, const QColor& collar)
{
    QPainterPath body;
    body.moveTo(3, 26);
    body.cubicTo(3, 18, 7, 16, 14, 16);
    body.cubicTo(21, 16, 25, 18, 25, 26);
    body.closeSubpath();
    p.setPen(ink());
    // The shirt comes first, then the collar, then the head. The chin ends at 9.5 + 6.2 = 15.7 and
    // the shoulders begin at 16, so the outlines of the two meet without a visible neck.
    p.setBrush(shade(QRectF(3, 16, 22, 10), shirt));
    p.drawPath(body);
    p.setPen(QPen(collar, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF{QPointF(10.5, 16.8), QPointF(14, 20), QPointF(17.5, 16.8)});
    p.setPen(ink());
    QRadialGradient g(QPointF(12.5, 7.5), 8);
    g.setColorAt(0, QColor(0xf8, 0xd9, 0xb8));
    g.setColorAt(1, QColor(0xd9, 0xa6, 0x7e));
    p.setBrush(g);
    p.drawEllipse(QPointF(14, 9.5), 5.8, 6.2);
}

// The referee: black shirt, white collar, a whistle on its cord.
void referee(QPainter& p)
{
    drawPerson(p, QColor(0x30, 0x30, 0x34), Qt::white);
    p.setPen(QPen(kGold, 1.0));
    // The cord starts at (14, 20), the point of the collar drawn by drawPerson. It ends inside the
    // whistle, which is painted after it and covers the end.
    p.drawLine(QPointF(14, 20), QPointF(18.5, 22.5));
    p.setPen(QPen(QColor(0x70, 0x70, 0x70), 0.8));
    p.setBrush(QColor(0xe0, 0xe0, 0xe4));
    p.drawRoundedRect(QRectF(17.5, 21.2, 5.5, 3.2), 1.5, 1.5);
}

// A player: a head and shoulders in the program's green shirt.
void player(QPainter& p) { drawPerson(p, kGreen, Qt::white); }

// The pitch with a red minus badge: the matches not played.
void matchesNotPlayed(QPainter& p)
{
    // Only the pitch is faded. Without the restore the opacity would also apply to the badge and
    // its minus sign.
    p.save();
    p.setOpacity(0.75);
    matches(p);
    p.restore();
    drawBadge(p, kBadge, kBadgeRadius, kRed);
    p.setPen(glyph());
    p.drawLine(kBadge - QPointF(3.6, 0), kBadge + QPointF(3.6, 0));
}

// A clock face with the minute hand on the quarter: the minutes played.
void minutesPlayed(QPainter& p)
{
    const QPointF c(14, 14);
    const qreal r = 11;
    p.setPen(ink(1.6));
    QRadialGradient g(c - QPointF(r / 3, r / 3), r * 1.6);
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, QColor(0xd8, 0xe8, 0xd0));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(kGreen.red(), kGreen.green(), kGreen.blue(), 120));
    QPainterPath quarter;
    quarter.moveTo(c);
    // arcTo counts anticlockwise from three o'clock, so a start of 90 and a sweep of -90 goes
    // clockwise from twelve to three. Starting the path at the centre turns the arc into a filled
    // quarter.
    quarter.arcTo(QRectF(c.x() - r + 1.5, c.y() - r + 1.5, 2 * r - 3, 2 * r - 3), 90, -90);
    quarter.closeSubpath();
    p.drawPath(quarter);
    p.setPen(QPen(kInk, 1.3, Qt::SolidLine, Qt::RoundCap));
    for (int k = 0; k < 12; k += 3) {
        const qreal a = k * M_PI / 6;
        p.drawLine(c + QPointF(std::sin(a), -std::cos(a)) * (r - 1.2),
                   c + QPointF(std::sin(a), -std::cos(a)) * (r - 3.5));
    }
    p.setPen(QPen(kInk, 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(0, -(r - 3)));
    // Together with the line above, the hands bound the green quarter. They are drawn after it,
    // and the hub after them covers the point where they meet.
    p.drawLine(c, c + QPointF(r - 3.5, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(c, 1.5, 1.5);
}

// A floppy disk: save.
void disk(QPainter& p)
{
    const QRectF r(3, 3, 22, 22);
    QPainterPath body;
    body.moveTo(r.topLeft());
    // The upper right corner is cut off by 4 units, the notch of a real disk. The shutter, its
    // slot and the label are painted over the body in that order.
    body.lineTo(r.right() - 4, r.top());
    body.lineTo(r.right(), r.top() + 4);
    body.lineTo(r.bottomRight());
    body.lineTo(r.bottomLeft());
    body.closeSubpath();
    p.setPen(QPen(kNavy.darker(150), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(shade(r, kNavy.lighter(120)));
    p.drawPath(body);
    const QRectF shutter(8, 3.6, 11, 7.5);
    p.setPen(QPen(QColor(0x80, 0x88, 0x90), 0.8));
    p.setBrush(shade(shutter, QColor(0xc8, 0xce, 0xd4)));
    p.drawRect(shutter);
    p.setPen(Qt::NoPen);
    p.setBrush(kNavy.darker(110));
    p.drawRect(QRectF(15.2, 5, 2.4, 4.8));
    const QRectF label(6.5, 14, 15, 9.5);
    p.setPen(QPen(QColor(0x9a, 0xa6, 0xb2), 0.8));
    p.setBrush(QColor(0xfa, 0xfb, 0xfc));
    p.drawRoundedRect(label, 1, 1);
    p.setPen(QPen(QColor(0x8c, 0x9b, 0xab), 1.2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(9, 17.5), QPointF(19, 17.5));
    p.drawLine(QPointF(9, 20.5), QPointF(19, 20.5));
}

// A page with a globe: the page in the web browser.
void pageWorld(QPainter& p)
{
    drawPage(p, QRectF(2.5, 2.5, 16, 22), true);
    // The globe is smaller than in ftp because it sits in the corner itself: 19 + 7.2 = 26.2, and
    // the outline still fits the grid. It is drawn after the page, which it partly covers.
    drawGlobe(p, QPointF(19, 19), 7.2);
}

// A globe with an arrow up: upload.
void upload(QPainter& p)
{
    drawGlobe(p, QPointF(12, 12), 9.5);
    drawBadge(p, kBadge, kBadgeRadius, kGreen);
    // The same arrow as in exportFile; the globe behind it and the green badge tell the two apart.
    p.setPen(glyph());
    drawArrow(p, kBadge + QPointF(0, 3.8), kBadge + QPointF(0, -3.6), 3.0);
}

// An arrow that bends back to the left: undo, back to the starting values.
void undo(QPainter& p)
{
    QPainterPath bend;
    bend.moveTo(7, 11);
    bend.lineTo(17, 11);
    bend.cubicTo(22.5, 11, 25, 14.5, 25, 17.5);
    bend.cubicTo(25, 21, 22.5, 24, 17, 24);
    bend.lineTo(11, 24);
    // The bend is stroked dark and wide, then lighter and narrower on the same path, which leaves
    // a border of 1.2 on either side. A path keeps the brush's fill as well, so the brush has to
    // be off.
    p.setPen(QPen(kNavy.darker(140), 5.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bend);
    p.setPen(QPen(kBlue.lighter(125), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(bend);
    // The head spans x 2 to 10 and is drawn last, so it hides the start of the bend at (7, 11).
    QPolygonF head{QPointF(2, 11), QPointF(10, 4), QPointF(10, 18)};
    p.setPen(QPen(kNavy.darker(140), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(shade(QRectF(2, 4, 8, 14), kBlue.lighter(125)));
    p.drawPolygon(head);
}

// A green tick.
void okTick(QPainter& p)
{
    const QPolygonF tick{QPointF(4, 15), QPointF(11, 22), QPointF(24, 7)};
    // Two strokes over the same points: 6.0 dark and 3.4 light leave a dark rim of 1.3. The wide
    // one reaches 3 beyond the points, so the corner at x = 24 ends at 27, within the grid.
    p.setPen(QPen(kDarkGreen.darker(130), 6.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(tick);
    p.setPen(QPen(kGreen.lighter(135), 3.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(tick);
}

// An open folder: import from a file.
void openFolder(QPainter& p)
{
    const QColor folder(0xe8, 0xb8, 0x4a);
    QPainterPath back;
    back.moveTo(2.5, 23.5);
    back.lineTo(2.5, 6);
    back.lineTo(9.5, 6);
    back.lineTo(12, 8.5);
    back.lineTo(22.5, 8.5);
    back.lineTo(22.5, 23.5);
    back.closeSubpath();
    p.setPen(QPen(kBrown.darker(130), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The order gives the depth: back panel, sheet, front flap. The sheet reaches from y 10 to 20
    // but the flap starts at 13, so only its top strip remains visible.
    p.setBrush(shade(QRectF(2.5, 6, 20, 17.5), folder.darker(115)));
    p.drawPath(back);
    p.setPen(QPen(QColor(0x8c, 0x9b, 0xab), 0.8));
    p.setBrush(QColor(0xfa, 0xfb, 0xfc));
    p.drawRect(QRectF(6, 10, 14, 10));
    QPainterPath front;
    front.moveTo(2.5, 23.5);
    front.lineTo(6.5, 13);
    front.lineTo(26.5, 13);
    front.lineTo(22.5, 23.5);
    front.closeSubpath();
    p.setPen(QPen(kBrown.darker(130), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(shade(QRectF(2.5, 13, 24, 10.5), folder));
    p.drawPath(front);
}

// A calendar sheet: pick a date.
void calendar(QPainter& p)
{
    // The same sheet as in schedule, slightly larger and with one day marked. The rings are at 8.5
    // and 19.5, equally far from the sheet's middle at x = 14.
    calendarSheet(p, QRectF(3, 5, 22, 20), 6, QPointF(5.5, 13), QSizeF(4.6, 3.9), QSizeF(3, 2.5),
                  {8.5, 19.5}, 7.5, true);
}

// The placeholder for a team without a logo: a grey outlined shield with a question mark.
QImage emptyTeamLogo(int s)
{
    QImage img = canvas(s, s);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // This picture has a grid of its own, 36 units instead of 28, and is therefore not drawn
    // through toolPicture. At the size used in main, 36, one unit is one pixel.
    p.scale(s / 36.0, s / 36.0);
    QPainterPath shield;
    shield.moveTo(6, 5);
    shield.lineTo(30, 5);
    shield.lineTo(30, 17);
    shield.quadTo(30, 28, 18, 32);
    shield.quadTo(6, 28, 6, 17);
    shield.closeSubpath();
    p.setPen(QPen(QColor(150, 150, 150), 1.5));
    p.setBrush(QColor(240, 240, 240));
    p.drawPath(shield);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(16);
    p.setFont(f);
    p.setPen(QColor(160, 160, 160));
    // The text box is centred on y = 17, a little above the middle of the shield (5 to 32),
    // because the shield tapers towards the bottom.
    p.drawText(QRectF(6, 5, 24, 24), Qt::AlignCenter, QStringLiteral("?"));
    return img;
}

// --- Event kinds and weather (28 units square) ---

void card(QPainter& p, const QColor& c)
{
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(c);
    p.save();
    // Moving the origin to the centre before turning makes the card tilt around its own middle. In
    // the other order it would swing around the picture's corner. The tilted corners stay within
    // about 11.3 of the centre, inside the grid.
    p.translate(14, 14);
    p.rotate(12);
    p.drawRoundedRect(QRectF(-7, -10, 14, 20), 2, 2);
    p.restore();
}

void goal(QPainter& p) { drawBall(p, {14, 14}, 11); }

void ownGoal(QPainter& p)
{
    // The same ball as in goal, with a red bar from corner to corner over it; the bar must come
    // second to be seen.
    drawBall(p, {14, 14}, 11);
    p.setPen(QPen(QColor(200, 0, 0), 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4, 24), QPointF(24, 4));
}

void yellowCard(QPainter& p) { card(p, QColor(250, 210, 0)); }
void redCard(QPainter& p) { card(p, QColor(210, 20, 20)); }

// The white plate with the letter in the upper right. It overlaps the ball of penalty, so it has
// to be drawn after it.
void penaltyMark(QPainter& p)
{
    QFont f;
    f.setBold(true);
    f.setPixelSize(11);
    p.setFont(f);
    p.setPen(QPen(QColor(20, 20, 20), 1));
    p.setBrush(QColor(255, 255, 255));
    p.drawRoundedRect(QRectF(15, 1, 12, 13), 2, 2);
    p.drawText(QRectF(15, 1, 12, 13), Qt::AlignCenter, QStringLiteral("P"));
}

void penalty(QPainter& p)
{
    drawBall(p, {11, 17}, 10);
    penaltyMark(p);
}

void penaltyMissed(QPainter& p)
{
    penalty(p);
    p.setPen(QPen(QColor(200, 0, 0), 3, Qt::SolidLine, Qt::RoundCap));
    // The strokes cross at (11, 17), the centre of the ball in penalty. When that ball moves,
    // these points have to move with it.
    p.drawLine(QPointF(3, 25), QPointF(19, 9));
    p.drawLine(QPointF(3, 9), QPointF(19, 25));
}

void sun(QPainter& p, const QPointF& c, qreal r)
{
    p.save();
    p.setPen(QPen(QColor(240, 170, 0), 2, Qt::SolidLine, Qt::RoundCap));
    for (int k = 0; k < 8; ++k) {
        const qreal a = k * M_PI / 4;
        // Eight rays 45 degrees apart, each 3 long and starting 2 outside the disc, so a sun needs
        // about r + 6 of room around its centre, the round ends included.
        p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * (r + 2), c + QPointF(std::cos(a), std::sin(a)) * (r + 5));
    }
    p.setBrush(QColor(255, 205, 0));
    p.drawEllipse(c, r, r);
    p.restore();
}

void cloud(QPainter& p, const QPointF& at, qreal s, const QColor& c)
{
    p.save();
    p.setPen(QPen(c.darker(130), 1));
    p.setBrush(c);
    // The parts are placed around `at`, which is not the cloud's middle: it reaches 12 s to the
    // left and right, 10 s up and 4 s down. At (14, 12) with s = 1 it covers x 2 to 26 and y 2 to
    // 16.
    QPainterPath path;
    path.addEllipse(at + QPointF(-7, -1) * s, 5 * s, 4.5 * s);
    path.addEllipse(at + QPointF(0, -4) * s, 6 * s, 6 * s);
    path.addEllipse(at + QPointF(7, -1) * s, 5 * s, 4.5 * s);
    path.addRoundedRect(QRectF(at + QPointF(-11, -2) * s, QSizeF(22, 6) * s), 3 * s, 3 * s);
    // simplified() merges the overlapping parts into one outline; otherwise the pen would draw the
    // edges of the ellipses across the inside of the cloud.
    p.drawPath(path.simplified());
    p.restore();
}

void drops(QPainter& p, const QColor& c, qreal from)
{
    p.save();
    p.setPen(QPen(c, 1.8, Qt::SolidLine, Qt::RoundCap));
    // Three slanted strokes, each 6 down and 2 to the left. `from` has to lie below the cloud: in
    // rain it ends at y 16 and the drops start at 19.
    for (qreal x : {8.0, 14.0, 20.0})
        p.drawLine(QPointF(x, from), QPointF(x - 2, from + 6));
    p.restore();
}

void sunny(QPainter& p) { sun(p, {14, 14}, 7); }
void partlyCloudy(QPainter& p)
{
    // The sun goes first so that the cloud covers part of it; changeable relies on the same order.
    sun(p, {10, 10}, 6);
    cloud(p, {16, 19}, 0.9, QColor(245, 245, 245));
}
void cloudy(QPainter& p)
{
    // The smaller, darker cloud stands behind and is drawn first; the larger and lighter one
    // partly covers it.
    cloud(p, {11, 12}, 0.7, QColor(170, 170, 175));
    cloud(p, {15, 18}, 1.0, QColor(215, 215, 220));
}
void rain(QPainter& p)
{
    cloud(p, {14, 12}, 1.0, QColor(160, 165, 175));
    drops(p, QColor(30, 90, 220), 19);
}
void changeable(QPainter& p)
{
    sun(p, {9, 9}, 5.5);
    cloud(p, {16, 15}, 0.9, QColor(200, 200, 205));
    drops(p, QColor(30, 90, 220), 20);
}
void fog(QPainter& p)
{
    // The bars alternate in length through the parity of y: the rows at 8 and 18 run from x 4 to
    // 24, those at 13 and 23 from 7 to 21. Changing a row by one unit therefore also changes its
    // length.
    p.setPen(QPen(QColor(150, 150, 155), 2.5, Qt::SolidLine, Qt::RoundCap));
    for (qreal y : {8.0, 13.0, 18.0, 23.0})
        p.drawLine(QPointF(4 + (int(y) % 2) * 3, y), QPointF(24 - (int(y) % 2) * 3, y));
}
void thunderstorm(QPainter& p)
{
    cloud(p, {14, 11}, 1.0, QColor(110, 110, 120));
    // The bolt starts at y 15, where the cloud above it ends, and its tip is at 27. It is drawn
    // after the cloud, so its outline is not hidden.
    QPolygonF bolt{{15, 15}, {10, 22}, {14, 22}, {11, 27}, {19, 19}, {15, 19}, {18, 15}};
    p.setPen(QPen(QColor(180, 120, 0), 1));
    p.setBrush(QColor(255, 215, 0));
    p.drawPolygon(bolt);
}
void snow(QPainter& p)
{
    cloud(p, {14, 11}, 1.0, QColor(200, 205, 215));
    p.setPen(QPen(QColor(90, 140, 220), 1.4, Qt::SolidLine, Qt::RoundCap));
    for (const QPointF c : {QPointF(8, 21), QPointF(14, 24), QPointF(20, 21)})
        for (int k = 0; k < 3; ++k) {
            // Each stroke runs through the centre to both sides, so three of them, 60 degrees
            // apart, make a flake with six arms of 2.5 units.
            const qreal a = k * M_PI / 3;
            const QPointF d(std::cos(a) * 2.5, std::sin(a) * 2.5);
            p.drawLine(c - d, c + d);
        }
}

// Runs `draw` on a transparent square and scales the painter so that the 28 units fill it: 16
// pixels give a factor of about 0.57. Each call has its own painter, so the draw functions may
// leave pen, brush and font changed.
QImage toolPicture(void (*draw)(QPainter&), int size)
{
    QImage img = canvas(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(size / 28.0, size / 28.0);
    draw(p);
    return img;
}

// Pairs a picture's file name with its draw function. All tables are written to the same folder,
// so a name used twice would overwrite the earlier file. The size is not here; the loops in main
// set it for each table.
struct ToolPicture {
    const char* name;  // the file's name without its extension
    void (*draw)(QPainter&);
};

const ToolPicture kToolPictures[] = {
    {"nieuw16", newLeague},       {"verwijder16", deleteLeague}, {"html16", html},
    {"ftp16", ftp},               {"export2", exportFile},       {"import2", importFile},
    {"sorteer3", orderLeagues},   {"ster", schedule},            {"zoek16", searchMatches},
    {"archief16", archive},       {"taal", language},
};

// The pictures of the buttons and grid headings (16 pixels).
const ToolPicture kButtonPictures[] = {
    {"wedstrijden", matches}, {"straf", timePenalties}, {"cijfer", rating},
    {"soccer_referee", referee}, {"disk2", disk},      {"page_world", pageWorld},
    {"upload16", upload},     {"ongedaan", undo},      {"ok", okTick},
    {"open", openFolder},     {"kalender2", calendar},    {"speler", player},
    {"wedstrijdform", matchesNotPlayed}, {"minuut", minutesPlayed},
};

// The pictures of the event kinds (16 pixels) and of the weather (32 pixels).
const ToolPicture kKindPictures[] = {
    {"doelpunt", goal},       {"eigendoelpunt", ownGoal},       {"gelekaart", yellowCard},
    {"rodekaart", redCard},   {"strafschop", penalty},          {"strafschopmis", penaltyMissed},
};
const ToolPicture kWeatherPictures[] = {
    {"zonnig", sunny}, {"half_bewolkt", partlyCloudy}, {"bewolkt", cloudy},      {"regen", rain},
    {"zon_regen", changeable}, {"mist", fog},          {"onweer", thunderstorm}, {"sneeuw", snow},
};

// QImage picks the format from the extension in `name`. A failure is reported and returned but
// does not stop the run.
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
    // Has to exist before the first picture with text is drawn, because Qt's fonts need a
    // QGuiApplication.
    QGuiApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    // The result is not looked at: if the folder cannot be made, the calls of save fail, each with
    // its own warning, and the exit code becomes 1.
    QDir().mkpath(out);
    bool ok = true;
    // Each size is drawn anew from the 32-unit layout, not scaled from one image, so the least
    // line width of a pixel holds for the small icons too. `&=` calls save even after a failure,
    // so one bad file does not keep the rest from being written.
    for (int s : {16, 24, 32, 48, 64, 256})
        ok &= save(icon(s), out, QStringLiteral("icon-%1.png").arg(s));
    ok &= save(makerLogo(), out, QStringLiteral("qmr.png"));
    // The two pitch backgrounds have the same size and lines and differ only in their colours. The
    // alpha given here applies to the lines, not to the stripes.
    ok &= save(background(928, 646, QColor(0xf1, 0xf6, 0xec), QColor(0xd5, 0xe6, 0xcc),
                          QColor(255, 255, 255, 150)), out, QStringLiteral("background15.png"));
    ok &= save(background(928, 646, QColor(0xf5, 0xef, 0xe2), QColor(0xe0, 0xd3, 0xb8),
                          QColor(255, 255, 255, 140)), out, QStringLiteral("background16.png"));
    ok &= save(pageBackground(900, 552), out, QStringLiteral("background17.png"));
    ok &= save(banner(420, 72), out, QStringLiteral("banner.png"));
    ok &= save(banner(300, 26), out, QStringLiteral("smallban1.png"));
    ok &= save(toolbarLogo(300, 60), out, QStringLiteral("logo10.png"));
    ok &= save(toolbarLogo(146, 26), out, QStringLiteral("logo10b.png"));
    // The three toolPicture sizes are chosen here: 28 for the toolbar, 16 for buttons, headings
    // and event kinds, 32 for the weather. A new picture only needs a line in the right table.
    for (const ToolPicture& t : kToolPictures)
        ok &= save(toolPicture(t.draw, 28), out, QString::fromLatin1(t.name) + QStringLiteral(".png"));
    for (const ToolPicture& t : kButtonPictures)
        ok &= save(toolPicture(t.draw, 16), out, QString::fromLatin1(t.name) + QStringLiteral(".png"));
    ok &= save(emptyTeamLogo(36), out, QStringLiteral("empty_logo.png"));
    for (const ToolPicture& t : kKindPictures)
        ok &= save(toolPicture(t.draw, 16), out, QString::fromLatin1(t.name) + QStringLiteral(".png"));
    for (const ToolPicture& t : kWeatherPictures)
        ok &= save(toolPicture(t.draw, 32), out, QString::fromLatin1(t.name) + QStringLiteral(".png"));
    // Nothing is painted on this one: canvas without a fill colour is already a fully transparent
    // picture.
    ok &= save(canvas(16, 16), out, QStringLiteral("leeg.png"));
    return ok ? 0 : 1;
}
