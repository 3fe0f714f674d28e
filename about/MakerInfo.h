// What the About box tells of the maker and of the components it credits:
// settings of the section "About", each with a default of the program's own.
#pragma once

#include <QString>

struct SComponentCredit {
    QString strAuthor;
    QString strWebPage;
};

struct SMakerInfo {
    QString strWebAddress;
    QString strEMail;
    QString strCopyright;
    SComponentCredit chart;     // "Graphics Classes"
    SComponentCredit link;      // "Hyper-Link Box"
    SComponentCredit scroller;  // "Scrolling Credits Box (Modified)"
};

// Reads the section "About"; a missing entry gives its default.
SMakerInfo ReadMakerInfo();
