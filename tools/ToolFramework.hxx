#ifndef ToolFramework_HeaderFile
#define ToolFramework_HeaderFile

#include <Base_ConverterFramework.hxx>
#include <Base_LengthUnit.hxx>

#include <ostream>
#include <string>

namespace tevra {
namespace tool {

//! The converter framework the commands create their readers and writers with; it loads
//! the plug-ins beside the core library on first use.
const Base_ConverterFramework& ToolFramework();

//! Lists the formats the framework found: extensions, direction and plug-in file.
void PrintFormats(std::ostream& theStream);

//! The names of the files read, for messages: ".wrl, .wrz, .vrml (each also .gz)".
std::string ReadableNames();

//! thePath's name with the read extension it ends with taken off ("a.wrl.gz" -> "a");
//! the whole name when none matches.
std::string StemOfReadable(const std::string& theFileName);

//! How the readers read: the same for every file of a run.
struct ReadSettings
{
  Base_LengthUnit Unit = Base_LengthUnit_Metre; //!< of the lengths in the files read
  double UnitCoefficient = 1000.;               //!< millimetres per length of the file (--scale included)
  int Segments = 32;                            //!< around tessellated primitives
  bool AllowOutside = false;                    //!< textures and inlines outside the file's folder
};

//! How the writers write.
struct WriteSettings
{
  Base_LengthUnit Unit = Base_LengthUnit_Metre; //!< of the lengths in the files written
  double UnitCoefficient = 1000.;               //!< millimetres per length written
  bool SaveViewpoint = false;
  bool WriteTextures = true;
  bool IsCompact = true; //!< the compact layout (the library's default is the reference one)
};

//! Gives every plug-in that reads VRML these parameters; readers made afterwards share
//! them. Set before any job starts.
void ConfigureReaders(const ReadSettings& theSettings);
void ConfigureWriters(const WriteSettings& theSettings);

} // namespace tool
} // namespace tevra

#endif
