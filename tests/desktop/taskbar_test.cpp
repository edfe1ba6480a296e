// Runs on an X server (xvfb-run, QT_QPA_PLATFORM=xcb): the windows' state as the panels read it.
#include "desktop/taskbar.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <xcb/xcb.h>
#include <QPushButton>
#include <QTest>

#include "desktop/frm_fader.h"
#include "tests/desktop/qt_test_support.h"

namespace velkor {
namespace {

// XCB replies are allocated with malloc and belong to the caller. The deleter is a plain function
// pointer, so each construction has to pass &std::free.
template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

// The names of the atoms in the window's _NET_WM_STATE.
std::vector<std::string> WindowStates(const QWidget& window)
{
    // This is Qt's own connection. The X server handles the requests of one connection in order,
    // so property changes Qt has already sent on it come before the read below.
    xcb_connection_t* connection =
        qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const char kState[] = "_NET_WM_STATE";
    // sizeof counts the closing null, so 14 - 1 gives the 13 characters of the name.
    const ReplyPointer<xcb_intern_atom_reply_t> state(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof kState - 1, kState),
                              nullptr),
        &std::free);
    const ReplyPointer<xcb_get_property_reply_t> property(
        xcb_get_property_reply(
            connection,
            xcb_get_property(connection, 0, static_cast<xcb_window_t>(window.winId()), state->atom,
                             XCB_ATOM_ATOM, 0, 1024),
            nullptr),
        &std::free);
    std::vector<std::string> names;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(property.get()));
    // The length is in bytes and an atom takes 4, so 8 bytes are 2 atoms. A window without the
    // property gives 0 and an empty list.
    const int count = xcb_get_property_value_length(property.get()) / 4;
    for (int i = 0; i < count; ++i) {
        const ReplyPointer<xcb_get_atom_name_reply_t> name(
            xcb_get_atom_name_reply(connection, xcb_get_atom_name(connection, atoms[i]), nullptr),
            &std::free);
        // The name in the reply has no closing null, so its length must be passed along.
        names.emplace_back(xcb_get_atom_name_name(name.get()),
                           static_cast<size_t>(xcb_get_atom_name_name_length(name.get())));
    }
    return names;
}

bool AsksNoTaskbarEntry(const QWidget& window)
{
    const std::vector<std::string> states = WindowStates(window);
    return std::find(states.begin(), states.end(), "_NET_WM_STATE_SKIP_TASKBAR") != states.end();
}

TEST(Taskbar, TheFaderWindowAndTheAboutWindowAskForNoTaskbarEntryEachTimeTheyShow)
{
    // Stops the test on another platform, where WindowStates would have no X connection to ask.
    ASSERT_EQ(TestApp().platformName(), "xcb");
    QtClientHarness harness;
    FrmFaDeRWidget window;
    window.Start();
    EXPECT_TRUE(AsksNoTaskbarEntry(window));

    auto& Command3 = Find<QPushButton>(window, "Command3");
    // A message box runs its own event loop and would hold this click until someone presses OK.
    AnswerMessageBox([&] { QTest::mouseClick(&Command3, Qt::LeftButton); });
    QWidget* form1 = nullptr;
    // The test has no handle on the second window, so it looks for it by object name among the
    // top-level widgets.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "Form1")
            form1 = top;
    ASSERT_NE(form1, nullptr);
    EXPECT_TRUE(AsksNoTaskbarEntry(*form1));

    QTest::mouseClick(&Find<QPushButton>(*form1, "Command1"), Qt::LeftButton);
    ASSERT_TRUE(window.isVisible());
    EXPECT_TRUE(AsksNoTaskbarEntry(window));
}

}  // namespace
}  // namespace velkor
