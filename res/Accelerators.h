// Accelerator tables as data: a key sequence in portable text ("Ctrl+N") and
// the command it sends.
#pragma once

#include <span>

struct SAccelerator {
    const char* pszKeys;
    int nCommand;
};

// The accelerator table with the given resource number; empty when none.
std::span<const SAccelerator> FindAcceleratorTable(int nId);
