#pragma once

#include "tv/tv_channels.h"
#include "protocol/session.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <QCoro/QCoroTask>

#include <optional>

class QVBoxLayout;

namespace tandelo {

class ScreenContext;
class TextLabel;
class TvAction;
class TvShell;

// One file that arrived: the transfer, its manifest entry and where it was saved.
struct TvFile {
    TransferSession session;
    FileEntry entry;
    QString path;
};

// The files of the completed incoming transfers, newest transfer first, manifest order within
// one; the manifest's files are paired with the saved paths by position, up to the shorter list.
QList<TvFile> tvReceivedFiles(const QList<TransferSession>& sessions);

// Whether a received file may still be opened or sent on: the transfer completed, its id is
// 32 lower-case hexadecimal digits, the path is a regular file (not a link) in that transfer's
// folder of the received directory, and stays there with every link resolved. Blocks on the
// file system: tvIsCompletedFile runs it off the event loop.
bool tvCheckCompletedFile(const std::optional<QString>& receivedDirectory, const TvFile& file);
QCoro::Task<bool> tvIsCompletedFile(std::optional<QString> receivedDirectory, TvFile file);

// A section of the shell that follows the session list itself once built.
class TvSectionPage : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    virtual void setSessions(const QList<TransferSession>& sessions) = 0;
};

// The Media section: every received photo, video and song, newest first, each opening on
// Select; or that nothing was received.
class TvLibrary final : public TvSectionPage {
    Q_OBJECT
public:
    TvLibrary(TvShell& shell, const QList<TransferSession>& sessions, QWidget* parent = nullptr);
    void setSessions(const QList<TransferSession>& sessions) override;
    QList<TvAction*> items() const { return items_; }
    TextLabel* emptyText() const { return empty_; }

private:
    TvShell& shell_;
    QVBoxLayout* list_;
    QList<TvAction*> items_;
    TextLabel* empty_ = nullptr;
    QStringList shownKeys_;
};

// A received photo over the whole screen, fitted whole, its name in the top bar; Back closes it.
class TvPhoto final : public QWidget {
    Q_OBJECT
public:
    TvPhoto(ScreenContext& context, QString path, QString title, QWidget* parent = nullptr);
    // Whether the picture has been read, and whether it could be.
    bool loaded() const { return loaded_; }
    bool decoded() const { return !image_.isNull(); }
    TextLabel* unavailableText() const { return unavailable_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QCoro::Task<void> load();

    ScreenContext& context_;
    QString path_;
    QImage image_;
    bool loaded_ = false;
    TextLabel* unavailable_;
};

} // namespace tandelo
