/*
 * Sets a progress bar's range: (5, 3) becomes 5..5, and (0, 0) becomes 0..1.
 */
#include "views/common/ProgressBarRange.h"

#include <QProgressBar>

#include <algorithm>

void SetProgressBarRange(QProgressBar& bar, int nLower, int nUpper)
{
    const int nTop = std::max(nLower, nUpper);
    bar.setRange(nLower, nLower == 0 && nTop == 0 ? 1 : nTop);
}
