// Runs a callable on the user-interface thread on behalf of another thread and
// waits for it. The request goes into a mailbox that the user-interface thread
// serves from its event loop; a user-interface wait that a worker may be
// waiting on (for instance a Stop waiting for the worker's end) must serve the
// mailbox too, with ServeUiThreadCalls, so neither thread waits for the other.
#pragma once

#include <functional>

class CAutoResetEvent;
class QEvent;
class QObject;

// Runs fn on the user-interface thread and returns when it has run; on the
// user-interface thread itself it runs at once. With no application, or once
// the application's event loop has ended or the application is going away,
// nothing would serve the request: fn is not run and the call returns.
void RunOnUiThread(const std::function<void()>& fn);

// Runs every request waiting in the mailbox; user-interface thread only.
void ServeUiThreadCalls();

// Waits on the user-interface thread until event is signalled and takes the
// signal; meanwhile it runs the worker's requests and nothing else (no event,
// no timer), so a wait for a worker that is itself waiting in RunOnUiThread
// cannot deadlock.
void WaitServingUiThreadCalls(CAutoResetEvent& event);

// QCoreApplication::postEvent from a worker, for an event the worker built.
// Qt hands the event over under its own locks, which the thread sanitizer
// cannot see (Qt is not built with it); a release here and an acquire in
// AcquirePostedEvents make the same hand-over visible to it. A receiver
// calls AcquirePostedEvents before it reads an event posted this way, and so
// does an application-wide event filter, which sees the event first.
void PostEventFromWorker(QObject* pReceiver, QEvent* pEvent);
void AcquirePostedEvents();

// True on the application's thread; false on any thread without an application.
bool IsUiThread();
