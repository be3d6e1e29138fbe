/*
 * Runs the settings page inside the whole TV app in an active test window, and works it by
 * activating tiles and sending keys. The results are read from the controller, the tiles and the
 * route on top of the navigator. Most changes arrive through the event loop, so the tests wait for
 * a condition before they check the rest.
 */
#include "tv/tv_settings.h"

#include "core/widgets/detached.h"
#include "core/widgets/navigator.h"
#include "core/widgets/text_label.h"
#include "features/devices/qr_view.h"
#include "features/transfer/transfer_test_support.h"
#include "tv/tv_action.h"
#include "tv/tv_shell.h"
#include "protocol/exceptions.h"
#include "testing/async.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace tandelo {
namespace {

using testing::waitUntil;

// The order of the members matters: they are destroyed in reverse, so the harness, whose window is
// the parent of the app, goes before the setup and the link.
struct SettingsTv {
    testing::DeviceSetup setup;
    MessengerLink link;
    std::unique_ptr<testing::ScreenHarness> h;
    TvApp* app = nullptr;
    // The descriptors announced for a new name; announcing fails with `refuseAnnounce` when set.
    std::shared_ptr<QList<DeviceDescriptor>> announced = std::make_shared<QList<DeviceDescriptor>>();
    // Shared rather than plain, because the callback is moved into the harness and a test sets the
    // refusal only after the constructor has run.
    std::shared_ptr<std::optional<QString>> refuseAnnounce = std::make_shared<std::optional<QString>>();

    explicit SettingsTv(ApprovalPolicy policy = ApprovalPolicy::askAlways)
    {
        setup.policy = policy;
        auto options = setup.options();
        options.applyPolicy = [](ApprovalPolicy) {};
        options.updateDevice = [announced = announced, refuse = refuseAnnounce](DeviceDescriptor d) -> QCoro::Task<void> {
            // The refusal is thrown before the descriptor is stored, so a failed announcement
            // leaves the list empty.
            if (*refuse)
                throw ProtocolException(**refuse);
            *announced << d;
            co_return;
        };
        h = std::make_unique<testing::ScreenHarness>(std::move(options), QStringLiteral("en"), 1280, 720);
        app = new TvApp(h->ctx(), link.application(), {}, h->window.get());
        app->setGeometry(0, 0, 1280, 720);
        h->showActive();
        // The shell gives the Inbox tab its first focus from a timer. Changing the section before
        // that has happened could let the late focus land in the middle of a test.
        EXPECT_TRUE(waitUntil([&] { return app->shell()->tab(TvSection::receive)->hasFocus(); }));
        app->shell()->setSection(TvSection::settings);
        EXPECT_TRUE(waitUntil([&] { return page() && page()->isVisible(); }));
    }
    // Asked of the shell on each call, as the shell replaces its page with the section. The result
    // is null while another section is shown.
    TvSettings* page() const { return qobject_cast<TvSettings*>(app->shell()->sectionPage()); }
};

TEST(TvSettingsTest, TheThemeTilesFollowTheController)
{
    SettingsTv tv;
    EXPECT_EQ(tv.page()->tile("Device name")->subtitle(), QStringLiteral("Studio desktop"));
    EXPECT_EQ(tv.page()->tile("Language")->subtitle(), QStringLiteral("System default"));
    tv.page()->tile("Dark")->activate();
    EXPECT_EQ(tv.h->controller->themeMode(), ThemeMode::dark);
    // The tile is looked up again in each round, since the change of theme replaces the tiles and
    // the one tapped above is no longer in the list.
    ASSERT_TRUE(waitUntil([&] { return tv.page()->tile("Dark") && tv.page()->tile("Dark")->selected(); }));
    EXPECT_FALSE(tv.page()->tile("System")->selected());
}

// For each starting policy, checks what the two tiles show and what a tap on each leads to. For
// example, autoAcceptTrusted goes to askAlways by the first tile and to rejectAll by the second.
TEST(TvSettingsTest, ReceivingPolicies)
{
    struct Case {
        ApprovalPolicy policy;
        bool autoSelected;
        bool autoActs;
        // Empty where the tile has no tap, so there is nothing to activate.
        std::optional<ApprovalPolicy> autoGives;
        bool pauseSelected;
        ApprovalPolicy pauseGives;
    };
    using P = ApprovalPolicy;
    const Case cases[] = {
        {P::askAlways, false, true, P::autoAcceptTrusted, false, P::rejectAll},
        {P::autoAcceptTrusted, true, true, P::askAlways, false, P::rejectAll},
        {P::rejectAll, false, false, std::nullopt, true, P::askAlways},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(memberName(c.policy).toStdString());
        {
            // The inner block ends this screen before the next one is built.
            SettingsTv tv(c.policy);
            TvAction* autoTile = tv.page()->tile("Auto-accept from trusted devices");
            ASSERT_TRUE(autoTile);
            EXPECT_EQ(autoTile->selected(), c.autoSelected);
            EXPECT_EQ(autoTile->canActivate(), c.autoActs);
            EXPECT_EQ(tv.page()->tile("Pause receiving")->selected(), c.pauseSelected);
            if (c.autoGives) {
                autoTile->activate();
                EXPECT_EQ(tv.h->controller->approvalPolicy(), *c.autoGives);
            }
        }
        // A new screen, because the tap above may already have moved the policy away from the one
        // under test.
        SettingsTv tv(c.policy);
        tv.page()->tile("Pause receiving")->activate();
        EXPECT_EQ(tv.h->controller->approvalPolicy(), c.pauseGives);
    }
}

TEST(TvSettingsTest, ASitePageIsAQrCodeOfItsAddress)
{
    EXPECT_EQ(tvSitePage("en", "help").toString(), "https://tandelo.app/en/help/");
    EXPECT_EQ(tvSitePage("iw", "terms").toString(), "https://tandelo.app/he/terms/");
    SettingsTv tv;
    EXPECT_EQ(tv.page()->tile("Help center")->subtitle(), QStringLiteral("support@tandelo.app"));
    tv.page()->tile("Privacy policy")->activate();
    QrView* qr = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        // No route may be on top yet, so the search for the code starts only once there is one.
        OverlayRoute* top = tv.h->ctx().navigator().top();
        qr = top ? top->findChild<QrView*>() : nullptr;
        return qr != nullptr;
    }));
    EXPECT_EQ(qr->data(), "https://tandelo.app/en/privacy/");
    // The key goes to whatever holds the focus, which has to be inside the dialog for Escape to
    // close it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !tv.h->ctx().navigator().top(); }));
}

