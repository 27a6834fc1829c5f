/*
 * Takes one file through checking, reading, transfer into a model and writing, and records the
 * outcome in a JobResult. A conversion checks its output first, then lets ReadJob fill the model
 * and the result, then converts and writes that model. Reading and writing each have their own
 * message collector on the current thread, so their warnings stay apart. The progress status is
 * shared by all steps and is asked for cancellation between them, before a failed step is reported
 * as an error.
 */
#include "ToolJob.hxx"

#include "ToolFramework.hxx"
#include "ToolInputs.hxx"
#include "ToolLog.hxx"

#include <Base_Reader.hxx>
#include <Base_Writer.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_SceneGraphElementFilter.hxx>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <system_error>
#include <unistd.h>

namespace tevra {
namespace tool {

namespace fs = std::filesystem;

namespace {

// Runs from its construction, and each call of Seconds measures from there without stopping it.
// The steady clock keeps a change of the system time out of the result.
class Stopwatch
{
public:
  double Seconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - myStart).count(); }

private:
  std::chrono::steady_clock::time_point myStart = std::chrono::steady_clock::now();
};

fs::path PathOf(const std::string& theUtf8)
{
  return fs::u8path(theUtf8);
}

//! Why the read of thePath failed, as a problem line ("PATH: reason" or
//! "PATH:LINE:COLUMN: what") whose excerpt becomes a detail.
void TakeFailure(const Base_ReadDiagnostics& theDiagnostics, const std::string& thePath, JobResult& theResult)
{
  const Base_ReadDiagnostics::Failure& aFailure = theDiagnostics.LastFailure();
  if (!aFailure.IsSet()) {
    theResult.Errors.push_back(thePath + ": cannot be read");
    return;
  }
  theResult.Errors.push_back(aFailure.Message());
  if (!aFailure.Excerpt.empty()) {
    theResult.Details.push_back(aFailure.Excerpt);
  }
}

// Appends, and the log keeps its records: taking from the same log twice repeats the earlier ones
// unless the list is cleared.
void TakeWarnings(const ToolLog& theLog, std::vector<std::string>& theWarnings)
{
  for (const std::string& aWarning : theLog.Warnings()) {
    theWarnings.push_back(aWarning);
  }
}

//! What keeps theInput from being read, found without reading it; empty when nothing.
std::string InputProblem(const std::string& theInput)
{
  // With an error code the status call does not throw; a status that could not be found out counts
  // as not existing below.
  std::error_code anError;
  const fs::file_status aStatus = fs::status(PathOf(theInput), anError);
  if (theInput.empty() || !fs::exists(aStatus)) {
    return "no such file";
  }
  // Asked before the regular-file test, which a folder would fail too, so that the message can
  // name the command for folders.
  if (fs::is_directory(aStatus)) {
    return "a folder (tevra-vrml convert " + theInput + " OUTDIR converts every VRML file below it)";
  }
  if (!fs::is_regular_file(aStatus)) {
    return "not a regular file";
  }
  if (!ToolFramework().FindPluginToRead(Base_UTF16String(theInput))) {
    return "not a VRML file name (read are " + ReadableNames() + "; rename it if it is VRML)";
  }
  return std::string();
}

//! What keeps theOutput from being written, found before reading; empty when nothing.
std::string OutputProblem(const std::string& theOutput, const OutputPolicy& thePolicy)
{
  const fs::path anOutput = PathOf(theOutput);
  if (!ToolFramework().FindPluginToWrite(Base_UTF16String(theOutput))) {
    const std::string aName = anOutput.filename().u8string();
    // An unchanged name means that no read extension matched, and then just the last extension is
    // dropped: "out/part.abc" leads to the suggestion "out/part.wrl".
    const std::string aStem = StemOfReadable(aName) != aName ? StemOfReadable(aName) : anOutput.stem().u8string();
    return "VRML files are written with the extension .wrl (name the output " + NormalPath((anOutput.parent_path() / (aStem + ".wrl")).u8string())
           + ")";
  }
  std::error_code anError;
  const fs::file_status aStatus = fs::status(anOutput, anError);
  if (fs::is_directory(aStatus)) {
    return "a folder";
  }
  if (fs::exists(aStatus) && !thePolicy.Force) {
    return "the file exists (--force replaces it, --skip-existing passes over it)";
  }
  // A bare name such as "a.wrl" has an empty parent path, which has no status of its own; it
  // stands for the current folder.
  const fs::path aFolder = anOutput.parent_path().empty() ? fs::path(".") : anOutput.parent_path();
  const fs::file_status aFolderStatus = fs::status(aFolder, anError);
  if (!fs::exists(aFolderStatus)) {
    if (!thePolicy.CreateFolders) {
      return "no such folder " + aFolder.u8string() + " (mkdir -p " + aFolder.u8string() + " creates it)";
    }
    anError.clear();
    // So this check can change the disk. The error code is tested, not the return value, because a
    // folder that another job made in the meantime returns false without being an error.
    fs::create_directories(aFolder, anError);
    if (anError) {
      return "the folder " + aFolder.u8string() + " cannot be made: " + anError.message();
    }
  } else if (!fs::is_directory(aFolderStatus)) {
    return aFolder.u8string() + " is a file, not a folder";
  }
  return std::string();
}

std::uintmax_t SizeOf(const std::string& thePath)
{
  std::error_code anError;
  const std::uintmax_t aSize = fs::file_size(PathOf(thePath), anError);
  // On failure file_size returns the largest value of its type, which would spoil the byte counts;
  // 0 stands for unknown.
  return anError ? 0 : aSize;
}

} // namespace

