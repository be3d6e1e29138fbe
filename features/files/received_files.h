#pragma once

#include "core/widgets/sync.h"
#include "protocol/session.h"

#include <QAbstractButton>
#include <QList>
#include <QString>
#include <QWidget>
#include <QCoro/QCoroTask>

#include <functional>

class QScrollArea;
class QVBoxLayout;

namespace tandelo {

class AppLocalizations;
class EmptyState;
class FileThumb;
class ScreenContext;
class TextLabel;

// The kinds of received files that quick access offers, in its order.
enum class FileCategory { photos, videos, documents, music, all };
inline constexpr FileCategory kFileCategories[] = {FileCategory::photos, FileCategory::videos,
                                                   FileCategory::documents, FileCategory::music, FileCategory::all};

QString categoryIcon(FileCategory category);
QString categoryLabel(FileCategory category, const AppLocalizations& texts);
// Whether a file name is of the category: its file visual has the category's icon (`all`
// takes every name).
bool belongsTo(const QString& name, FileCategory category);

// A copy of the sessions, newest first; a session without a time counts as the epoch.
QList<TransferSession> newestFirst(const QList<TransferSession>& sessions);

// One saved file of a completed incoming transfer.
struct ReceivedFile {
    TransferSession session;
    int index = 0;
    QString path() const { return session.savedPaths().value(index); }
    QString name() const { return session.manifest().files().at(index).name(); }
    qint64 size() const { return session.manifest().files().at(index).size(); }
    QString sender() const { return session.peer().alias(); }
};

// The received files of a category that still exist, newest session first and in manifest
// order within one; a path is listed once, under the newest session naming it; text messages
// are never listed.
QList<ReceivedFile> receivedFiles(const QList<TransferSession>& sessions, FileCategory category);

// Opens the folder that holds a received file (created when missing); a failure becomes the
// "could not open" snack bar of the window.
QCoro::Task<void> openReceivedFile(ScreenContext& context, ReceivedFile file);

// The five category chips; each opens the page of its received files.
class QuickAccess : public QWidget {
    Q_OBJECT
public:
    explicit QuickAccess(ScreenContext& context, QWidget* parent = nullptr);
    QList<QAbstractButton*> chips() const { return chips_; }

private:
    QList<QAbstractButton*> chips_;
};

// One row of the received files page: thumbnail, name, sender and size; pressing it opens the
// file's folder.
class ReceivedFileRow : public QAbstractButton {
    Q_OBJECT
public:
    ReceivedFileRow(ScreenContext& context, const ReceivedFile& file, QWidget* parent = nullptr);
    void setFile(const ReceivedFile& file);
    const ReceivedFile& file() const { return file_; }
    FileThumb* thumb() const { return thumb_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    ScreenContext& context_;
    ReceivedFile file_;
    QWidget* content_;
    FileThumb* thumb_;
    TextLabel* name_;
    TextLabel* detail_;
};

// The full page of one category's received files, following the engine's sessions.
class ReceivedFilesPage : public QWidget {
    Q_OBJECT
public:
    // Rows are made in batches as the list scrolls towards its end.
    static constexpr int batch = 60;
    ReceivedFilesPage(ScreenContext& context, FileCategory category, QWidget* parent = nullptr);
    FileCategory category() const { return category_; }
    const QList<ReceivedFile>& files() const { return files_; }
    QList<ReceivedFileRow*> rows() const;
    EmptyState* emptyState() const { return empty_; }
    QAbstractButton* backButton() const { return back_; }
    void syncNow() { sync(); }

private:
    void sync();
    void showMore();

    ScreenContext& context_;
    FileCategory category_;
    QList<TransferSession> sessions_;
    QList<ReceivedFile> files_;
    int shown_ = batch;
    SyncCoalescer redraw_;
    QAbstractButton* back_;
    QScrollArea* scroll_;
    QWidget* list_;
    QVBoxLayout* rows_;
    EmptyState* empty_ = nullptr;
};

} // namespace tandelo
