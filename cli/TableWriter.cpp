/*
 * Builds each line in one buffer and hands every finished line to the stream in one fwrite. A
 * failed write is remembered in m_bFailed and reported by Flush, so callers need to check only
 * once. The format chooses the separators, the JSON braces and keys, and whether numbers are
 * grouped; only text with bGroup groups them, through TextOf.
 */
#include "cli/TableWriter.h"

#include "engine/WideNumberText.h"

CTableWriter::CTableWriter(std::FILE* pOut, EOutputFormat eFormat, bool bGroup)
    : m_pOut(pOut)
    , m_eFormat(eFormat)
    , m_bGroup(bGroup)
{}

void CTableWriter::WriteHeader(std::initializer_list<const char*> columns)
{
    if (m_eFormat == EOutputFormat::Json)
        return;
    const char chSeparator = m_eFormat == EOutputFormat::Csv ? ',' : '\t';
    for (const char* pszColumn : columns) {
        // EndLine clears the buffer, so the first column of each line takes no separator.
        if (!m_szLine.empty())
            m_szLine += chSeparator;
        m_szLine += pszColumn;
    }
    EndLine();
}

void CTableWriter::WriteRow(std::initializer_list<SCell> cells)
{
    bool bFirst = true;
    for (const SCell& cell : cells) {
        // Example in JSON: Count("step", 3) then Wide("value", v) gives {"step":3,"value":"..."}.
        if (m_eFormat == EOutputFormat::Json)
            m_szLine += bFirst ? "{\"" : ",\"";
        else if (!bFirst)
            m_szLine += m_eFormat == EOutputFormat::Csv ? ',' : '\t';
        if (m_eFormat == EOutputFormat::Json)
            (m_szLine += cell.m_pszKey) += "\":";
        AppendCell(cell);
        bFirst = false;
    }
    if (m_eFormat == EOutputFormat::Json)
        m_szLine += '}';
    EndLine();
}

void CTableWriter::WriteTextLine(std::string_view line)
{
    if (m_eFormat != EOutputFormat::Text)
        return;
    m_szLine += line;
    EndLine();
}

std::string CTableWriter::TextOf(const SCell& cell) const
{
    switch (cell.m_eKind) {
    case SCell::EKind::Word:
        return cell.m_pszWord;
    case SCell::EKind::Count:
    case SCell::EKind::Start:
        return std::to_string(cell.m_nValue);
    case SCell::EKind::GroupedStart:
        // A Start cell stays plain even with grouping on; only GroupedStart and Wide cells group.
        return m_bGroup ? GroupedStartText(cell.m_nValue) : std::to_string(cell.m_nValue);
    case SCell::EKind::Wide:
        return m_bGroup ? GroupedWideNumberText(cell.m_Wide) : WideNumberText(cell.m_Wide);
    }
    // Reached only by a kind outside the enum.
    return {};
}

bool CTableWriter::Flush()
{
    // ferror also catches failures that earlier buffered writes met but fwrite did not report.
    if (std::fflush(m_pOut) != 0 || std::ferror(m_pOut))
        m_bFailed = true;
    return !m_bFailed;
}

// CSV and JSON never group; JSON quotes everything but counts.
void CTableWriter::AppendCell(const SCell& cell)
{
    // Counts are the one kind JSON leaves unquoted, as JSON numbers.
    const bool bQuoted = m_eFormat == EOutputFormat::Json && cell.m_eKind != SCell::EKind::Count;
    if (bQuoted)
        m_szLine += '"';
    if (m_eFormat == EOutputFormat::Text)
        m_szLine += TextOf(cell);
    else if (cell.m_eKind == SCell::EKind::Wide)
        m_szLine += WideNumberText(cell.m_Wide);
    else if (cell.m_eKind == SCell::EKind::Word)
        m_szLine += cell.m_pszWord;
    else
        m_szLine += std::to_string(cell.m_nValue);
    if (bQuoted)
        m_szLine += '"';
}

void CTableWriter::EndLine()
{
    m_szLine += '\n';
    // A short write marks the writer failed; the line is still dropped.
    if (std::fwrite(m_szLine.data(), 1, m_szLine.size(), m_pOut) != m_szLine.size())
        m_bFailed = true;
    m_szLine.clear();
}
