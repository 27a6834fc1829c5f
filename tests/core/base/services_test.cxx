/*
 * Checks three services: settings with a default given by the caller, the event recorder with its
 * limited memory, and reference-counted objects. Settings and events live in shared instances, so
 * the tests use tokens of their own or undo what they set.
 */
#include <Base_AnalyticsCollector.hxx>
#include <Base_HandledObject.hxx>
#include <Base_ReaderParameters.hxx>
#include <Base_Settings.hxx>

#include <boost/intrusive_ptr.hpp>

#include <gtest/gtest.h>

using namespace tevra;

TEST(Base_Settings, SaveViewpointDefaultsToFalseUntilSet)
{
  const auto& aSettings = Base_Settings::Default();
  // An unset value comes back as whatever default the caller passes, so the two calls give
  // opposite answers.
  EXPECT_FALSE(aSettings->BoolValue(Base_Setting_SaveViewpoint, false));
  EXPECT_TRUE(aSettings->BoolValue(Base_Setting_SaveViewpoint, true));
  aSettings->SetBoolValue(7500, true);
  EXPECT_TRUE(aSettings->BoolValue(7500, false));
  // The settings object is shared, so the value is removed again and does not reach other tests.
  aSettings->Reset(7500);
  EXPECT_FALSE(aSettings->BoolValue(7500, false));
}

TEST(Base_AnalyticsCollector, RecordsParametersPerEvent)
{
  Base_AnalyticsCollector& aCollector = Base_AnalyticsCollector::GlobalInstance();
  const Base_AnalyticsToken aFirst = aCollector.NewEvent("read");
  const Base_AnalyticsToken aSecond = aCollector.NewEvent("write");
  aCollector.AddParam(aFirst, "format", "vrml");
  aCollector.AddReaderParameters(aFirst, Base_ReaderParameters());
  aCollector.AddParam(0, "lost", "yes"); // no such event

  const auto aParams = aCollector.Params(aFirst);
  // At least two, since the reader parameters add entries whose number is not fixed here. The
  // ASSERT also guards the access to the first entry.
  ASSERT_GE(aParams.size(), 2u);
  EXPECT_EQ(aParams[0].first, Base_String("format"));
  EXPECT_EQ(aParams[0].second, Base_String("vrml"));
  EXPECT_EQ(aCollector.EventName(aFirst), Base_String("read"));
  EXPECT_TRUE(aCollector.Params(aSecond).empty());
}

TEST(Base_AnalyticsCollector, KeepsOnlyTheLatestEvents)
{
  Base_AnalyticsCollector& aCollector = Base_AnalyticsCollector::GlobalInstance();
  const Base_AnalyticsToken anOld = aCollector.NewEvent("old");
  // As many new events as fit are enough to push out the old one, whatever earlier tests have
  // recorded.
  for (std::size_t i = 0; i < Base_AnalyticsCollector::MaxEvents(); ++i) {
    aCollector.NewEvent("new");
  }
  aCollector.AddParam(anOld, "k", "v"); // dropped event: ignored, no crash
  EXPECT_TRUE(aCollector.EventName(anOld).IsEmpty());
}

namespace {

// Counts its destructions in an int of the caller, which must outlive the object.
struct Tracked : Base_HandledObject
{
  explicit Tracked(int& theDeleted) : myDeleted(theDeleted) {}
  ~Tracked() override { ++myDeleted; }
  int& myDeleted;
};

} // namespace

TEST(Base_HandledObject, DeletedWithTheLastReference)
{
  int aDeleted = 0;
  {
    boost::intrusive_ptr<Tracked> aFirst(new Tracked(aDeleted));
    boost::intrusive_ptr<Base_HandledObject> aSecond = aFirst;
    EXPECT_EQ(aFirst->RefCount(), 2u);
    // The second pointer still holds the object. It is then deleted through the base type, which
    // needs the virtual destructor.
    aFirst.reset();
    EXPECT_EQ(aDeleted, 0);
  }
  EXPECT_EQ(aDeleted, 1);
}