// An error takes precedence over cancellation; a result with neither gives an empty text.
std::string JobResult::Reason() const
{
  if (Errors.empty()) {
    return Cancelled ? "cancelled" : std::string();
  }
  return Errors.front();
}

bool ReadJob(const std::string& theInput, const Base_ProgressStatus& theStatus, ModelData_Model& theModel, JobResult& theResult)
{
  theResult.Input = theInput;
  const std::string aProblem = InputProblem(theInput);
  if (!aProblem.empty()) {
    theResult.Errors.push_back(theInput + ": " + aProblem);
    return false;
  }
  theResult.BytesIn = SizeOf(theInput);
  // Stands before the reader is made and lives through the transfer, so messages of all these
  // steps land in it.
  ToolLog aLog;
  const std::shared_ptr<Base_Reader> aReader = ToolFramework().CreateReader(Base_UTF16String(theInput));
  if (!aReader) {
    theResult.Errors.push_back(theInput + ": no plug-in reads it");
    return false;
  }
  aReader->SetProgressStatus(theStatus);
  const Stopwatch aRead;
  const bool isRead = aReader->ReadFile(Base_UTF16String(theInput));
  theResult.ReadSeconds = aRead.Seconds();
  theResult.Diagnostics = aReader->Diagnostics();
  TakeWarnings(aLog, theResult.Warnings);
  // Asked before isRead, so an interrupted read is reported as cancelled and not as a broken file.
  // Warnings and diagnostics up to that point are already stored.
  if (theStatus.WasCanceled()) {
    theResult.Cancelled = true;
    return false;
  }
  if (!isRead) {
    TakeFailure(theResult.Diagnostics, theInput, theResult);
    return false;
  }
  const Stopwatch aTransfer;
  const bool isTransferred = aReader->Transfer(theModel);
  theResult.TransferSeconds = aTransfer.Seconds();
  theResult.Diagnostics = aReader->Diagnostics(); // with what the transfer left out
  // The log still holds the read's warnings. With 2 from the read and 1 from the transfer, taking
  // them again without clearing would list 5 instead of 3.
  theResult.Warnings.clear();
  TakeWarnings(aLog, theResult.Warnings); // the read's, and then the transfer's
  if (!isTransferred) {
    theResult.Errors.push_back(theInput + ": the scene cannot be transferred into a model");
    return false;
  }
  // Computed from the finished model, so a failed job keeps the default counts.
  theResult.Statistics = ModelData_ModelStatistics::Compute(theModel);
  theResult.UnitCoefficient = theModel.OriginalUnitCoefficient();
  return true;
}

namespace {

//! Standard input kept in a file of its own while it is read (the reader maps files), in
//! a private folder that goes with it.
class StandardInputFile
{
public:
  StandardInputFile()
  {
    std::error_code anError;
    myFolder = fs::temp_directory_path(anError) / ("tevra-vrml-stdin-" + std::to_string(::getpid()));
    fs::create_directories(myFolder, anError);
    fs::permissions(myFolder, fs::perms::owner_all, anError);
    std::ofstream aFile(Path(), std::ios::binary);
    aFile << std::cin.rdbuf();
    myIsOk = aFile.good() || std::cin.eof();
  }
  ~StandardInputFile()
  {
    // The error code keeps remove_all from throwing filesystem errors, which must not leave a
    // destructor.
    std::error_code anError;
    fs::remove_all(myFolder, anError);
  }
  // The extension matters: ReadJob chooses the plug-in by name, so standard input is read as a
  // .wrl file.
  fs::path Path() const { return myFolder / "stdin.wrl"; }
  bool IsOk() const { return myIsOk; }

private:
  fs::path myFolder;
  bool myIsOk = false;
};

} // namespace

