#ifndef BatchConvert_HeaderFile
#define BatchConvert_HeaderFile

#include "ToolJob.hxx"
#include "ToolReport.hxx"

#include <istream>
#include <string>
#include <vector>

namespace tevra {
namespace tool {

//! One file of a batch and where it goes.
struct BatchItem
{
  std::string Input;
  std::string Output;
  std::string Problem; //!< why it cannot be converted, found before any work; empty if none
};

//! Every VRML file below theFolder (by name, in path order) with its output below
//! theOutFolder at the same relative place, named .wrl. Files already below theOutFolder
//! are left out (the output may lie inside the input).
std::vector<BatchItem> ItemsOfFolder(const std::string& theFolder, const std::string& theOutFolder);

//! The files of a list (ReadList), each with its output below theOutFolder at its place
//! below theBase (absolute, relative and ".." paths alike). A file that does not lie below
//! theBase is refused with a problem, so no output lands outside theOutFolder.
std::vector<BatchItem> ItemsOfList(const std::vector<std::string>& theList, const std::string& theOutFolder,
                                   const std::string& theBase);

//! How a batch runs.
struct BatchSettings
{
  OutputPolicy Policy;
  int Jobs = 1;      //!< worker threads
  bool Json = false; //!< one JSON line per file on stdout; the summary goes to stderr
  Verbosity Level = Verbosity::Normal;
  bool Strict = false; //!< a file read with warnings fails the run (its output is written)
};

//! Converts the items in theSettings.Jobs threads; one bad file never stops the others.
//! Prints each failure as it comes and a summary at the end: files, those skipped,
//! failures each with its reason, bytes in and out, time. Returns 0, 1 when a file failed,
//! 130 when cancelled.
int RunBatch(std::vector<BatchItem> theItems, const BatchSettings& theSettings);

} // namespace tool
} // namespace tevra

#endif
