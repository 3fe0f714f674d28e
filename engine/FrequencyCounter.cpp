/*
 * Hashes a wide number by mixing its three limbs in a chain, high limb first, so every limb
 * affects every bit of the result.
 */
#include "engine/FrequencyCounter.h"

namespace {
uint64_t MixBits(uint64_t x)
{
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ULL;
    x ^= x >> 33;
    return x;
}
}  // namespace

std::size_t CWideNumberHash::operator()(const CWideNumber& value) const
{
    // Each limb's mixed value is xored into the next limb before it is mixed, so numbers differing
    // only in the high limb differ in both later inputs.
    const uint64_t nHigh = MixBits(static_cast<uint64_t>(value.m_High));
    const uint64_t nMid = MixBits(static_cast<uint64_t>(value.m_Mid) ^ nHigh);
    return static_cast<std::size_t>(MixBits(static_cast<uint64_t>(value.m_Low) ^ nMid));
}
