// Draws the About box's two pictures, so they are the program's own:
//   make_bitmaps OUTDIR
// writes stone_tile.png (bitmap 145, a 40 x 40 stone tile that repeats without
// seams) and logo.png (bitmap 146, 118 x 115: "Orvik Software" in raised
// letters on the same stone). Both are 256-colour pictures. The results are
// committed under res/bitmaps, so the build never runs this tool.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr int TILE = 40;
constexpr int LOGO_WIDTH = 118;
constexpr int LOGO_HEIGHT = 115;
// Where the About box draws the logo: its stone lines up with the tiles there.
constexpr int LOGO_X = 25;
constexpr int LOGO_Y = 100;

// A grey field of floats, one value a pixel.
struct SField {
    int nWidth = 0;
    int nHeight = 0;
    std::vector<float> values;

    SField(int w, int h)
        : nWidth(w)
        , nHeight(h)
        , values(static_cast<size_t>(w) * h, 0.0f)
    {}
    float& At(int x, int y) { return values[static_cast<size_t>(y) * nWidth + x]; }
    float At(int x, int y) const { return values[static_cast<size_t>(y) * nWidth + x]; }
    float Clamped(int x, int y) const { return At(std::clamp(x, 0, nWidth - 1), std::clamp(y, 0, nHeight - 1)); }
};

