// The copy-on-write list of the model: a copy shares the block, a write never reaches
// another holder's values.

#include <Base_Array.hxx>

#include <gtest/gtest.h>

#include <vector>

using namespace tevra;

TEST(Base_Array, CopiesShareOneBlockUntilOneIsWritten)
{
  static_assert(sizeof(Base_Array<double>) == sizeof(void*), "a list is one handle");
  Base_Array<int> aList;
  EXPECT_TRUE(aList.Block().IsNull()); // never written: no block
  EXPECT_EQ(aList.Size(), 0u);
  EXPECT_TRUE(aList.Values().empty());

  aList.Edit() = {1, 2, 3};
  Base_Array<int> aCopy = aList;
  EXPECT_EQ(aCopy.Block(), aList.Block());
  EXPECT_TRUE(aList.IsShared());

  aCopy.Edit()[0] = 9;
  EXPECT_NE(aCopy.Block(), aList.Block());
  EXPECT_EQ(aList.Values(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(aCopy.Values(), (std::vector<int>{9, 2, 3}));
  EXPECT_FALSE(aList.IsShared());

  // Held alone, a block is written in place, a scene's as well as its own.
  const opencascade::handle<Base_ArrayBlock<int>> aScene = new Base_ArrayBlock<int>(Base_Vector<int>{4, 5});
  aList.Share(aScene);
  aList.Edit().push_back(6);
  EXPECT_NE(aList.Block(), aScene);
  EXPECT_EQ(aScene->Values(), (std::vector<int>{4, 5}));
  const Base_ArrayBlock<int>* aHeld = aList.Block().get();
  aList.Edit().push_back(7);
  EXPECT_EQ(aList.Block().get(), aHeld);
  EXPECT_EQ(aList.Size(), 4u);

  // Values given: in place when held alone, in a block of its own when shared, none when empty.
  aList.Assign(Base_Vector<int>{8});
  EXPECT_EQ(aList.Block().get(), aHeld);
  aCopy = aList;
  aList.Assign(Base_Vector<int>{9});
  EXPECT_EQ(aCopy.Values(), (std::vector<int>{8}));
  EXPECT_EQ(aList.Values(), (std::vector<int>{9}));
  aList.Assign(Base_Vector<int>());
  EXPECT_TRUE(aList.Block().IsNull());
}
