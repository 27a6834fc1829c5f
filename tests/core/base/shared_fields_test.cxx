// The copy-on-write holders of the scene and the model: a copy shares the block, a
// write never reaches another holder's values.

#include <Base_Array.hxx>
#include <Base_SharedString.hxx>

#include <gtest/gtest.h>

#include <thread>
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
}

TEST(Base_SharedString, CopiesShareOneStringUntilOneIsWritten)
{
  Base_SharedString aName;
  EXPECT_FALSE(aName.IsSet());
  EXPECT_TRUE(aName.Get().IsEmpty());
  aName.Assign(Base_String("S0"));
  Base_SharedString aCopy;
  aCopy.Assign(aName);
  EXPECT_EQ(&aCopy.Get(), &aName.Get()); // one string for both

  aCopy.Edit() = "S1";
  EXPECT_EQ(aName.Get(), "S0");
  EXPECT_EQ(aCopy.Get(), "S1");
  Base_String& anOwn = aCopy.Edit();
  EXPECT_EQ(&anOwn, &aCopy.Get()); // held alone: written in place

  // An empty name, given or shared, keeps nothing; Edit makes an empty one.
  aCopy.Assign(Base_String());
  EXPECT_FALSE(aCopy.IsSet());
  Base_SharedString anEdited;
  anEdited.Edit();
  EXPECT_TRUE(anEdited.IsSet());
  aCopy.Assign(anEdited);
  EXPECT_FALSE(aCopy.IsSet());

  // The copy outlives the field it was taken from.
  {
    Base_SharedString aSource;
    aSource.Assign(Base_String("a name longer than the inline buffer of a string"));
    aCopy = aSource;
  }
  EXPECT_EQ(aCopy.Get(), "a name longer than the inline buffer of a string");
}

TEST(Base_SharedString, ThreadsEditingAtOnceEndWithOneStringOfTheirOwn)
{
  for (int aRound = 0; aRound < 50; ++aRound) {
    Base_SharedString aScene;
    aScene.Assign(Base_String("M0"));
    Base_SharedString aModel = aScene;
    std::vector<Base_String*> aGiven(4, nullptr);
    std::vector<std::thread> aThreads;
    for (std::size_t t = 0; t < aGiven.size(); ++t) {
      aThreads.emplace_back([&aModel, &aGiven, t] { aGiven[t] = &aModel.Edit(); });
    }
    for (std::thread& aThread : aThreads) {
      aThread.join();
    }
    for (Base_String* aString : aGiven) {
      EXPECT_EQ(aString, &aModel.Get());
    }
    EXPECT_NE(&aModel.Get(), &aScene.Get());
    EXPECT_EQ(aModel.Get(), "M0");
    EXPECT_EQ(aScene.Get(), "M0");
  }
}
