/*
 * Builds the About box's maker details from the profile section "About", taking each entry's
 * built-in default when the entry is missing. Each component credit reads two keys formed from its
 * prefix: "Chart" reads "ChartAuthor" and "ChartWebPage".
 */
#include "about/MakerInfo.h"

#include "platform/shell/ProfileSettings.h"

namespace {

const QString ABOUT_SECTION = QStringLiteral("About");
// The default author of every credit, so a credit with no author entry names the maker.
const QString MAKER = QStringLiteral("Orvik Software");

// example.com is reserved for examples: the defaults reach no one.
SComponentCredit ReadCredit(const QString& component, const QString& page)
{
    return SComponentCredit{
        GetProfileString(ABOUT_SECTION, component + QStringLiteral("Author"), MAKER),
        GetProfileString(ABOUT_SECTION, component + QStringLiteral("WebPage"), page),
    };
}

}  // namespace

SMakerInfo ReadMakerInfo()
{
    SMakerInfo info;
    info.strWebAddress
        = GetProfileString(ABOUT_SECTION, QStringLiteral("WebAddress"), QStringLiteral("www.example.com"));
    info.strEMail = GetProfileString(ABOUT_SECTION, QStringLiteral("EMail"), QStringLiteral("tessaline@example.com"));
    info.strCopyright = GetProfileString(ABOUT_SECTION, QStringLiteral("Copyright"),
                                         QStringLiteral("Copyright (C) 2026 Orvik Software"));
    // The three credits differ only in prefix and default page.
    info.chart = ReadCredit(QStringLiteral("Chart"), QStringLiteral("www.example.com/tessaline/chart"));
    info.link = ReadCredit(QStringLiteral("Link"), QStringLiteral("www.example.com/tessaline/link"));
    info.scroller = ReadCredit(QStringLiteral("Scroller"), QStringLiteral("www.example.com/tessaline/credits"));
    return info;
}