// Covers a name with spaces to trim, a blank one, and a good one whose announcement fails. In the
// last two the old name has to survive.
TEST(TvSettingsTest, TheDeviceNameIsChangedInItsDialog)
{
    struct Case {
        const char* typed;
        bool announceFails;
        const char* name;      // the name afterwards
        const char* notice;    // none: the dialog closes with no notice
    };
    const Case cases[] = {
        {"  Den TV ", false, "Den TV", nullptr},
        {"   ", false, "Studio desktop", "Enter a valid device name."},
        {"Den TV", true, "Studio desktop", "Enter a valid device name."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        SettingsTv tv;
        *tv.refuseAnnounce = c.announceFails ? std::optional<QString>(QStringLiteral("announce failed")) : std::nullopt;
        tv.page()->tile("Device name")->activate();
        QLineEdit* field = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            // Finding the field through the focus also proves that the dialog opens with the field
            // ready for typing.
            field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            return field != nullptr;
        }));
        EXPECT_EQ(field->text(), "Studio desktop");
        EXPECT_EQ(field->maxLength(), 64);
        field->setText(QString::fromUtf8(c.typed));
        QTest::keyClick(field, Qt::Key_Return);
        if (c.notice) {
            ASSERT_TRUE(waitUntil([&] { return tv.h->ctx().snackBars().currentText() == QString::fromUtf8(c.notice); }));
            // Empty in both failing cases: the blank name is refused before it is announced, and
            // the other throws before it is stored.
            EXPECT_TRUE(tv.announced->isEmpty());
        } else {
            ASSERT_TRUE(waitUntil([&] { return tv.page()->tile("Device name")->subtitle() == QString::fromUtf8(c.name); }));
            ASSERT_EQ(tv.announced->size(), 1);
            EXPECT_EQ(tv.announced->first().alias(), QString::fromUtf8(c.name));
            EXPECT_EQ(tv.app->shell()->aliasLabel()->text(), QString::fromUtf8(c.name));
            EXPECT_FALSE(tv.h->ctx().navigator().top());
        }
        EXPECT_EQ(tv.h->controller->self()->device().alias(), QString::fromUtf8(c.name));
    }
}

// Calls the coroutine directly instead of through its tile, then moves through the list by keys
// alone.
TEST(TvSettingsTest, ALanguageIsPickedFromTheList)
{
    SettingsTv tv;
    runDetached(tv.page()->pickLanguage());
    ASSERT_TRUE(waitUntil([&] {
        auto* a = qobject_cast<TvAction*>(QApplication::focusWidget());
        return a && a->label() == "System default";
    }));
    // The focus starts on the system default, so two steps down pass the first language and stop
    // on the second.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    auto* a = qobject_cast<TvAction*>(QApplication::focusWidget());
    ASSERT_TRUE(a);
    EXPECT_EQ(a->label(), "Türkçe");
    QTest::keyClick(a, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return tv.h->controller->locale() == QStringLiteral("tr"); }));
}

} // namespace
} // namespace tandelo
