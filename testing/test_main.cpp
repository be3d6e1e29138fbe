#include <QApplication>
#include <gtest/gtest.h>

// Every test executable runs its tests inside one application object, so that event loops,
// timers, sockets and (offscreen) widgets work as they do in the program.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
