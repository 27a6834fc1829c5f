#include "CommonOptions.hxx"

namespace tevra {
namespace tool {

const char* const THE_READING_OPTIONS_HELP =
  "  --unit U                 length unit of the files read: mm, cm, m (the default, as VRML\n"
  "                           says), in or ft\n"
  "  --segments N             segments around tessellated boxes, cones, cylinders and spheres\n"
  "                           (3 to 2048, default 32)\n"
  "  --allow-outside-textures use texture and inline files outside the folder of the file\n"
  "                           read (absolute paths, \"..\"); off by default, as a file may\n"
  "                           name any file\n"
  "  --threads N              use at most N threads to read and convert each file (default:\n"
  "                           all cores; 1 gives the one-thread reading)\n"
  "  --json                   one JSON object per file on standard output\n"
  "  --strict                 exit with 1 when a file read has any warning: something of it\n"
  "                           does not reach the model (a convert still writes the output)\n"
  "  -v, --verbose            print every warning (with its line and column)\n"
  "  -q, --quiet              print errors only\n"
  "  -h, --help               show this text\n";

std::vector<OptionSpec> ReadingOptions()
{
  return {
    {"unit", 0, true},   {"segments", 0, true}, {"allow-outside-textures", 0, false}, {"threads", 0, true}, {"json", 0, false},
    {"strict", 0, false}, {"verbose", 'v', false}, {"quiet", 'q', false}, {"help", 'h', false},
  };
}

ReadSettings ReadSettingsOf(const ToolArguments& theArguments)
{
  ReadSettings aSettings;
  aSettings.Unit = theArguments.UnitValue("unit", Base_LengthUnit_Metre);
  aSettings.Segments = theArguments.IntValue("segments", 32, 3, 2048);
  aSettings.AllowOutsideTextures = theArguments.Has("allow-outside-textures");
  return aSettings;
}

ThreadLimit::ThreadLimit(const ToolArguments& theArguments)
{
  if (theArguments.Has("threads")) {
    const int aThreads = theArguments.IntValue("threads", 0, 1, 1024);
    myControl = std::make_unique<tbb::global_control>(tbb::global_control::max_allowed_parallelism, static_cast<std::size_t>(aThreads));
  }
}

Verbosity VerbosityOf(const ToolArguments& theArguments)
{
  if (theArguments.Has("quiet") && theArguments.Has("verbose")) {
    throw UsageError("--quiet and --verbose do not go together");
  }
  if (theArguments.Has("quiet")) {
    return Verbosity::Quiet;
  }
  return theArguments.Has("verbose") ? Verbosity::Verbose : Verbosity::Normal;
}

} // namespace tool
} // namespace tevra
