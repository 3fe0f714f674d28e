// A balloon tip: a short note shown right beside a control, as the system
// shows one next to an edit that refused a character, where it hides no
// other control of the window. It goes away by itself after a few seconds,
// when the control loses the focus or is hidden, or when the control's owner
// hides it.
#pragma once

#include <QLabel>
#include <QList>
#include <QRect>
#include <QTimer>

class CBalloonTip : public QLabel {
    Q_OBJECT
public:
    // How long a balloon stays when nothing else hides it.
    static constexpr int TIMEOUT_MS = 5000;

    // Shows text in the balloon of pAnchor, making that balloon if needed.
    static CBalloonTip* Show(QWidget* pAnchor, const QString& text);
    // Hides the balloon of pAnchor, if it has one.
    static void Hide(QWidget* pAnchor);
    // The balloon of pAnchor, or nullptr.
    static CBalloonTip* Of(const QWidget* pAnchor);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    explicit CBalloonTip(QWidget* pAnchor);
    void FitToText();
    void Place();
    QList<QRect> Places() const;
    QList<QRect> TakenRects(bool bButtonsOnly) const;

    QWidget* m_pAnchor;
    QTimer m_Timeout;
};
