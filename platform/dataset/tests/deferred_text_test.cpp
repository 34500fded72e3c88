// Text made on first use: made once whatever the number of threads asking,
// made again after a failure, and equal to the same text held plainly.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "platform/dataset/dataset_error.h"
#include "platform/dataset/deferred_text.h"
#include "platform/dataset/field_types.h"

namespace vlm {
namespace {

class CountedText final : public DeferredText {
 public:
  explicit CountedText(std::string text, int failures = 0, std::size_t size = std::string::npos)
      : DeferredText(size == std::string::npos ? text.size() : size), text_(std::move(text)), failures_(failures) {}
  mutable std::atomic<int> made{0};

 private:
  std::string Make() const override {
    ++made;
    if (failures_-- > 0) throw DatasetError("not readable now");
    return text_;
  }
  std::string text_;
  mutable int failures_;
};

TEST(DeferredText, IsMadeOnceForAllThreadsAndAgainAfterAFailure) {
  const auto page = std::make_shared<const CountedText>(std::string(100'000, 'p'));
  const Value value(page);
  EXPECT_FALSE(page->Made());
  std::vector<std::thread> readers;
  std::atomic<int> right{0};
  for (int t = 0; t < 8; ++t)
    readers.emplace_back([&] {
      for (int i = 0; i < 100; ++i) right += *value.AsTextPtr() == std::string(100'000, 'p');
    });
  for (std::thread& reader : readers) reader.join();
  EXPECT_EQ(right, 800);
  EXPECT_EQ(page->made, 1);

  // Made for one use, a text is not kept.
  const CountedText once("once");
  EXPECT_EQ(once.MakeUnkept(), "once");
  EXPECT_FALSE(once.Made());

  const CountedText failing("text", 1);
  EXPECT_THROW(failing.Text(), DatasetError);
  EXPECT_FALSE(failing.Made());
  EXPECT_EQ(failing.Text(), "text");
  EXPECT_EQ(failing.made, 2);

  // A text that comes out another length than announced is not the one expected.
  const CountedText shorter("abc", 0, 4);
  EXPECT_THROW(shorter.Text(), DatasetError);
}

TEST(DeferredText, EqualsTheSameTextHeldPlainly) {
  const auto abc = std::make_shared<const CountedText>("abc");
  const auto longer = std::make_shared<const CountedText>("abcd");
  struct Case {
    Value a, b;
    bool equal;
  };
  const std::vector<Case> cases = {
      {Value(abc), Value(abc), true},
      {Value(abc), Value("abc"), true},
      {Value("abc"), Value(std::make_shared<const CountedText>("abc")), true},
      {Value(abc), Value("abd"), false},
      {Value(abc), Value(longer), false},
      {Value(abc), Value(3), false},
      {Value(abc), Value(), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.a == c.b, c.equal) << *c.a.AsTextPtr();
    EXPECT_EQ(c.b == c.a, c.equal) << *c.a.AsTextPtr();
  }
  // Lengths that differ need neither text made.
  EXPECT_FALSE(longer->Made());
}

}  // namespace
}  // namespace vlm
