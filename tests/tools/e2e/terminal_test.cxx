// The tool on a terminal: the progress bar of a long read, and Ctrl-C during it.

#include "ToolRun.hxx"

#include <support/TempFolder.hxx>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

//! The tool running on a pseudo-terminal of 80 columns.
class TerminalRun
{
public:
  explicit TerminalRun(const std::vector<std::string>& theArguments)
  {
    winsize aSize{};
    aSize.ws_row = 24;
    aSize.ws_col = 80;
    myPid = ::forkpty(&myTerminal, nullptr, nullptr, &aSize);
    if (myPid == 0) {
      std::vector<char*> anArguments;
      const std::string aTool = ToolPath();
      anArguments.push_back(const_cast<char*>(aTool.c_str()));
      for (const std::string& anArgument : theArguments) {
        anArguments.push_back(const_cast<char*>(anArgument.c_str()));
      }
      anArguments.push_back(nullptr);
      ::execv(aTool.c_str(), anArguments.data());
      ::_exit(127);
    }
  }
  ~TerminalRun()
  {
    if (myPid > 0 && !myIsDone) {
      ::kill(myPid, SIGKILL);
      ::waitpid(myPid, nullptr, 0);
    }
    if (myTerminal >= 0) {
      ::close(myTerminal);
    }
  }

  bool IsStarted() const { return myPid > 0; }
  const std::string& Output() const { return myOutput; }

  //! Reads what the tool prints until thePart shows (true) or it ends or time is up.
  bool WaitFor(const std::string& thePart, double theSeconds)
  {
    const auto anEnd = std::chrono::steady_clock::now() + std::chrono::duration<double>(theSeconds);
    while (myOutput.find(thePart) == std::string::npos) {
      if (std::chrono::steady_clock::now() > anEnd || !ReadSome(100)) {
        return myOutput.find(thePart) != std::string::npos;
      }
    }
    return true;
  }

  //! Types theText as if on the keyboard (Ctrl-C is "\x03").
  void Type(const std::string& theText) { EXPECT_EQ(::write(myTerminal, theText.data(), theText.size()), ssize_t(theText.size())); }

  //! Reads to the end and returns the exit code (-1: killed by a signal or no end in time).
  int Finish(double theSeconds)
  {
    const auto anEnd = std::chrono::steady_clock::now() + std::chrono::duration<double>(theSeconds);
    while (std::chrono::steady_clock::now() < anEnd && ReadSome(100)) {
    }
    int aStatus = 0;
    while (std::chrono::steady_clock::now() < anEnd) {
      if (::waitpid(myPid, &aStatus, WNOHANG) == myPid) {
        myIsDone = true;
        return WIFEXITED(aStatus) ? WEXITSTATUS(aStatus) : -1;
      }
      ::usleep(10000);
    }
    return -1;
  }

private:
  //! False once the terminal is closed on the other side (the tool ended).
  bool ReadSome(int theMilliseconds)
  {
    pollfd aPoll{myTerminal, POLLIN, 0};
    if (::poll(&aPoll, 1, theMilliseconds) <= 0) {
      return ::waitpid(myPid, nullptr, WNOHANG) == 0; // nothing yet: go on while it runs
    }
    char aBuffer[4096];
    const ssize_t aRead = ::read(myTerminal, aBuffer, sizeof(aBuffer));
    if (aRead <= 0) {
      return false;
    }
    myOutput.append(aBuffer, static_cast<std::size_t>(aRead));
    return true;
  }

  int myTerminal = -1;
  pid_t myPid = -1;
  bool myIsDone = false;
  std::string myOutput;
};

} // namespace

// A long read shows a bar that moves, and Ctrl-C stops it: exit 130, a clear message, and
// no output file. The input is gzip-compressed (small on disk) and passes over millions of
// unknown nodes; if a reader ever reads it before the bar is due, a larger one is tried.
TEST(ToolTerminal, ProgressBarAndCtrlCDuringALargeRead)
{
  const tevra::test::TempFolder aFolder("tevra_terminal");
  const std::string anInput = (aFolder.Path() / "large.wrl.gz").string();
  const std::string anOutput = (aFolder.Path() / "out.wrl").string();
  bool isBarSeen = false;
  for (const char* aLines : {"3000000", "12000000", "48000000"}) {
    const ToolRun aMade = RunShell("(echo '#VRML V2.0 utf8'; yes 'Gadget { }' | head -n " + std::string(aLines) + ") | gzip -1 > "
                                   + Quoted(anInput));
    ASSERT_EQ(aMade.ExitCode, 0) << aMade.Output;

    TerminalRun aRun({"convert", anInput, anOutput});
    ASSERT_TRUE(aRun.IsStarted());
    isBarSeen = aRun.WaitFor("%", 60.0);
    if (!isBarSeen) {
      EXPECT_EQ(aRun.Finish(60.0), 0) << aRun.Output();
      fs::remove(anOutput);
      continue; // read before the bar was due: try a larger file
    }
    // ".../large.wrl.gz [####.......]   3%", redrawn in place on one line
    EXPECT_EQ(aRun.Output().front(), '\r') << aRun.Output();
    EXPECT_TRUE(Contains(aRun.Output(), "large.wrl.gz (reading) [")) << aRun.Output();
    aRun.Type("\x03");
    EXPECT_EQ(aRun.Finish(60.0), 130) << aRun.Output();
    EXPECT_TRUE(Contains(aRun.Output(), "tevra-vrml: " + anOutput + ": cancelled; not written")) << aRun.Output();
    break;
  }
  EXPECT_TRUE(isBarSeen) << "no read lasted long enough to show the bar";
  // Nothing written: no output, no temporary file, no textures.
  for (const auto& anEntry : fs::directory_iterator(aFolder.Path())) {
    EXPECT_EQ(anEntry.path().string(), anInput);
  }
}

// Without a terminal there is no bar: the output stays plain lines.
TEST(ToolTerminal, NoBarWithoutATerminal)
{
  const ToolRun aRun = RunTool("info " + Quoted(ToolFixture("model/shared.wrl")));
  EXPECT_EQ(aRun.ExitCode, 0);
  EXPECT_EQ(aRun.Output.find('\r'), std::string::npos);
}
