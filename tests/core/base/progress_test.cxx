/*
 * Checks how progress scopes share out the range from 0 to 100. A scope takes a part of its
 * parent, divides that part by its own range, and fills it up when it is destroyed, so the blocks
 * in these tests decide when the values change. Copies of a status share one state, with its
 * observers and its cancellation.
 */
#include <Base_ProgressStatus.hxx>

#include <gtest/gtest.h>

using namespace tevra;

namespace {

// Counts the calls it gets. Last starts at -1, a value outside the progress range, so that a
// missing call can be told from a report of 0.
struct CountingObserver : Base_ProgressObserver
{
  int Changes = 0;
  int Cancels = 0;
  double Last = -1.0;
  void ChangedValue(const Base_ProgressStatus& theStatus) override
  {
    ++Changes;
    Last = theStatus.Value();
  }
  void Canceled(const Base_ProgressStatus&) override { ++Cancels; }
};

} // namespace

TEST(Base_ProgressScope, NestedWeightsAddUpToTheWhole)
{
  Base_ProgressStatus aStatus = Base_ProgressStatus::Create();
  {
    Base_ProgressScope aRoot(aStatus);
    aRoot.SetRange(0, 10);
    {
      Base_ProgressScope aFirst(aRoot, 3);
      aFirst.SetRange(0, 4);
      // The first scope has 3 of 10 steps, which is 30. Two of its four steps make 15.
      aFirst.Increment(2);
      EXPECT_NEAR(aStatus.Value(), 15.0, 1e-9);
    } // ends at 30
    EXPECT_NEAR(aStatus.Value(), 30.0, 1e-9);
    {
      Base_ProgressScope aSecond(aRoot, 7);
      // The second scope covers 30 to 100, so this one covers 30 to 65; closing both brings the
      // value to 100.
      Base_ProgressScope aDeep(aSecond, 50); // half of the second's range of 100
    }
    EXPECT_NEAR(aStatus.Value(), 100.0, 1e-9);
    aRoot.Increment(5); // nothing left: capped
  }
  EXPECT_NEAR(aStatus.Value(), 100.0, 1e-9);
}

TEST(Base_ProgressScope, ParentsOwnStepsAndChildrenDoNotDoubleCount)
{
  Base_ProgressStatus aStatus = Base_ProgressStatus::Create();
  {
    // The root gets only 40 of the 100, so each of its four steps is worth 10.
    Base_ProgressScope aRoot(aStatus, 40);
    aRoot.SetRange(0, 4);
    aRoot.Increment(); // 10
    {
      Base_ProgressScope aChild(aRoot, 2);
      aChild.SetRange(0, 1000);
      // The child covers 10 to 30, and a quarter of that 20 is 5, giving 15.
      aChild.Increment(250);
      EXPECT_NEAR(aStatus.Value(), 15.0, 1e-9);
      aChild.Increment(1e9); // past the end of its range
      EXPECT_NEAR(aStatus.Value(), 30.0, 1e-9);
    }
    // The child has already used two steps of the root, so this is the fourth: 30 + 10 = 40.
    aRoot.Increment();
    EXPECT_NEAR(aStatus.Value(), 40.0, 1e-9);
  }
  EXPECT_NEAR(aStatus.Value(), 40.0, 1e-9);
}

TEST(Base_ProgressStatus, CopiesShareStateAndSeeCancellation)
{
  Base_ProgressStatus aStatus = Base_ProgressStatus::Create();
  Base_ProgressStatus aCopy = aStatus;
  CountingObserver anObserver;
  aStatus.Register(&anObserver);

  Base_ProgressScope aScope(aCopy, 50);
  aScope.SetRange(0, 2);
  aScope.Increment();
  EXPECT_NEAR(aStatus.Value(), 25.0, 1e-9);
  EXPECT_EQ(anObserver.Last, 25.0);
  EXPECT_FALSE(aScope.WasCanceled());

  aCopy.Cancel();
  aCopy.Cancel(); // observers hear of it once
  EXPECT_TRUE(aStatus.WasCanceled());
  EXPECT_TRUE(aScope.WasCanceled());
  EXPECT_EQ(anObserver.Cancels, 1);

  aStatus.Unregister(&anObserver);
  const int aChanges = anObserver.Changes;
  // The value is capped at 100, and the observer, now unregistered, is not told of the change.
  aStatus.SetValue(500);
  EXPECT_EQ(aStatus.Value(), 100.0);
  EXPECT_EQ(anObserver.Changes, aChanges);
}

TEST(Base_ProgressStatus, EmptyStatusRecordsNothing)
{
  Base_ProgressStatus anEmpty;
  EXPECT_TRUE(anEmpty.IsNull());
  {
    // A scope on an empty status must be usable as it stands, so callers without progress need no
    // special case.
    Base_ProgressScope aScope(anEmpty);
    aScope.SetRange(0, 3);
    aScope.Increment();
    anEmpty.Cancel();
  }
  EXPECT_EQ(anEmpty.Value(), 0.0);
  EXPECT_FALSE(anEmpty.WasCanceled());
}
