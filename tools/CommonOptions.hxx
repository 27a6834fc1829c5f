#ifndef CommonOptions_HeaderFile
#define CommonOptions_HeaderFile

#include "ToolFramework.hxx"
#include "ToolOptions.hxx"
#include "ToolReport.hxx"

#include <oneapi/tbb/global_control.h>

#include <memory>
#include <vector>

namespace tevra {
namespace tool {

//! The options every command that reads takes: --unit, --scale, --segments,
//! --allow-outside, --threads, --files-from, --null, --json, --strict, --verbose, --quiet, --help.
std::vector<OptionSpec> ReadingOptions();

//! The reader settings the options give; throws UsageError for a bad value.
ReadSettings ReadSettingsOf(const ToolArguments& theArguments);
//! Quiet, normal or verbose; throws UsageError when both --quiet and --verbose are given.
Verbosity VerbosityOf(const ToolArguments& theArguments);

//! The threads the library may use while a command runs: --threads N (1 to 1024), all
//! cores with 0 or without it. Throws UsageError for a bad value.
class ThreadLimit
{
public:
  explicit ThreadLimit(const ToolArguments& theArguments);

private:
  std::unique_ptr<tbb::global_control> myControl;
};

//! The help text of the options above, for the commands' help.
extern const char* const THE_READING_OPTIONS_HELP;

} // namespace tool
} // namespace tevra

#endif
