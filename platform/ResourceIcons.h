// The program's icons by resource number (128 the program, 134, 135 and 129
// the three kinds of window), drawn at every size asked for.
#pragma once

#include <QIcon>

// The icon with the number nId; a null icon when there is none.
QIcon AfxLoadIcon(int nId);
