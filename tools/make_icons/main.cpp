// Writes the program's icon for installing, drawn by the same code as the
// window icon: PNGs at the sizes of the hicolor theme and a scalable SVG.
//   make_icons OUTDIR   ->  OUTDIR/hicolor/<n>x<n>/apps/tessaline.png,
//                           OUTDIR/hicolor/scalable/apps/tessaline.svg
#include "platform/shell/ResourceIcons.h"
#include "res/resource.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <array>
#include <cstdio>

namespace {

// Each size gets its own folder named "<n>x<n>", so 48 is written to
// OUTDIR/hicolor/48x48/apps/tessaline.png.
constexpr std::array PNG_SIZES{16, 22, 24, 32, 48, 64, 128, 256};
// Used both as the SVG's size and as its view box, so one SVG unit equals one pixel of the
// 256-pixel drawing PaintIcon makes.
constexpr int SVG_SIZE = 256;

QString IconFolder(const QString& strOut, const QString& strSize)
{
    // Only builds the path, for example "out" and "22x22" give out/hicolor/22x22/apps; the callers
    // create the folder.
    return QDir(strOut).filePath(QStringLiteral("hicolor/%1/apps").arg(strSize));
}

bool WritePng(const QString& strOut, int nSize)
{
    const QString strFolder = IconFolder(strOut, QStringLiteral("%1x%1").arg(nSize));
    // Premultiplied ARGB filled with transparent, so whatever PaintIcon leaves unpainted stays
    // see-through in the saved PNG.
    QImage image(nSize, nSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter dc(&image);
    PaintIcon(dc, IDR_MAINFRAME, nSize);
    // The painter is ended before the image is saved, so the saved file holds the finished
    // drawing.
    dc.end();
    // mkpath also succeeds when the folder already exists; if it fails, the save is skipped and
    // this size reports false.
    return QDir().mkpath(strFolder) && image.save(QDir(strFolder).filePath(QStringLiteral("tessaline.png")));
}

bool WriteSvg(const QString& strOut)
{
    const QString strFolder = IconFolder(strOut, QStringLiteral("scalable"));
    if (!QDir().mkpath(strFolder))
        return false;
    QSvgGenerator generator;
    generator.setFileName(QDir(strFolder).filePath(QStringLiteral("tessaline.svg")));
    generator.setSize(QSize(SVG_SIZE, SVG_SIZE));
    generator.setViewBox(QRect(0, 0, SVG_SIZE, SVG_SIZE));
    generator.setTitle(QStringLiteral("Tessaline"));
    QPainter dc;
    // begin fails when the generator cannot open its file; nothing is drawn and the SVG reports
    // false.
    if (!dc.begin(&generator))
        return false;
    PaintIcon(dc, IDR_MAINFRAME, SVG_SIZE);
    return dc.end();
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icons OUTDIR\n");
        // Exit code 2 is kept for a wrong argument count, apart from 1 for a failed write.
        return 2;
    }
    const QString strOut = QString::fromLocal8Bit(argv[1]);
    // The SVG is written first and its result starts the running result.
    bool bOk = WriteSvg(strOut);
    for (int nSize : PNG_SIZES)
        bOk = WritePng(strOut, nSize) && bOk;
    if (!bOk)
        std::fprintf(stderr, "make_icons: cannot write the icons to %s\n", argv[1]);
    // 0 only when all nine files, eight PNGs and the SVG, were written.
    return bOk ? 0 : 1;
}
