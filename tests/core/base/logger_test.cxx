/*
 * Tests which messages the logger accepts, what its sinks receive and how a scoped capture takes
 * over and gives back. All but the last test work on the one global logger, so a sink or threshold
 * left behind would reach the tests that follow.
 */
#include <Base_Logger.hxx>

#include <gtest/gtest.h>

using namespace tevra;

TEST(Base_Logger, ThresholdDecidesWhatIsAcceptedAndForcedLogReachesSinks)
{
  Base_Logger& aLogger = Base_Logger::GlobalInstance();
  // The capture supplies both the threshold and a sink; without a sink nothing would be accepted.
  Base_ScopedLogCapture aCapture(Base_LogLevel_Warning);
  EXPECT_FALSE(aLogger.CanAccept(Base_LogLevel_Info));
  EXPECT_TRUE(aLogger.CanAccept(Base_LogLevel_Warning));
  EXPECT_TRUE(aLogger.CanAccept(Base_LogLevel_Error));
  // Off is refused as the level of a message, although a sink is there.
  EXPECT_FALSE(aLogger.CanAccept(Base_LogLevel_Off));

  // Info is below the Warning threshold, yet ForcedLog delivers it, with its location intact.
  aLogger.ForcedLog(Base_LogLevel_Info, Base_UTF16String("forced"), Base_LogLocation{"Fn", "File.cxx", 12});
  ASSERT_EQ(aCapture.Sink().Size(), 1u);
  const Base_LogRecord aRecord = aCapture.Sink().Records().front();
  EXPECT_EQ(aRecord.Level, Base_LogLevel_Info);
  EXPECT_EQ(aRecord.Function, "Fn");
  EXPECT_EQ(aRecord.File, "File.cxx");
  EXPECT_EQ(aRecord.Line, 12);
  EXPECT_EQ(aCapture.Sink().LastText(), "forced");

  aCapture.Sink().Clear();
  // With no records left, the last text is empty rather than an error.
  EXPECT_EQ(aCapture.Sink().LastText(), "");

  aLogger.Log(Base_LogLevel_Info, Base_UTF16String("below the threshold"));
  EXPECT_EQ(aCapture.Sink().Size(), 0u) << "Log leaves out what the threshold does not accept";
  aLogger.Log(Base_LogLevel_Error, Base_UTF16String("accepted"));
  EXPECT_EQ(aCapture.Sink().LastText(), "accepted");
}

TEST(Base_Logger, NothingIsAcceptedWithoutSinksAndCaptureRestoresTheLogger)
{
  Base_Logger& aLogger = Base_Logger::GlobalInstance();
  // Noted before the capture sets Trace, to be compared once its scope has ended.
  const int aThreshold = aLogger.Threshold();
  {
    Base_ScopedLogCapture aCapture(Base_LogLevel_Trace);
    EXPECT_TRUE(aLogger.CanAccept(Base_LogLevel_Trace));
    aLogger.RemoveSink(std::shared_ptr<Base_LogSink>()); // unknown sink: no effect
  }
  EXPECT_EQ(aLogger.Threshold(), aThreshold);

  // Without sinks even an error is refused. The stderr sink added next makes the logger accept
  // again and stays in place after the test.
  aLogger.ClearSinks();
  EXPECT_FALSE(aLogger.CanAccept(Base_LogLevel_Error));
  aLogger.AddSink(std::make_shared<Base_StderrLogSink>());
  EXPECT_TRUE(aLogger.CanAccept(Base_LogLevel_Error));
}

// A capture takes the messages of its scope: the sinks (the stderr sink of an
// application, say) get none of them meanwhile, and all of them again afterwards.
TEST(Base_Logger, ACaptureTakesTheMessagesOfItsScopeAndNothingElseGetsThem)
{
  Base_Logger& aLogger = Base_Logger::GlobalInstance();
  const auto aSink = std::make_shared<Base_CaptureLogSink>();
  aLogger.AddSink(aSink);
  {
    Base_ScopedLogCapture anOuter;
    {
      Base_ScopedLogCapture anInner;
      aLogger.Log(Base_LogLevel_Error, Base_UTF16String("Could not open a stream"), Base_LogLocation{"Reader::ReadFile", "Reader.cxx", 7});
      EXPECT_EQ(anInner.Sink().LastText(), "Could not open a stream");
      EXPECT_EQ(anInner.Sink().Records().front().Function, "Reader::ReadFile") << "the location stays in the record";
    }
    // The message was logged while both captures were alive, so the inner one does not keep it
    // from the outer.
    EXPECT_EQ(anOuter.Sink().Size(), 1u) << "overlapping captures each receive the message";
    EXPECT_EQ(aSink->Size(), 0u);
  }
  aLogger.Log(Base_LogLevel_Error, Base_UTF16String("after"));
  EXPECT_EQ(aSink->LastText(), "after");
  // The global logger outlives this test, so the sink has to be taken out again.
  aLogger.RemoveSink(aSink);
}

TEST(Base_Logger, TheStderrSinkPrintsTheTextWithoutTheFunction)
{
  testing::internal::CaptureStderr();
  // The record goes straight to the sink, so neither the threshold nor the sinks of the global
  // logger matter. Its function, file and line are filled in to show that none of them is printed.
  Base_StderrLogSink().Write(Base_LogRecord{Base_LogLevel_Error, Base_UTF16String("Could not open a stream"), "VRML_ReaderImpl::ReadFile",
                                            "VRML_ReaderImpl.cxx", 71});
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "[error] Could not open a stream\n");
}
