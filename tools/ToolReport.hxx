#ifndef ToolReport_HeaderFile
#define ToolReport_HeaderFile

#include "FileHeader.hxx"
#include "ToolJob.hxx"

#include <string>
#include <vector>

namespace tevra {
namespace tool {

//! How much a command prints beside its results.
enum class Verbosity
{
  Quiet,   //!< errors only
  Normal,  //!< results, warning counts, warnings about textures left out
  Verbose  //!< and every warning logged
};

//! The one message style of the tool: "tevra-vrml: PLACE: message" and a line end, PLACE
//! being a file, "FILE:LINE:COLUMN", or nothing.
std::string ProblemLine(const std::string& thePlace, const std::string& theMessage);

//! A warning of the library ("FILE:LINE:COLUMN: text") as "tevra-vrml: FILE:LINE:COLUMN:
//! warning: text".
std::string WarningLine(const std::string& theWarning);

//! The problems of a failure for stderr, one line each; --verbose adds where a parse
//! stopped, with the line and a caret.
std::string FailureText(const JobResult& theResult, Verbosity theVerbosity = Verbosity::Normal);

//! Messages that say the same at other places ("FILE:LINE:COLUMN: text") folded into the
//! first, with " (N times)" after it; in the order first met.
std::vector<std::string> FoldedLines(const std::vector<std::string>& theMessages);

//! The warnings of a job for stderr. Normal: those about files outside the input's folder
//! (what --allow-outside would change) and those of the write, repeats folded, then a
//! count by kind with a pointer to --verbose unless theIsCounted is false (a batch counts
//! in its summary). Verbose: every warning logged. Quiet: nothing.
std::string WarningText(const JobResult& theResult, Verbosity theVerbosity, bool theIsCounted = true);

//! Counts by kind as "3 (unknown node type: 2, missing texture: 1)"; "0" when none.
std::string CountsByKind(const Base_ReadDiagnostics& theDiagnostics);

//! The first place of each kind as "  unknown field: 2, first at a.wrl:3:9" lines.
std::string FirstPlacesText(const Base_ReadDiagnostics& theDiagnostics);

//! Under --strict, the error line of a file read with warnings: a lossy read fails the
//! command. Empty when theIsStrict is false or the read gave none.
std::string StrictText(const JobResult& theResult, bool theIsStrict);

//! `info` as text: the header, the producer, the model's counts and extent, times.
std::string InfoText(const JobResult& theResult, const FileHeader& theHeader);
//! `info --json`: one object on one line.
std::string InfoJson(const JobResult& theResult, const FileHeader& theHeader);

//! `convert`: "wrote OUT: N parts, ..." for one file.
std::string ConvertText(const JobResult& theResult);
//! `convert --json`: one object on one line; the fields it shares with `info --json`
//! (input, ok, error, counts, warnings, bytes_in, read_s, transfer_s) have the same names.
std::string ConvertJson(const JobResult& theResult);

//! Totals over the files of a run, for `info --summary`.
struct RunTotals
{
  std::size_t Files = 0;
  std::size_t Failed = 0;
  ModelData_ModelStatistics Statistics; //!< counts summed; no box
  Base_ReadDiagnostics Diagnostics;
  std::uintmax_t BytesIn = 0;
  double ReadSeconds = 0.;
  double TransferSeconds = 0.;

  void Add(const JobResult& theResult);
};

//! The totals as text, and as one JSON object with the names of the per-file objects.
std::string TotalsText(const RunTotals& theTotals);
std::string TotalsJson(const RunTotals& theTotals);

//! Bytes as "3.4 MB".
std::string ByteText(double theBytes);

} // namespace tool
} // namespace tevra

#endif
