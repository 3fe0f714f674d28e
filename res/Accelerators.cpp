/*
 * Keeps the main frame's key table as constant data and hands it out by resource number; any other
 * number gets an empty span, so a caller can loop over the result unchecked.
 */
#include "res/Accelerators.h"

#include "res/resource.h"

#include <array>

namespace {

// Undo, cut, copy and paste each appear twice, under a Ctrl key and under an Alt, Shift or
// Ctrl+Ins form, so both keys send the same command.
constexpr std::array MAINFRAME_ACCELERATORS{
    SAccelerator{"Ctrl+N", ID_FILE_NEW},
    SAccelerator{"Ctrl+O", ID_FILE_OPEN},
    SAccelerator{"Ctrl+S", ID_FILE_SAVE},
    SAccelerator{"Ctrl+P", ID_FILE_PRINT},
    SAccelerator{"Ctrl+Z", ID_EDIT_UNDO},
    SAccelerator{"Ctrl+X", ID_EDIT_CUT},
    SAccelerator{"Ctrl+C", ID_EDIT_COPY},
    SAccelerator{"Ctrl+V", ID_EDIT_PASTE},
    SAccelerator{"Alt+Backspace", ID_EDIT_UNDO},
    SAccelerator{"Shift+Del", ID_EDIT_CUT},
    SAccelerator{"Ctrl+Ins", ID_EDIT_COPY},
    SAccelerator{"Shift+Ins", ID_EDIT_PASTE},
    SAccelerator{"F6", ID_NEXT_PANE},
    SAccelerator{"Shift+F6", ID_PREV_PANE},
};

}  // namespace

std::span<const SAccelerator> FindAcceleratorTable(int nId)
{
    if (nId == IDR_MAINFRAME)
        return MAINFRAME_ACCELERATORS;
    return {};
}
