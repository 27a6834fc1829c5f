#ifndef ToolReport_HeaderFile
#define ToolReport_HeaderFile

#include "FileHeader.hxx"
#include "ToolJob.hxx"

#include <string>

namespace tevra {
namespace tool {

//! How much a command prints beside its results.
enum class Verbosity
{
  Quiet,   //!< errors only
  Normal,  //!< results, warning counts, warnings about textures left out
  Verbose  //!< and every warning logged
};

//! The lines of a failure for stderr: "tevra-vrml: <reason>" and the messages after it.
std::string FailureText(const JobResult& theResult);

//! The warnings of a job for stderr. Normal: in full those about files outside the input's
//! folder (what --allow-outside-textures would change) and those of the write, then a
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
//! `convert --json`: one object on one line (input, output, ok, error, counts, times).
std::string ConvertJson(const JobResult& theResult);

//! Bytes as "3.4 MB".
std::string ByteText(double theBytes);

} // namespace tool
} // namespace tevra

#endif
