#pragma once

#include "core/widgets/dialogs.h"
#include "core/widgets/text_label.h"
#include "protocol/session.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

class QPushButton;
class QScrollArea;

namespace tandelo {

class ScreenContext;

// An incoming transfer that waits for the user's answer.
bool isIncomingOffer(const TransferSession& session);

// What the offer lists: the manifest's folders, then its files' names, in manifest order.
QStringList offerEntries(const TransferManifest& manifest);
// "3 · 1.5 MiB": the number of files and the total size.
QString offerSummary(const TransferManifest& manifest);

// Whether the sender is paired, its fingerprint and what it offers, as three lines.
class OfferIdentity : public QWidget {
    Q_OBJECT
public:
    OfferIdentity(ScreenContext& context, const TransferSession& session, double fontSize = 14,
                  QWidget* parent = nullptr);
    bool trusted() const { return trusted_; }
    TextLabel* trustLine() const { return trust_; }
    TextLabel* fingerprintLine() const { return fingerprint_; }
    TextLabel* summaryLine() const { return summary_; }

private:
    bool trusted_;
    TextLabel* trust_;
    TextLabel* fingerprint_;
    TextLabel* summary_;
};

// The dialog that asks whether to take an offer: the sender, the trust line, what is offered,
// Reject and Accept; it finishes its route with true for Accept and false for Reject (and
// asks the engine nothing itself). Every text the peer chose is shown as plain text, cleaned and bounded, so
// no name can push the buttons out of the dialog.
class OfferDialog : public DialogSurface {
    Q_OBJECT
public:
    static constexpr int contentWidth = 400;
    static constexpr int listMaxHeight = 220;

    OfferDialog(ScreenContext& context, const TransferSession& session, QWidget* parent = nullptr);
    static RouteOptions options(const ScreenContext& context);
    QSize sizeHint() const override { return {contentWidth + 48, heightForWidth(contentWidth + 48)}; }

    const QString& sessionId() const { return id_; }
    TextLabel* alias() const { return alias_; }
    OfferIdentity* identity() const { return identity_; }
    QScrollArea* list() const { return list_; }
    QList<TextLabel*> entries() const { return entries_; }
    QPushButton* acceptButton() const { return accept_; }
    QPushButton* rejectButton() const { return reject_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void answer(bool accept);

    QString id_;
    TextLabel* alias_;
    OfferIdentity* identity_;
    QScrollArea* list_;
    QList<TextLabel*> entries_;
    QPushButton* accept_;
    QPushButton* reject_;
};

} // namespace tandelo
