#ifndef ConvertCommand_HeaderFile
#define ConvertCommand_HeaderFile

#include <string>
#include <vector>

namespace tevra {
namespace tool {

//! `tevra-vrml convert IN OUT`, `convert DIR OUTDIR` and `convert --files-from LIST
//! OUTDIR`: reads each input, transfers it into a model and writes the model as VRML 2.0,
//! with its texture images in "Textures/" beside the output. Returns the exit code;
//! throws UsageError for a command line that does not fit.
int RunConvertCommand(const std::vector<std::string>& theArguments);

//! The help of the command.
extern const char* const THE_CONVERT_HELP;

} // namespace tool
} // namespace tevra

#endif
