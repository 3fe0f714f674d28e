/*
 * Prints one walk through a CTableWriter: the header, the start as step 0, each value as
 * WalkSequence reports it, then the summary, as one more JSON object or as text lines below the
 * table. The exit status is 1 only when the final flush reports a failed write, else 0.
 */
#include "cli/SequenceCommand.h"

#include <cstdio>

#include "engine/SequenceStepper.h"

int RunSequenceCommand(const SSequenceArguments& arguments)
{
    CTableWriter writer(stdout, arguments.m_Output.m_eFormat, !arguments.m_Output.m_bPlain);
    writer.WriteHeader({"step", "value"});
    writer.WriteRow({SCell::Count("step", 0), SCell::Wide("value", CWideNumber::FromInt64(arguments.m_nStart))});
    // The values are streamed as the walk makes them: no table to outgrow.
    const CSequenceSummary summary
        = WalkSequence(arguments.m_nStart, NO_STEP_LIMIT, [&writer](int64_t nStep, const CWideNumber& value) {
              writer.WriteRow({SCell::Count("step", nStep), SCell::Wide("value", value)});
          });
    // CSV gets no summary at all: WriteTextLine writes only in text format, so the else branch
    // shows it in text alone.
    if (writer.Format() == EOutputFormat::Json) {
        writer.WriteRow({SCell::Count("length", summary.m_nLength), SCell::Wide("maximum", summary.m_Max),
                         SCell::Count("maximum_step", summary.m_nMaxStep)});
    } else {
        writer.WriteTextLine("");
        writer.WriteTextLine("length: " + std::to_string(summary.m_nLength));
        writer.WriteTextLine("maximum: " + writer.TextOf(SCell::Wide("maximum", summary.m_Max)));
        writer.WriteTextLine("maximum step: " + std::to_string(summary.m_nMaxStep));
    }
    // The writer only records failed writes, so this one check covers every row written before it.
    if (!writer.Flush()) {
        std::fputs("tessaline-cli: cannot write the results to standard output\n", stderr);
        return 1;
    }
    return 0;
}
