#pragma once

#include "tv/tv_browser_model.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class QScrollArea;
class QVBoxLayout;

namespace tandelo {

class ScreenContext;
class TextLabel;
class TvAction;

// A page that takes the remote's Back itself before its route is closed.
class TvBackHandler {
public:
    virtual ~TvBackHandler() = default;
    // True when Back was taken (the page stays).
    virtual bool handleBack() = 0;
};

// Asks the television for access to all files, and whether it is granted.
struct TvAllFiles {
    std::function<QCoro::Task<bool>()> open;
    std::function<QCoro::Task<bool>()> granted;
};

struct TvFileBrowserOptions {
    QList<TvRoot> roots;
    bool limited = false;
    // The system's file chooser; none when the user cancels.
    std::function<QCoro::Task<std::optional<QList<TransferSource>>>()> systemPicker;
    std::optional<TvAllFiles> allFiles;
};

// The full-screen page for choosing files on the television's storage with the remote: its
// roots, then folders, where files are marked one by one or a whole folder is taken. Its route
// finishes with a non-empty list of files, or with nothing when Back leaves the roots view.
class TvFileBrowser final : public QWidget, public TvBackHandler {
    Q_OBJECT
public:
    TvFileBrowser(ScreenContext& context, TvFileBrowserOptions options, QWidget* parent = nullptr);

    bool handleBack() override;
    // The application came back to the foreground: the all-files access is read again.
    QCoro::Task<void> resumed();

    const QStringList& folders() const { return stack_; }
    const QStringList& marked() const { return marked_; }
    bool granted() const { return granted_; }
    QList<TvAction*> tiles() const { return tiles_; }
    TvAction* tile(const QString& label) const;
    TextLabel* titleLabel() const { return title_; }
    TextLabel* noteLabel() const { return note_; }
    TextLabel* emptyLabel() const { return empty_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void rebuild();
    void open(const QString& folder);
    void up();
    void toggle(const QString& file);
    void finishWith(QList<TransferSource> files);
    void useFolder(const QString& folder);
    QCoro::Task<void> useSystemPicker();
    QCoro::Task<void> allowAllFiles();
    bool isReceivedRoot(const QString& folder) const;

    ScreenContext& context_;
    TvFileBrowserOptions o_;
    QStringList stack_;
    QStringList marked_;
    bool granted_ = false;
    TextLabel* title_;
    TextLabel* note_;
    QScrollArea* scroll_;
    QPointer<QWidget> list_;
    QList<TvAction*> tiles_;
    TextLabel* empty_ = nullptr;
};

} // namespace tandelo
