/*
 * Parses text as a signed decimal with strtoll, after Latin-1 conversion.
 */
#include "platform/dialogs/NumberText.h"

#include <cstdlib>

int64_t ParseDecimal64(const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    return std::strtoll(bytes.constData(), nullptr, 10);
}
