// The bookmark command on a page: a new anchor at the caret goes into the
// page and the project's bookmark list at once, a rename leaves no line of
// the old name, Delete removes both, Cancel and an empty name change nothing.
#include <gtest/gtest.h>

#include "commands/core/links/edit_bookmark.h"
#include "editor_fixture.h"
#include "generation/core/bookmarks/bookmarks_file.h"

namespace vlm {
namespace {

// Plays the user in the name dialog. The lambda copies its captures, the two pointers included, so
// the variables they point to must outlive the call to EditBookmark.
AskBookmarkName Answer(BookmarkAnswer answer, std::string typed, bool* sawExisting = nullptr,
                       std::string* shown = nullptr) {
  return [=](bool existing, std::string& name) {
    if (sawExisting) *sawExisting = existing;
    // The offered name has to be read before the next line overwrites it. The typed text is handed
    // back with each answer, Cancel and Delete too, so the command must go by the answer and not
    // by a changed name.
    if (shown) *shown = name;
    name = typed;
    return answer;
  };
}

TEST(EditBookmark, AddsRenamesAndDeletesTheAnchorAndItsListLine) {
  testing::CommandPage page;
  testing::TempFolder project;
  const BookmarkPlace place{.pageId = "7", .charset = -1, .projectFolder = project.path()};
  ASSERT_TRUE(page.editor->SetCaret({{}, 0, 3}));

  // Starts as the opposite of what is expected, so the check below also proves that the question
  // was asked.
  bool existing = true;
  EXPECT_TRUE(EditBookmark(*page.editor, place, Answer(BookmarkAnswer::kOk, "my_mark", &existing)));
  EXPECT_FALSE(existing);
  EXPECT_EQ(page.editor->CurrentCheckpoint(), "my_mark");
  EXPECT_EQ(ReadBookmarks(false, project.path()), "7|my_mark\r\n");

  std::string shown;
  // The caret has not moved, so the command finds the anchor it just added: it reports an existing
  // bookmark and offers its name for editing.
  EXPECT_TRUE(EditBookmark(*page.editor, place, Answer(BookmarkAnswer::kOk, "other", &existing, &shown)));
  EXPECT_TRUE(existing);
  EXPECT_EQ(shown, "my_mark");
  EXPECT_EQ(page.editor->CurrentCheckpoint(), "other");
  EXPECT_EQ(ReadBookmarks(false, project.path()), "7|other\r\n") << "the old name's line goes";

  const std::string before = page.Bytes();
  // The text typed before Cancel must reach neither the anchor nor the page's bytes.
  EXPECT_FALSE(EditBookmark(*page.editor, place, Answer(BookmarkAnswer::kCancel, "ignored")));
  EXPECT_EQ(page.Bytes(), before);

  EXPECT_TRUE(EditBookmark(*page.editor, place, Answer(BookmarkAnswer::kDelete, "other")));
  EXPECT_EQ(page.editor->CurrentCheckpoint(), std::nullopt);
  // With its only line gone the list reads as empty text, without a leftover line break.
  EXPECT_EQ(ReadBookmarks(false, project.path()), "");

  // The anchor was deleted above, so this takes the path of a new bookmark, not that of a rename.
  EXPECT_FALSE(EditBookmark(*page.editor, place, Answer(BookmarkAnswer::kOk, "")));
  EXPECT_EQ(page.editor->CurrentCheckpoint(), std::nullopt) << "an empty name adds nothing";
}

TEST(EditBookmark, ANameIsStoredEscapedInTheMobileList) {
  testing::CommandPage page;
  testing::TempFolder project;
  const BookmarkPlace place{.pageId = "3", .charset = -1, .mobile = true, .projectFolder = project.path()};
  ASSERT_TRUE(page.editor->SetCaret({{}, 0, 0}));
  EXPECT_TRUE(EditBookmark(*page.editor, place, Answer(BookmarkAnswer::kOk, "a.b")));
  // The dot is stored as its hex code, 2E, in the anchor and in the list line alike, so both still
  // match as text.
  EXPECT_EQ(page.editor->CurrentCheckpoint(), "a%2Eb");
  EXPECT_EQ(ReadBookmarks(true, project.path()), "3|a%2Eb\r\n");
  // The mobile flag picks the list that is written; the other one stays empty.
  EXPECT_EQ(ReadBookmarks(false, project.path()), "");
}

}  // namespace
}  // namespace vlm
