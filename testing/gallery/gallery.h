#pragma once

#include "core/widgets/screen_context.h"

#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>

namespace tandelo {

class PageFrame;
class RecordingTransfers;

struct GalleryOptions {
    // Folder for the sample pictures it paints; a private temporary folder when empty.
    QString pictures;
    // Extra thumbnails in a grid at the end (the memory figure).
    int thumbnails = 0;
};

// Every shared screen part in one scrolling page, in the window's theme and language, with
// buttons that open each kind of dialog.
class Gallery : public QWidget {
    Q_OBJECT
public:
    Gallery(ScreenContext& context, GalleryOptions options = {}, QWidget* parent = nullptr);
    ~Gallery() override;

    PageFrame* page() const { return page_; }
    // Opens the form dialog and a snack bar, for grabs of the overlay.
    void openSampleOverlay();
    // Writes sample pictures: `count` distinct photos of 1600 x 1200 and one broken file.
    static QStringList writePictures(const QString& folder, int count);

private:
    void build();

    ScreenContext& context_;
    GalleryOptions options_;
    std::unique_ptr<QTemporaryDir> temp_;
    std::shared_ptr<RecordingTransfers> engine_;
    PageFrame* page_ = nullptr;
    QStringList pictures_;
};

// A window with its own screen context, texts and desktop stand-ins, for the gallery program
// and the screenshot test.
struct GalleryWindow {
    GalleryWindow(const QString& language, ThemeMode mode, int width, GalleryOptions options = {},
                  bool systemServices = false);
    ~GalleryWindow();
    std::unique_ptr<QWidget> window;
    AppController* controller;
    LocalizationScope* texts;
    std::shared_ptr<FixedDesktopSettings> desktop;
    ScreenContext* context;
    Gallery* gallery;
};

} // namespace tandelo
