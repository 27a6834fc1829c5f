#ifndef ConvertCommand_HeaderFile
#define ConvertCommand_HeaderFile

#include <string>
#include <vector>

namespace tevra {
namespace tool {

//! `tevra-vrml convert IN OUT [--unit U] [--viewpoint] [--no-textures]`: reads IN, transfers
//! it into a model and writes the model to OUT as VRML 2.0, with its texture images in
//! "Textures/" beside OUT. Returns the process exit code.
int RunConvertCommand(const std::vector<std::string>& theArguments);

} // namespace tool
} // namespace tevra

#endif
