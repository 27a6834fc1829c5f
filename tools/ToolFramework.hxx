#ifndef ToolFramework_HeaderFile
#define ToolFramework_HeaderFile

#include <Base_ConverterFramework.hxx>

#include <ostream>

namespace tevra {
namespace tool {

//! The converter framework the commands create their readers and writers with; it loads
//! the plug-ins beside the core library on first use.
const Base_ConverterFramework& ToolFramework();

//! Lists the formats the framework found: extensions, direction and plug-in file.
void PrintFormats(std::ostream& theStream);

} // namespace tool
} // namespace tevra

#endif
