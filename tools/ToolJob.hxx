#ifndef ToolJob_HeaderFile
#define ToolJob_HeaderFile

#include "JobPhase.hxx"

#include <Base_ProgressStatus.hxx>
#include <Base_ReadDiagnostics.hxx>
#include <ModelData_ModelStatistics.hxx>

#include <cstdint>
#include <string>
#include <vector>

namespace tevra {

class ModelData_Model;

namespace tool {

//! What became of one file of a run.
struct JobResult
{
  std::string Input;
  std::string Output; //!< empty for `info`
  bool Ok = false;
  bool Cancelled = false;
  bool Skipped = false; //!< the output was there already (--skip-existing); Ok too
  //! The problems, one line each as "FILE[:LINE:COLUMN]: message"; the first is the reason.
  std::vector<std::string> Errors;
  //! What --verbose adds to the problems: the line where a parse stopped, with a caret.
  std::vector<std::string> Details;
  std::vector<std::string> Warnings; //!< of the read, as logged: the first few of each kind, then a count
  std::vector<std::string> WriteWarnings; //!< of the write (a texture that could not be copied)
  Base_ReadDiagnostics Diagnostics;  //!< every warning, counted by kind
  ModelData_ModelStatistics Statistics;
  double UnitCoefficient = 0.;
  double ReadSeconds = 0.;
  double TransferSeconds = 0.;
  double WriteSeconds = 0.;
  std::uintmax_t BytesIn = 0;
  std::uintmax_t BytesOut = 0;

  //! The one-line reason of a failure: the first error, or "cancelled".
  std::string Reason() const;
};

//! Reads theInput through the framework and transfers it into theModel; theResult gets
//! the outcome, the messages and the counts. False on failure or cancellation.
bool ReadJob(const std::string& theInput, const Base_ProgressStatus& theStatus, ModelData_Model& theModel, JobResult& theResult);

//! How a conversion treats its output.
struct OutputPolicy
{
  bool Force = false;         //!< replace an existing output
  bool SkipExisting = false;  //!< leave an existing output as it is and count the file as skipped
  bool CreateFolders = false; //!< make missing folders (a batch mirrors its input tree)
};

//! Reads theInput and writes its model to theOutput as VRML 2.0, with the textures
//! beside it. Whatever stands in the way of the output is found before reading. The phase
//! reached is told through thePhase when given; the status then starts again at 0 for
//! each phase.
JobResult ConvertJob(const std::string& theInput, const std::string& theOutput, const OutputPolicy& thePolicy,
                     const Base_ProgressStatus& theStatus, JobPhaseSlot* thePhase = nullptr);

} // namespace tool
} // namespace tevra

#endif
