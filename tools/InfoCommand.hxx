#ifndef InfoCommand_HeaderFile
#define InfoCommand_HeaderFile

#include <string>
#include <vector>

namespace tevra {
namespace tool {

//! `tevra-vrml info FILE...`: reads each file, transfers it into a model and prints what
//! the file and the model hold, as text or one JSON object per line. Returns the exit
//! code; throws UsageError for a command line that does not fit.
int RunInfoCommand(const std::vector<std::string>& theArguments);

//! The help of the command.
extern const char* const THE_INFO_HELP;

} // namespace tool
} // namespace tevra

#endif
