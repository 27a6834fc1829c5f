/*
 * Takes one file through read, transfer and, if asked, write and read-back in a forked child, so
 * that a crash, a hang or a leak ends there and not in the test runner. RunHere fills a RunResult,
 * the child sends it through a pipe as text from Serialize, and Run in the parent rebuilds it with
 * Deserialize. The parent reads the pipe to its end before it waits for the child. It then looks
 * at how the child ended, and trusts the report only after exit status 0.
 */
#include "HostileRun.hxx"

#include <Base_Exception.hxx>
#include <Base_Logger.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_ModelStatistics.hxx>
#include <Standard_Failure.hxx>
#include <ModelData_SceneGraphElementFilter.hxx>
#include <frontend/VRML_Reader.hxx>
#include <frontend/VRML_Writer.hxx>

#include <cerrno>
#include <cmath>
#include <csignal>
#include <exception>
#include <memory>
#include <sstream>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang answers through __has_feature, GCC defines __SANITIZE_ADDRESS__. Should both hold, the
// second definition is identical and therefore allowed.
#define HOSTILE_LEAK_CHECK 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define HOSTILE_LEAK_CHECK 1
#endif
#ifdef HOSTILE_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

namespace hostile {

namespace {

//! The road itself, in this process. Every object is gone when it returns, so that a
//! leak check afterwards sees what the road lost.
void RunHere(const std::string& thePath, bool theIsWritten, bool theIsCounted, RunResult& theResult)
{
  auto aSink = std::make_shared<tevra::Base_CaptureLogSink>();
  tevra::Base_Logger& aLogger = tevra::Base_Logger::GlobalInstance();
  aLogger.SetThreshold(tevra::Base_LogLevel_Error);
  aLogger.AddSink(aSink);

  tevra::VRML_Reader aReader;
  theResult.IsRead = aReader.ReadFile(tevra::Base_UTF16String(thePath));
  // The refusal itself; a second message may say where the parse stopped.
  const std::vector<tevra::Base_LogRecord> aRecords = aSink->Records();
  theResult.Message = aRecords.empty() ? std::string() : aRecords.front().Text.ToUTF8();
  // Removed before the transfer, so Message can come from the read alone.
  aLogger.RemoveSink(aSink);
  if (!theResult.IsRead) {
    return;
  }

  tevra::ModelData_Model aModel;
  theResult.IsTransferred = aReader.Transfer(aModel);
  if (!theResult.IsTransferred) {
    return;
  }
  if (theIsCounted) {
    const tevra::ModelData_ModelStatistics aCounts = tevra::ModelData_ModelStatistics::Compute(aModel);
    theResult.Parts = static_cast<long>(aCounts.Parts);
    theResult.Triangles = static_cast<long>(aCounts.Triangles);
    theResult.Segments = static_cast<long>(aCounts.Segments);
    theResult.Points = static_cast<long>(aCounts.Points);
    theResult.Textures = static_cast<long>(aCounts.Textures);
    // A model without a box counts as finite. A NaN or infinite coordinate carries through into
    // the square modulus, so one test covers all the coordinates of a corner.
    theResult.IsFinite = !aCounts.HasBox || (std::isfinite(aCounts.BoxMin.SquareModulus()) && std::isfinite(aCounts.BoxMax.SquareModulus()));
  }
  if (!theIsWritten) {
    return;
  }

  // Written beside the input, whose folder must therefore be writable.
  const std::string aWritten = thePath + ".written.wrl";
  tevra::VRML_Writer aWriter;
  theResult.IsWritten = aWriter.Transfer(aModel, tevra::ModelData_SceneGraphElementFilter())
                        && aWriter.WriteFile(tevra::Base_UTF16String(aWritten));
  if (!theResult.IsWritten) {
    return;
  }
  tevra::VRML_Reader aBackReader;
  tevra::ModelData_Model aBackModel;
  theResult.IsReadBack = aBackReader.ReadFile(tevra::Base_UTF16String(aWritten)) && aBackReader.Transfer(aBackModel);
  if (theResult.IsReadBack && theIsCounted) {
    const tevra::ModelData_ModelStatistics aBackCounts = tevra::ModelData_ModelStatistics::Compute(aBackModel);
    theResult.BackTriangles = static_cast<long>(aBackCounts.Triangles);
    theResult.BackTextures = static_cast<long>(aBackCounts.Textures);
  }
}

// Field order is shared with Deserialize and has to change in both. Failure is preceded by its
// length, as in "6 leaked", so it may hold blanks and newlines; Message comes last and takes
// whatever remains.
std::string Serialize(const RunResult& theResult)
{
  std::ostringstream aStream;
  aStream << theResult.IsRead << ' ' << theResult.IsTransferred << ' ' << theResult.IsWritten << ' '
          << theResult.IsReadBack << ' ' << theResult.Parts << ' ' << theResult.Triangles << ' '
          << theResult.Segments << ' ' << theResult.Points << ' ' << theResult.Textures << ' ' << theResult.IsFinite << ' ' << theResult.BackTriangles
          << ' ' << theResult.BackTextures << ' '
          << theResult.Failure.size() << ' ' << theResult.Failure << '\n'
          << theResult.Message;
  return aStream.str();
}

bool Deserialize(const std::string& theText, RunResult& theResult)
{
  std::istringstream aStream(theText);
  size_t aFailureSize = 0;
  aStream >> theResult.IsRead >> theResult.IsTransferred >> theResult.IsWritten >> theResult.IsReadBack
    >> theResult.Parts >> theResult.Triangles >> theResult.Segments >> theResult.Points
    >> theResult.Textures >> theResult.IsFinite >> theResult.BackTriangles >> theResult.BackTextures >> aFailureSize;
  // Extraction stops right after the length, so the single blank has to be consumed before the raw
  // read.
  if (!aStream || aStream.get() != ' ') {
    return false;
  }
  theResult.Failure.resize(aFailureSize);
  aStream.read(&theResult.Failure[0], static_cast<std::streamsize>(aFailureSize));
  // Also catches a Failure cut short, since get() then returns end of file instead of the newline.
  if (aStream.get() != '\n') {
    return false;
  }
  std::ostringstream aRest;
  aRest << aStream.rdbuf();
  theResult.Message = aRest.str();
  return true;
}

} // namespace

RunResult Run(const std::string& thePath, bool theIsWritten, bool theIsCounted, unsigned theSeconds)
{
  RunResult aResult;
  int aPipe[2];
  if (pipe(aPipe) != 0) {
    aResult.Failure = "no pipe";
    return aResult;
  }
  const pid_t aChild = fork();
  if (aChild < 0) {
    aResult.Failure = "no fork";
    return aResult;
  }
  if (aChild == 0) {
    close(aPipe[0]);
    // SIGALRM is left at its default action, which kills the child; the parent reports that as
    // "hung". Zero seconds would set no alarm.
    alarm(theSeconds);
    // An exception that leaves the road is a finding of this case; the child must not
    // hand it back to the test runner it was forked from.
    try {
      RunHere(thePath, theIsWritten, theIsCounted, aResult);
    } catch (const tevra::Base_Exception& anError) {
      aResult.Failure = "exception: " + anError.What().ToUTF8();
    } catch (const Standard_Failure& anError) {
      aResult.Failure = std::string("exception: ") + anError.DynamicType()->Name() + ": " + anError.GetMessageString();
    } catch (const std::exception& anError) {
      aResult.Failure = std::string("exception: ") + anError.what();
    } catch (...) {
      aResult.Failure = "exception of an unknown type";
    }
#ifdef HOSTILE_LEAK_CHECK
    // Runs after RunHere has destroyed its objects; a leak replaces an exception text already
    // noted.
    if (__lsan_do_recoverable_leak_check() != 0) {
      aResult.Failure = "leaked";
    }
#endif
    const std::string aText = Serialize(aResult);
    size_t aDone = 0;
    // write may take less than it is offered, so the loop goes on from where it stopped.
    while (aDone < aText.size()) {
      const ssize_t aWritten = write(aPipe[1], aText.data() + aDone, aText.size() - aDone);
      if (aWritten <= 0) {
        _exit(3);
      }
      aDone += static_cast<size_t>(aWritten);
    }
    // _exit skips the exit handlers and unflushed output buffers inherited from the test runner.
    _exit(0);
  }

  // While the parent held this end open, its read would never see the end of the data.
  close(aPipe[1]);
  std::string aText;
  char aBuffer[4096];
  // Drained before wait4: a child with a report larger than the pipe's buffer would otherwise
  // block in write while the parent waited for it.
  for (ssize_t aRead; (aRead = read(aPipe[0], aBuffer, sizeof(aBuffer))) != 0;) {
    if (aRead < 0) {
      if (errno == EINTR) {
        continue;
      }
      break;
    }
    aText.append(aBuffer, static_cast<size_t>(aRead));
  }
  close(aPipe[0]);

  int aStatus = 0;
  rusage aUsage {};
  while (wait4(aChild, &aStatus, 0, &aUsage) < 0 && errno == EINTR) {
  }
  // Linux gives ru_maxrss in kilobytes. Deserialize does not touch this field, so it can be set
  // first.
  aResult.MemoryMB = aUsage.ru_maxrss / 1024;
  // A child that was killed or exited with an error may have sent part of a report, so its status
  // is judged before the text.
  if (WIFSIGNALED(aStatus)) {
    aResult.Failure = WTERMSIG(aStatus) == SIGALRM ? "hung" : "signal " + std::to_string(WTERMSIG(aStatus));
  } else if (WEXITSTATUS(aStatus) != 0) {
    aResult.Failure = "exit " + std::to_string(WEXITSTATUS(aStatus));
  } else if (!Deserialize(aText, aResult)) {
    aResult.Failure = "garbled report";
  }
  return aResult;
}

} // namespace hostile
