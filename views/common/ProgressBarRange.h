// The range of a plain progress bar as the classic control shows it.
#pragma once

class QProgressBar;

// Sets nLower..nUpper, an upper bound below the lower one taken as the lower
// one. Qt draws a bar from 0 to 0 as busy instead of as a scale, so that one
// becomes 0..1: an empty bar, or a full one at position 1.
void SetProgressBarRange(QProgressBar& bar, int nLower, int nUpper);
