#include "platform/drawing/ResourceBitmaps.h"

#include <QImage>
#include <QString>

// The resource file is compiled into this library; a static library's
// resources register only when something asks for them by name.
static void InitBitmapResources()
{
    Q_INIT_RESOURCE(tessaline);
}

bool LoadResourceBitmap(CBitmap& bitmap, int nId)
{
    static const bool bInit = (InitBitmapResources(), true);
    Q_UNUSED(bInit);
    bitmap.DeleteObject();
    const QImage image(QStringLiteral(":/res/bitmaps/%1.png").arg(nId));
    if (image.isNull())
        return false;
    // A painter draws on true-colour pictures only, not on 256-colour ones.
    return bitmap.Attach(image.convertToFormat(QImage::Format_RGB32));
}
