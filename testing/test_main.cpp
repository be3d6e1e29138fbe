#include "testing/require.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

using ::testing::TestEventListener;
using ::testing::TestInfo;
using ::testing::UnitTest;

// Every skipped test of this run, with the reason it gave.
std::vector<std::string> skippedTests()
{
    std::vector<std::string> skipped;
    const UnitTest& unit = *UnitTest::GetInstance();
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
        const ::testing::TestSuite& suite = *unit.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const TestInfo& info = *suite.GetTestInfo(t);
            const ::testing::TestResult& result = *info.result();
            if (!info.should_run() || !result.Skipped())
                continue;
            std::string reason;
            for (int p = 0; p < result.total_part_count(); ++p) {
                if (result.GetTestPartResult(p).skipped())
                    reason = result.GetTestPartResult(p).message();
            }
            skipped.push_back(std::string(suite.name()) + '.' + info.name() + ": " + reason);
        }
    }
    return skipped;
}

// Under CI a skipped test is a failure. GoogleTest's own printer marks a skip with a line that
// ctest reads as "skipped" whatever the exit code, so under CI this printer reports skips as
// failures and passes everything else on to GoogleTest's.
class CiPrinter : public TestEventListener {
public:
    explicit CiPrinter(TestEventListener* inner) : inner_(inner) {}

    void OnTestProgramStart(const UnitTest& u) override { inner_->OnTestProgramStart(u); }
    void OnTestIterationStart(const UnitTest& u, int i) override { inner_->OnTestIterationStart(u, i); }
    void OnEnvironmentsSetUpStart(const UnitTest& u) override { inner_->OnEnvironmentsSetUpStart(u); }
    void OnEnvironmentsSetUpEnd(const UnitTest& u) override { inner_->OnEnvironmentsSetUpEnd(u); }
    void OnTestSuiteStart(const ::testing::TestSuite& s) override { inner_->OnTestSuiteStart(s); }
    void OnTestCaseStart(const ::testing::TestCase& s) override { inner_->OnTestCaseStart(s); }
    void OnTestStart(const TestInfo& t) override { inner_->OnTestStart(t); }
    void OnTestDisabled(const TestInfo& t) override { inner_->OnTestDisabled(t); }
    void OnTestPartResult(const ::testing::TestPartResult& r) override
    {
        if (!r.skipped())
            return inner_->OnTestPartResult(r);
        std::cout << (r.file_name() ? r.file_name() : "") << ':' << r.line_number()
                  << ": Failure\nSkipped under CI, where nothing the suite needs may be missing: " << r.message()
                  << std::endl;
    }
    void OnTestEnd(const TestInfo& t) override
    {
        if (!t.result()->Skipped())
            return inner_->OnTestEnd(t);
        std::cout << "[  FAILED  ] " << t.test_suite_name() << '.' << t.name() << " (skipped under CI)" << std::endl;
    }
    void OnTestSuiteEnd(const ::testing::TestSuite& s) override { inner_->OnTestSuiteEnd(s); }
    void OnTestCaseEnd(const ::testing::TestCase& s) override { inner_->OnTestCaseEnd(s); }
    void OnEnvironmentsTearDownStart(const UnitTest& u) override { inner_->OnEnvironmentsTearDownStart(u); }
    void OnEnvironmentsTearDownEnd(const UnitTest& u) override { inner_->OnEnvironmentsTearDownEnd(u); }
    void OnTestIterationEnd(const UnitTest& u, int i) override
    {
        if (u.skipped_test_count() == 0)
            return inner_->OnTestIterationEnd(u, i);
        std::cout << "[==========] " << u.test_to_run_count() << " tests ran. (" << u.elapsed_time()
                  << " ms total)\n[  PASSED  ] " << u.successful_test_count() << " tests.\n[  FAILED  ] "
                  << u.failed_test_count() + u.skipped_test_count() << " tests, "
                  << u.skipped_test_count() << " of them skipped under CI:\n";
        for (const std::string& line : skippedTests())
            std::cout << "  SKIPPED UNDER CI " << line << '\n';
        std::cout << std::flush;
    }
    void OnTestProgramEnd(const UnitTest& u) override { inner_->OnTestProgramEnd(u); }

private:
    std::unique_ptr<TestEventListener> inner_;
};

} // namespace

// Every test executable runs its tests inside one application object, so that event loops,
// timers, sockets and (offscreen) widgets work as they do in the program.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const bool ci = tandelo::testing::runningUnderCi();
    if (ci) {
        ::testing::TestEventListeners& listeners = UnitTest::GetInstance()->listeners();
        if (TestEventListener* printer = listeners.default_result_printer()) {
            listeners.Release(printer);
            listeners.Append(new CiPrinter(printer));
        }
    }
    const int status = RUN_ALL_TESTS();
    // Work that a test left waiting for a later turn of the event loop (a message on its way,
    // an object's deferred deletion) finishes before the process ends, so that what it holds is
    // released rather than left behind.
    for (int turn = 0; turn < 5; ++turn) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return ci && UnitTest::GetInstance()->skipped_test_count() > 0 ? 1 : status;
}
