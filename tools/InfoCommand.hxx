#ifndef InfoCommand_HeaderFile
#define InfoCommand_HeaderFile

#include <string>
#include <vector>

namespace tevra {
namespace tool {

//! `tevra-vrml info FILE [--json]`: reads FILE, transfers it into a model and prints the
//! model's statistics, as text or as one JSON object. Returns the process exit code.
int RunInfoCommand(const std::vector<std::string>& theArguments);

} // namespace tool
} // namespace tevra

#endif
