// The message a graph page shows instead of a chart whose values go beyond
// 10^38, where the chart's numbers end: once for each computation, never
// again on the repaints that follow, including the one after the message
// box itself closes.
#pragma once

#include <QString>

class QWidget;

class CHighValuesWarning {
public:
    static QString Text();
    // The line a graph page shows in place of such a chart.
    static QString NoteText();

    // Shows the message once for the computation numbered nSerial. The box
    // opens after the paint in progress has ended, never inside it.
    void WarnOnce(QWidget* pPage, unsigned nSerial);

private:
    bool m_bWarned = false;
    unsigned m_nWarnedSerial = 0;
};
