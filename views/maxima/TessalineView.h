// The "Sequences Maxima" window's view: the record search form. Start runs a
// search of a range (a CSearchRun, which owns the worker) and lists what it
// reports; Stop ends it. Its Start button (1008) is disabled exactly while
// its search runs; IsSearchRunning says so, and the main frame asks it to
// keep the program open.
#pragma once

#include "platform/shell/CmdTarget.h"
#include "platform/dialogs/FormView.h"
#include "engine/Checkpoint.h"
#include "engine/SearchPace.h"
#include "views/maxima/ScaledProgressCtrl.h"

#include <QElapsedTimer>
#include <QTimer>

#include <memory>
#include <optional>

class CRecordListModel;
class CSearchRun;
struct SSearchResume;
class CTabCtrl;
class QTreeView;
struct RecordReport;

class CTessalineView : public CFormView, public CCmdTarget {
    Q_OBJECT
public:
    explicit CTessalineView(QWidget* pParent = nullptr);
    ~CTessalineView() override;

    bool OnCmdMsg(int nId, SCmdUI* pUpdate) override;

    void OnStart();
    void OnStop();
    void OnShowCurrentNumber();
    void OnUpdateShowCurrentNumber(SCmdUI& ui);
    // "Save Search...": the window's search, running or stopped, as the
    // checkpoint file the command line goes on from.
    void OnSaveSearch();
    void OnUpdateSaveSearch(SCmdUI& ui);

    // Shows a kept search (its range, records and time) as a search that
    // stopped; Start then offers to go on from where it stopped. Only in an
    // idle window.
    void ShowKeptSearch(const SCheckpoint& search);
    // The window's search as a file keeps it; while it runs, as far as every
    // record is in the lists. Empty before the first search.
    std::optional<SCheckpoint> KeptSearch();

    // Whether the search runs, as its run defines it; the main frame's close
    // guard asks. Start is disabled exactly meanwhile.
    bool IsSearchRunning() const;
    bool IsShowingCurrentNumber() const { return m_nTimer != -1; }

    // "%d Sec. %d mSec." and its minute and hour forms.
    static QString ElapsedText(int64_t nMilliseconds);
    // The pace line while a search runs: its rate, and the time left or
    // "estimating..." before any progress.
    static QString PaceText(const CSearchPace& pace);
    // The pace line once a search has ended: its average rate.
    static QString AverageRateText(const CSearchPace& pace);
    // "1.235 million numbers/s", "2.500 billion numbers/s", "950 numbers/s".
    static QString RateText(double dNumbersPerSecond);
    // Whole seconds, rounded up: "45 s", "12 min 30 s", "3 h 5 min".
    static QString TimeLeftText(double dSeconds);

    // The pace line is written at most this often.
    static constexpr int PACE_INTERVAL_MS = 1000;

    static constexpr const char* TIMER_FAILED_MESSAGE = "Unable to Show Current Number Processed ....";
    static constexpr const char* THREAD_FAILED_MESSAGE = "Unable to Start the Computing Thread ....";
    static constexpr const char* SAVE_SEARCH_TEXT = "Save Search...";

protected:
    // A view whose search goes through pRun, a run with test seams of its own.
    explicit CTessalineView(std::unique_ptr<CSearchRun> pRun, QWidget* pParent = nullptr);

    void OnInitialUpdate() override;
    void OnSize(int cx, int cy) override;
    void timerEvent(QTimerEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

    // The current-number timer; Qt's id, 0 when it cannot be made.
    virtual int SetDisplayTimer();

private:
    void ConnectRun();
    void SetUpLists();
    void Layout();
    void PlaceList(QTreeView* pList);
    QTreeView* SelectedList() const;
    void OnTabSelChanging();
    void OnTabSelChange();

    void ShowNewSearch(int64_t nFirst, int64_t nLast, const QString& strFirst, const QString& strLast);
    void StartRange();
    // Asks whether to go on with the kept search: true when it was answered,
    // either way (Cancel included), false when the range dialog is to ask.
    bool OfferToGoOn();
    void GoOn();
    bool BeginRun(int64_t nFirst, int64_t nLast, const SSearchResume& resume);
    void ShowRecord(bool bMaximum, const QString& strNumber, const QString& strValue, int64_t nElapsedMs);
    int64_t KeptElapsedMs() const;
    void EndKeptSession(bool bFinished);
    // Save, Discard or Cancel for a window closed while its search runs;
    // false keeps the window open.
    bool AskToSaveBeforeClose();
    QString AskSearchFileName();
    void OnFormContextMenu(const QPoint& pt);
    void SetRunning(bool bRunning);
    void OnRecord(int nMessage, const RecordReport& report);
    // Finished at the end of the range, or stopped.
    void OnSearchEnded(bool bFinished);
    void EndCurrentNumberDisplay();
    void StartPace(int64_t nFirst, int64_t nLast);
    void OnPaceTimer();
    void EndPace(bool bFinished);

    CTabCtrl* m_pTabCtrl;
    QTreeView* m_pMaximumList;
    QTreeView* m_pLengthList;
    CRecordListModel* m_pMaximumRows;
    CRecordListModel* m_pLengthRows;
    std::unique_ptr<CSearchRun> m_pRun;
    CScaledProgressCtrl m_Progress;
    QRect m_rcList;
    int m_nTimer = -1;
    // The rate and time left: sampled once a PACE_INTERVAL_MS while the
    // search runs, against a clock started with it.
    QTimer m_PaceTimer;
    QElapsedTimer m_PaceClock;
    std::optional<CSearchPace> m_Pace;
    // The window's search as a file keeps it (its range of starts, inclusive)
    // and whether Start offers to go on with it: it came from a file and is
    // not finished.
    std::optional<SCheckpoint> m_Kept;
    bool m_bOfferToGoOn = false;
    int64_t m_nElapsedBaseMs = 0;  // the time of the kept search's earlier sessions
    bool m_bSessionOpen = false;   // a run was begun and has not ended yet
    // The texts of the last range, exactly as typed.
    QString m_strFirst = QStringLiteral("1");
    QString m_strLast = QStringLiteral("1000000");
};
