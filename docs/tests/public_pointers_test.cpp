// Dialogs keep their widgets to themselves in the folders whose tests find
// controls by objectName.
#include <gtest/gtest.h>

#include <algorithm>

#include "docs/tests/markdown_text.h"
#include "docs/tests/public_pointers.h"
#include "docs/tests/source_tree.h"

namespace vlm::docs {
namespace {

struct PointerCase {
  const char* source;
  std::vector<std::string> found;  // owner::member of each hit, in order
};

TEST(PublicPointers, FindsPublicPointerMembersOfClassTypes) {
  const PointerCase cases[] = {
      {"class A : public QDialog {\n Q_OBJECT\n public:\n  QLabel* label;\n private:\n  QLabel* hidden;\n};",
       {"A::label"}},
      {"struct Panels { QLineEdit* caption = nullptr; PanelStack* panels{nullptr}; int count = 0; };",
       {"Panels::caption", "Panels::panels"}},
      {"class B { public: QLabel *a, *b = nullptr, c; };", {"B::a", "B::b"}},
      {"class C { QLabel* privateByDefault; public slots: void Go(); public: QSpinBox* spin; };", {"C::spin"}},
      {"struct D { struct Inner { QCheckBox* box; }; Inner inner; };", {"D::Inner::box"}},
      // A struct kept in a private section is the class's own, whatever its members' access.
      {"class J {\n public:\n  struct Open { QLabel* label; };\n private:\n  struct Edge { QLineEdit* caption; };\n"
       "  Edge header;\n};",
       {"J::Open::label"}},
      // Functions, statics, built-in pointers, templates, smart pointers and
      // bodies are no public widget.
      {"class E {\n public:\n  QLabel* Label() const { return label_; }\n  static E* instance;\n"
       "  const char* name = \"x\";\n  QList<QLabel*> labels;\n  std::unique_ptr<QLabel> owned;\n"
       "  explicit E(QWidget* parent = nullptr) : a_(1), b_{2} {}\n  std::function<void(QWidget*)> onShow;\n"
       "  E& operator=(const E&) = delete;\n  Q_PROPERTY(int x READ x)\n private:\n  QLabel* label_;\n};",
       {}},
      {"void F() { struct Local { QLabel* l; }; }\nenum class K { a, b };\ntemplate <class T> struct G { T* t; };",
       {"G::t"}},
      {"namespace vlm::props {\nclass H;\nclass I : public TfrmDefaultDialog {\n public:\n  TFontGroup* font;\n};\n}",
       {"I::font"}},
  };
  for (const PointerCase& c : cases) {
    std::vector<std::string> texts;
    for (const PublicPointer& hit : FindPublicPointers(c.source)) texts.push_back(hit.owner + "::" + hit.member);
    EXPECT_EQ(texts, c.found) << c.source;
  }
  const std::vector<PublicPointer> hits = FindPublicPointers("struct S {\n\n  QLabel* label;\n};");
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].line, 3);
  EXPECT_EQ(hits[0].type, "QLabel");
}

// The folders whose dialogs and their tests are done; a folder joins the
// list once its tests find controls by objectName.
TEST(PublicPointers, TheFoldersWhoseTestsFindControlsByNameShowNoWidget) {
  const std::string root = SourceRoot();
  std::string report;
  const std::vector<std::string> folders = {"properties/gui/blocks/", "commands/gui/tables/", "site/gui/dialogs/"};
  for (const std::string& file : CppFiles(root)) {
    const std::string path = file.substr(root.size());
    if (std::none_of(folders.begin(), folders.end(), [&](const std::string& f) { return path.rfind(f, 0) == 0; }))
      continue;
    for (const PublicPointer& hit : FindPublicPointers(ReadText(file)))
      report += file.substr(root.size()) + ":" + std::to_string(hit.line) + ": " + hit.owner + "::" + hit.member +
                " (" + hit.type + "*)\n";
  }
  EXPECT_EQ(report, "") << "Public widget pointers; make them private, give each control a test needs an "
                           "objectName, and let callers ask the class for what they want:\n"
                        << report;
}

}  // namespace
}  // namespace vlm::docs
