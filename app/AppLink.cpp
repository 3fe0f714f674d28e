/*
 * Records the most recently constructed CAppLink for Get; a destroyed link clears it only while
 * registered.
 */
#include "app/AppLink.h"

namespace {

CAppLink* g_pAppLink = nullptr;

}  // namespace

CAppLink::CAppLink()
{
    g_pAppLink = this;
}

CAppLink::~CAppLink()
{
    if (g_pAppLink == this)
        g_pAppLink = nullptr;
}

CAppLink* CAppLink::Get()
{
    return g_pAppLink;
}
