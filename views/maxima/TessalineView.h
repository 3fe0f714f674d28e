// The "Sequences Maxima" window's view: the record search form. Start runs a
// search of a range on a worker thread, which reports records and progress
// back; Stop ends it. Its Start button (1008) is disabled exactly while its
// search runs; IsSearchRunning says so, and the main frame asks it to keep
// the program open.
#pragma once

#include "engine/RecordSearch.h"
#include "platform/shell/CmdTarget.h"
#include "platform/dialogs/FormView.h"
#include "views/maxima/ScaledProgressCtrl.h"

#include <atomic>

class CRecordListModel;
class CTabCtrl;
class QTreeView;

class CTessalineView : public CFormView, public CCmdTarget, private IRecordSearchReceiver {
    Q_OBJECT
public:
    explicit CTessalineView(QWidget* pParent = nullptr);
    ~CTessalineView() override;

    bool OnCmdMsg(int nId, SCmdUI* pUpdate) override;

    void OnStart();
    void OnStop();
    void OnShowCurrentNumber();
    void OnUpdateShowCurrentNumber(SCmdUI& ui);

    // The one definition of a running search, which the main frame's close
    // guard asks: true from Start until the search has ended, by Stop (its
    // wait for the worker included) or at the end of the range, that is
    // while Start is disabled.
    bool IsSearchRunning() const;
    bool IsShowingCurrentNumber() const { return m_nTimer != -1; }

    // "%d Sec. %d mSec." and its minute and hour forms.
    static QString ElapsedText(uint32_t nMilliseconds);

    static constexpr const char* TIMER_FAILED_MESSAGE = "Unable to Show Current Number Processed ....";
    static constexpr const char* THREAD_FAILED_MESSAGE = "Unable to Start the Computing Thread ....";

protected:
    void OnInitialUpdate() override;
    void OnSize(int cx, int cy) override;
    bool event(QEvent* pEvent) override;
    void timerEvent(QTimerEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

    // The current-number timer; Qt's id, 0 when it cannot be made.
    virtual int SetDisplayTimer();
    // The worker for m_Search; false when no thread could be made.
    virtual bool BeginSearchThread();

    // The worker's end actions, called from its thread.
    void FinishSearch() override;

    RecordSearchParams m_Search;

private:
    // What the worker calls, from its own thread.
    void SendRecord(int nMessage, const RecordReport& report) override;
    void PostRecord(int nMessage, std::unique_ptr<RecordReport> pReport) override;
    void PostProgress(int64_t nNumber) override;

    void SetUpLists();
    void Layout();
    void PlaceList(QTreeView* pList);
    QTreeView* SelectedList() const;
    void OnTabSelChanging();
    void OnTabSelChange();

    bool LaunchWorker();
    void ShowNewSearch(const QString& strFirst, const QString& strLast);
    void StopWorker();
    void SetRunning(bool bRunning);
    void OnRecord(int nMessage, const RecordReport& report);
    void OnProgress();
    void EndCurrentNumberDisplay();

    CTabCtrl* m_pTabCtrl;
    QTreeView* m_pMaximumList;
    QTreeView* m_pLengthList;
    CRecordListModel* m_pMaximumRows;
    CRecordListModel* m_pLengthRows;
    CScaledProgressCtrl m_Progress;
    QRect m_rcList;
    int m_nTimer = -1;
    // The texts of the last range, exactly as typed.
    QString m_strFirst = QStringLiteral("1");
    QString m_strLast = QStringLiteral("1000000");
    // A worker was made and its done signal has not been taken yet.
    bool m_bWorkerAlive = false;
    // At most one progress event waits in the queue; it shows the newest
    // number the worker reported.
    std::atomic<int64_t> m_nNewestProgress = 0;
    std::atomic<bool> m_bProgressQueued = false;
};
