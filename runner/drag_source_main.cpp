// A file manager's drag in miniature, for the program's tests: a small window that, once the
// pointer is pressed in it, drags the files named on its command line (in that order) as a
// desktop file manager offers them, and prints the outcome.

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <cstdio>

namespace {

class Source : public QWidget {
public:
    explicit Source(QStringList files) : files_(std::move(files)) {}

protected:
    void showEvent(QShowEvent*) override
    {
        QTimer::singleShot(200, this, [] {
            std::puts("ready");
            std::fflush(stdout);
        });
    }
    void mousePressEvent(QMouseEvent*) override
    {
        auto* mime = new QMimeData;
        QList<QUrl> urls;
        for (const QString& f : files_)
            urls.append(QUrl::fromLocalFile(f));
        mime->setUrls(urls);
        auto* drag = new QDrag(this);
        drag->setMimeData(mime);
        const Qt::DropAction action = drag->exec(Qt::CopyAction);
        std::printf("dropped %d\n", int(action));
        std::fflush(stdout);
        // The target reads the files from us after the drop: stay until it has (the test ends us).
    }

private:
    QStringList files_;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Source source(QCoreApplication::arguments().mid(1));
    source.setWindowTitle(QStringLiteral("drag-source"));
    source.setGeometry(1060, 760, 200, 200);
    source.show();
    return app.exec();
}
