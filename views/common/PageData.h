// The data the pages of a tabbed window share: the engine's record and a
// serial that grows with every computation the record takes, so a page can
// tell a new record from a repaint of the same one. The view owns it and
// hands it to its pages; a page never reaches back to its view.
#pragma once

#include <type_traits>
#include <utility>

template <class TRecord>
class CPageData {
public:
    // Computes into the record (TRecord::Compute); a computation the record
    // takes (the result Ok) counts as a new one. A refused one leaves the
    // record and the serial as they were.
    template <class... TArgs>
    auto Compute(TArgs&&... args)
    {
        const auto eResult = m_Record.Compute(std::forward<TArgs>(args)...);
        if (eResult == std::remove_cv_t<decltype(eResult)>::Ok)
            ++m_nSerial;
        return eResult;
    }
    unsigned Serial() const { return m_nSerial; }

    TRecord m_Record;

private:
    unsigned m_nSerial = 0;
};