// Problems come back in the result's Errors, and Ok is set just on the two paths that succeed: an
// output passed over and a completed write.
JobResult ConvertJob(const std::string& theInput, const std::string& theOutput, const OutputPolicy& thePolicy,
                     const Base_ProgressStatus& theStatus, JobPhaseSlot* thePhase)
{
  const auto aPhase = [&theStatus, thePhase](JobPhase theNext) {
    if (thePhase != nullptr) {
      // theStatus is const, so the reset goes through a temporary copy. It comes before the store,
      // so the new phase is not announced with the old phase's value. Without a slot the value is
      // not reset here.
      Base_ProgressStatus(theStatus).SetValue(0.);
      thePhase->store(theNext);
    }
  };
  aPhase(JobPhase::Reading);
  JobResult aResult;
  aResult.Input = theInput;
  aResult.Output = theOutput;
  const bool isToStandardOutput = theOutput == "-";
  std::error_code anError;
  // Force wins over SkipExisting. A folder of that name is no regular file and goes on to
  // OutputProblem, which names it.
  if (!isToStandardOutput && thePolicy.SkipExisting && !thePolicy.Force && fs::is_regular_file(PathOf(theOutput), anError)) {
    // Outputs are renamed into place once complete: one that is there is whole.
    aResult.Ok = true;
    aResult.Skipped = true;
    return aResult;
  }
  // Standard output has no name, folder or existing file to check.
  const std::string aProblem = isToStandardOutput ? std::string() : OutputProblem(theOutput, thePolicy);
  if (!aProblem.empty()) {
    aResult.Errors.push_back(theOutput + ": " + aProblem);
    return aResult;
  }
  ModelData_Model aModel;
  if (theInput == "-") {
    // Must outlive ReadJob, which reads the file by its path; the folder is removed when this
    // block ends.
    const StandardInputFile anInput;
    if (!anInput.IsOk()) {
      aResult.Errors.push_back("cannot read standard input");
      return aResult;
    }
    if (!ReadJob(anInput.Path().u8string(), theStatus, aModel, aResult)) {
      return aResult;
    }
    // ReadJob has put the temporary path here; results should show "-" again.
    aResult.Input = theInput;
  } else if (!ReadJob(theInput, theStatus, aModel, aResult)) {
    return aResult;
  }
  // ReadJob's collector is gone by now. This one takes the messages of making the writer,
  // converting and writing, which go to WriteWarnings.
  ToolLog aLog;
  // The name "stdout.wrl" serves to choose the plug-in; the output itself goes to the stream.
  const std::shared_ptr<Base_Writer> aWriter = ToolFramework().CreateWriter(Base_UTF16String(isToStandardOutput ? "stdout.wrl" : theOutput));
  if (!aWriter) {
    aResult.Errors.push_back(theOutput + ": no plug-in writes it");
    return aResult;
  }
  aWriter->SetProgressStatus(theStatus);
  // Started before the conversion, so WriteSeconds covers converting and writing together.
  const Stopwatch aWrite;
  aPhase(JobPhase::Converting);
  // Once cancelled, the conversion is not started; isConverted is then false and the write below
  // is passed over as well.
  const bool isConverted = !theStatus.WasCanceled() && aWriter->Transfer(aModel, ModelData_SceneGraphElementFilter());
  aPhase(JobPhase::Writing);
  bool isWritten = false;
  if (isToStandardOutput) {
    isWritten = isConverted && !theStatus.WasCanceled() && aWriter->WriteFile(std::cout);
    if (isWritten && aResult.Statistics.Textures > 0) {
      aResult.WriteWarnings.push_back("texture images are not copied when writing to standard output");
    }
  } else {
    isWritten = isConverted && !theStatus.WasCanceled() && aWriter->WriteFile(Base_UTF16String(theOutput));
  }
  aResult.WriteSeconds = aWrite.Seconds();
  TakeWarnings(aLog, aResult.WriteWarnings);
  // Comes before the isWritten test, because steps passed over for a cancellation leave isWritten
  // false without any error to report.
  if (theStatus.WasCanceled()) {
    aResult.Cancelled = true; // a cancelled write leaves the output as it was
    return aResult;
  }
  if (!isWritten) {
    const std::vector<std::string> aReasons = aLog.Errors();
    // The library's own reasons are preferred. This general text is the fallback, and isConverted
    // tells which of the two steps failed.
    if (aReasons.empty()) {
      aResult.Errors.push_back(isConverted ? theOutput + ": cannot be written (check that its folder is writable and has room)"
                                           : theInput + ": the model cannot be converted for writing");
    }
    for (const std::string& aReason : aReasons) {
      const std::string aFirst = aReason.substr(0, aReason.find('\n'));
      // Searching back from position 0 tests for a prefix. A reason that already begins with the
      // output's name is kept, so "out.wrl: out.wrl: ..." does not arise.
      aResult.Errors.push_back(aFirst.rfind(theOutput + ":", 0) == 0 ? aFirst : theOutput + ": " + aFirst);
    }
    return aResult;
  }
  aResult.BytesOut = isToStandardOutput ? 0 : SizeOf(theOutput);
  aResult.Ok = true;
  return aResult;
}

} // namespace tool
} // namespace tevra