// A fixed hash, so every run draws the same stone.
float Hash(int x, int y, int nSeed)
{
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u
                      + static_cast<std::uint32_t>(nSeed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

float Smooth(float t)
{
    return t * t * (3.0f - 2.0f * t);
}

// Value noise on a lattice of nCells cells across one tile, wrapping at the
// tile's edge so the pattern repeats without a seam.
float TileNoise(float x, float y, int nCells, int nSeed)
{
    const float fx = x * nCells / TILE;
    const float fy = y * nCells / TILE;
    const int x0 = static_cast<int>(std::floor(fx));
    const int y0 = static_cast<int>(std::floor(fy));
    const float tx = Smooth(fx - x0);
    const float ty = Smooth(fy - y0);
    auto corner = [&](int cx, int cy) {
        return Hash(((cx % nCells) + nCells) % nCells, ((cy % nCells) + nCells) % nCells, nSeed);
    };
    const float top = corner(x0, y0) + (corner(x0 + 1, y0) - corner(x0, y0)) * tx;
    const float bottom = corner(x0, y0 + 1) + (corner(x0 + 1, y0 + 1) - corner(x0, y0 + 1)) * tx;
    return top + (bottom - top) * ty;
}

// The stone's relief at a pixel of the tiled plane: octaves of wrapping
// noise, in 0..1. No octave is wider than a quarter tile, so the repeat of
// the tile does not show as a pattern.
float StoneRelief(int x, int y)
{
    constexpr std::array<int, 3> CELLS{4, 8, 20};
    constexpr std::array<float, 3> WEIGHTS{0.25f, 0.40f, 0.35f};
    float h = 0.0f;
    for (size_t i = 0; i < CELLS.size(); ++i)
        h += WEIGHTS[i] * TileNoise(static_cast<float>(x), static_cast<float>(y), CELLS[i], static_cast<int>(i) + 7);
    return h;
}

// Brightness of the stone: its relief softly lit from the top left, a fine
// grain, and a scatter of darker pits and lighter flecks, as in granite.
float StoneShade(int x, int y)
{
    const float h = StoneRelief(x, y);
    const float slope
        = (StoneRelief(x - 1, y) - StoneRelief(x + 1, y)) + (StoneRelief(x, y - 1) - StoneRelief(x, y + 1));
    const int tx = ((x % TILE) + TILE) % TILE;
    const int ty = ((y % TILE) + TILE) % TILE;
    const float grain = Hash(tx, ty, 99) - 0.5f;
    const float speck = Hash(tx, ty, 31);
    float v = 0.44f + 0.45f * (h - 0.5f) + 0.35f * slope + 0.07f * grain;
    if (speck > 0.97f)
        v += 0.10f;
    else if (speck < 0.04f)
        v -= 0.10f;
    return std::clamp(v, 0.0f, 1.0f);
}

// The stone seen through a window at (x0, y0) of the tiled plane.
SField StoneField(int x0, int y0, int nWidth, int nHeight)
{
    SField field(nWidth, nHeight);
    for (int y = 0; y < nHeight; ++y)
        for (int x = 0; x < nWidth; ++x)
            field.At(x, y) = StoneShade(x0 + x, y0 + y);
    return field;
}

// Coverage of the maker's name, two lines centred, 0..1 a pixel.
SField LettersMask(int nWidth, int nHeight)
{
    QImage image(nWidth, nHeight, QImage::Format_Grayscale8);
    image.fill(0);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(34);
    const QStringList words{QStringLiteral("Orvik"), QStringLiteral("Software")};
    QPainterPath path;
    path.addText(0, 0, font, words[0]);
    QPainterPath second;
    font.setPixelSize(23);
    second.addText(0, 0, font, words[1]);
    // Centre each word; the pair sits in the middle of the picture.
    const QRectF r1 = path.boundingRect();
    const QRectF r2 = second.boundingRect();
    const double dGap = 8.0;
    const double dTop = (nHeight - (r1.height() + dGap + r2.height())) / 2.0;
    path.translate((nWidth - r1.width()) / 2.0 - r1.left(), dTop - r1.top());
    second.translate((nWidth - r2.width()) / 2.0 - r2.left(), dTop + r1.height() + dGap - r2.top());
    painter.fillPath(path.united(second), Qt::white);
    painter.end();
    SField mask(nWidth, nHeight);
    for (int y = 0; y < nHeight; ++y)
        for (int x = 0; x < nWidth; ++x)
            mask.At(x, y) = image.pixelColor(x, y).redF();
    return mask;
}

SField BoxBlur(const SField& src, int nRadius)
{
    SField out(src.nWidth, src.nHeight);
    const float fArea = static_cast<float>((2 * nRadius + 1) * (2 * nRadius + 1));
    for (int y = 0; y < src.nHeight; ++y) {
        for (int x = 0; x < src.nWidth; ++x) {
            float sum = 0.0f;
            for (int dy = -nRadius; dy <= nRadius; ++dy)
                for (int dx = -nRadius; dx <= nRadius; ++dx)
                    sum += src.Clamped(x + dx, y + dy);
            out.At(x, y) = sum / fArea;
        }
    }
    return out;
}

// Raised letters: their face is a smoothed, lighter copy of the stone, their
// edges are lit from the top left and shaded to the bottom right, and they
// cast a soft shadow to the bottom right.
SField EmbossLetters(const SField& stone, const SField& mask)
{
    const SField bevel = BoxBlur(mask, 1);
    const SField shadow = BoxBlur(mask, 2);
    const SField smooth = BoxBlur(stone, 1);
    SField out = stone;
    for (int y = 0; y < stone.nHeight; ++y) {
        for (int x = 0; x < stone.nWidth; ++x) {
            const float m = mask.At(x, y);
            const float light = bevel.Clamped(x - 1, y - 1) - bevel.Clamped(x + 1, y + 1);
            const float cast = shadow.Clamped(x - 2, y - 2) * (1.0f - m);
            const float face = 0.66f + 0.5f * (smooth.At(x, y) - 0.44f);
            float v = stone.At(x, y) * (1.0f - m) + face * m;
            v -= 0.32f * cast;
            v += light > 0 ? 0.55f * light : 0.75f * light;
            out.At(x, y) = std::clamp(v, 0.0f, 1.0f);
        }
    }
    return out;
}

// 256 shades of a slightly warm grey: the pictures' colour table.
QList<QRgb> StonePalette()
{
    QList<QRgb> table;
    for (int i = 0; i < 256; ++i) {
        const double t = i / 255.0;
        table.append(qRgb(static_cast<int>(std::lround(255 * t)), static_cast<int>(std::lround(250 * t)),
                          static_cast<int>(std::lround(240 * t))));
    }
    return table;
}

QImage ToPicture(const SField& field)
{
    QImage image(field.nWidth, field.nHeight, QImage::Format_Indexed8);
    image.setColorTable(StonePalette());
    for (int y = 0; y < field.nHeight; ++y)
        for (int x = 0; x < field.nWidth; ++x)
            image.setPixel(x, y, static_cast<uint>(std::lround(field.At(x, y) * 255.0f)));
    return image;
}

bool Write(const QImage& image, const QDir& outDir, const QString& name)
{
    const QString path = outDir.filePath(name);
    if (!image.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QDir outDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    QDir().mkpath(outDir.path());

    const SField tile = StoneField(0, 0, TILE, TILE);
    const SField stone = StoneField(LOGO_X, LOGO_Y, LOGO_WIDTH, LOGO_HEIGHT);
    const SField logo = EmbossLetters(stone, LettersMask(LOGO_WIDTH, LOGO_HEIGHT));
    const bool bOk = Write(ToPicture(tile), outDir, QStringLiteral("stone_tile.png"))
                     && Write(ToPicture(logo), outDir, QStringLiteral("logo.png"));
    return bOk ? 0 : 1;
}
