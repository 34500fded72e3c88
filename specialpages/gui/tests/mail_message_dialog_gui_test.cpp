// The e-mail message of a form, opened under its button at the foot of the
// screen: it lies on the screen, and opens again at the size it closed with,
// with the macros row or without it.
#include "specialpages/gui/forms/mail_message_dialog.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <filesystem>

#include "foundation/gui/dialogs/screen_fit.h"
#include "foundation/testing/fakes.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/gui/modal_responder.h"
#include "foundation/testing/program_home.h"

namespace vlm {
namespace {

TEST(MailMessageDialog, OpensOnTheScreenUnderItsButtonAtOneSize) {
  testing::GuiApplication();
  testing::TempFolder home;
  std::filesystem::create_directories(home.path() + "data");
  testing::ScopedProgramFolder folder(home.path());
  QWidget window;
  auto* button = new QPushButton("Message", &window);
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  window.setGeometry(screen.left() + 100, screen.bottom() - 80, 300, 60);
  window.show();
  std::vector<QSize> sizes;
  for (const char* macros : {"%NAME%|%MAIL%|", "", "%NAME%|"}) {
    testing::ModalResponder responder;
    responder.Then([&](QWidget* dialog) {
      EXPECT_TRUE(screen.contains(FrameOnDesktop(*dialog))) << macros;
      sizes.push_back(dialog->size());
      dialog->close();
    });
    std::string subject = "Hello", message = "Thanks";
    EditMailMessage(button, subject, message, macros);
    EXPECT_TRUE(responder.Done());
  }
  ASSERT_EQ(sizes.size(), 3u);
  EXPECT_EQ(sizes[1], sizes[0]);
  EXPECT_EQ(sizes[2], sizes[0]);
}

}  // namespace
}  // namespace vlm
